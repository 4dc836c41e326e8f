// The father and the detective as the killer's enemies, in the castle.

#include "player/father/shotgun.hpp"
#include "player/player.hpp"

namespace mossbay {
namespace {

bool sees_killer(const Self& self) {
    // There may be no player, so the pointer is tested before touches is called on it. A killer
    // who touches a hidepar, or who is not ahead, goes unseen even within 150.
    const Instance* killer = player(self.world());
    return killer != nullptr && self[Var::patrol] == 1 && self.within(150, Kind::playerpar) &&
           !killer->touches(Kind::hidepar) && player_is_ahead(self);
}

constexpr Timer open_fire{2};

void take_aim(Self& self, Sprite aiming, Sound sound, double delay) {
    self.create(Kind::alert_short, {0, -48});
    // Keeps sees_killer from starting the aim over in the next step. It also ends a sentry's
    // round, whose walk and stand handlers return without setting the next timer unless patrol is
    // 1.
    self[Var::patrol] = 0;
    self.show(aiming);
    self.hspeed = 0;
    self.set_timer(open_fire, delay);
    self.world().play(sound);
}

/// He shoots on sight, and never misses.
Behaviour shoots_with_shotgun() {
    return pumps(spr_dads, {24, -12})
        .with(at_end_of(spr_dads, shows(spr_dadaim)))
        .on_timer(open_fire, [](Self& self) {
            // sees_killer is not asked again: a killer who hides during the delay, 30 steps for
            // the sentry and 15 in the dark, is shot all the same.
            shoot_killer_dead(self.world());
            blast(self);
        });
}

struct Sentry {
    Sprite standing;
    Sprite walking;
    Sprite aiming;
    Sound footstep;
    Sound alarm;
    double first_wait;
};

Behaviour sentry(const Sentry& who) {
    static constexpr Timer walk{0};
    static constexpr Timer stand{1};
    // The handlers hold their own copy of who, because [=] copies the object that a reference
    // refers to. The Sentry passed in is a temporary, gone before a handler runs.
    const Action tread = [=](Self& self) {
        if (self.within(500, Kind::playerpar)) self.world().play(who.footstep);
    };
    return figure(who.standing)
        .with(starts_with(Var::patrol, 1))
        .with(after(walk, who.first_wait,
                    [=](Self& self) {
                        if (self[Var::patrol] != 1) return;
                        self.show(who.walking);
                        self.hspeed = self.world().one_in(2) ? 3 : -3;
                        self.set_timer(stand, self.world().last_flip({70, 100, 80, 150}));
                    }))
        .on_timer(stand,
                  [=](Self& self) {
                      if (self[Var::patrol] != 1) return;
                      self.show(who.standing);
                      self.hspeed = 0;
                      self.set_timer(walk, self.world().last_flip({70, 100, 200, 150}));
                  })
        .with(faces_its_motion())
        .on_touch(Kind::turner,
                  [](Self& self, Instance& mark) {
                      // Only away from it: one who had stopped on the mark would otherwise turn in every
                      // step.
                      const double centre = (mark.box().left + mark.box().right) / 2;
                      // With the mark's centre at 100, x at 90 and a speed of 3, 10 * 3 is
                      // positive and he turns. In the next step 10 * -3 is negative and he walks
                      // off. A speed of 0 gives 0, and no turn.
                      if ((centre - self.x) * self.hspeed > 0) self.hspeed = -self.hspeed;
                  })
        .with(at_frame(who.walking, 9, tread))
        .with(at_frame(who.walking, 21, tread))
        .on_step([=](Self& self) {
            if (sees_killer(self)) take_aim(self, who.aiming, who.alarm, 30);
        });
}

void define_gate_patrols(Catalog& catalog) {
    catalog.define(Kind::dad_patrol, sentry({spr_dad, spr_dadw, spr_dadaim, snd_footstep1, snd_rack, 40}))
        .with(shoots_with_shotgun());

    // Shares the sentry but not the shotgun: his bolt leaves at a speed of 20 and kills when it
    // touches the killer, who can still get out of its way.
    catalog.define(Kind::cop_patrol, sentry({spr_cop, spr_copw, spr_copaim, snd_footstep2, snd_grunt, 100}))
        .on_room_start([](Self& self) { set_music_stage(self.world(), 2); })
        .with(checkpoint_at_room_start())
        .on_timer(open_fire,
                  [](Self& self) {
                      self.show_from_start(spr_cops);
                      self.world().play(snd_crossbow);
                      self.create(Kind::bolt2, {24 * self.facing(), -8}).hspeed = 20 * self.facing();
                  })
        .with(stays_on(spr_cops, 9));

    catalog.define(Kind::bolt2)
        .sprite(spr_bolt)
        .depth(depths::particle)
        .on_step([](Self& self) { self.angle = self.direction(); })
        .on_touch(Kind::clown, [](Self& self, Instance& killer) {
            killer.become(Kind::clowndie);
            play_all(self.world(), {snd_arrow, snd_dad_die, snd_stab});
            self.destroy();
        });
}

// The touch is tested 8 behind him, and the killer must face the way he does. If he faces left,
// the offset is 8 to the right, so the killer stands at his back and faces left too.
bool may_be_stabbed(const Self& self) {
    const World& world = self.world();
    return !world.exists(Kind::alert_short) && self[Var::hurt] == 0 &&
           self.touches(Kind::clown, {-8 * self.facing(), 0}) &&
           player_faces(world, self.flipped ? facing_left : facing_right);
}

constexpr Timer turn_about{0};

void glance_behind(Self& self) {
    World& world = self.world();
    const double wait = world.one_in(3) ? 70 : 100;
    // Set before the early return, so that the glances go on after an alert or a stab. The wait is
    // 50 one time in three, and otherwise 70 or 100, which come up 2 and 4 times in 9.
    self.set_timer(turn_about, world.one_in(3) ? 50 : wait);
    if (world.exists(Kind::alert_short) || self[Var::hurt] != 0) return;
    world.play(snd_swap);
    self.flipped = !self.flipped;
}

constexpr Timer retaliate{1};

void be_stabbed(Self& self) {
    World& world = self.world();
    --self[Var::hp];
    // Until recover clears it, hurt keeps him from turning in glance_behind, from taking aim and
    // from being stabbed again.
    self[Var::hurt] = 1;
    set_music_stage(world, 4);
    self.create(3, Kind::drop_noblood);
    play_all(world, {snd_stumble, snd_stab});
    self.show_from_start(spr_dadhurt);
    world.all(Kind::playerpar).set_frame(0).set_hspeed(0).become_without_creation(Kind::clowncut);
    self.set_timer(retaliate, 50);
}

/// In the dark he turns at random. Each of five stabs in the back is answered by a blind shot behind him.
void define_fight_in_the_dark(Catalog& catalog) {
    // Timers 0 to 2 are taken on this object by turn_about, retaliate and open_fire, so these
    // start at 3.
    static constexpr Timer recover{3};
    static constexpr Timer fire_upward{4};
    static constexpr Timer struck_down{5};
    catalog
        .define(Kind::dadpatrol2, figure(spr_dadaim))
        // Drawn in front of the killer, who slips behind him after each stab.
        .on_create([](Self& self) { self.depth = depths::player - 2; })
        .with(starts_with(Var::hurt, 0))
        .with(starts_with(Var::patrol, 1))
        .with(starts_with(Var::hp, 5))
        .with(after(turn_about, 100, glance_behind))
        .with(shoots_with_shotgun())
        .on_step([](Self& self) {
            if (self[Var::hurt] == 0 && sees_killer(self)) take_aim(self, spr_dadaim, snd_rack, 15);
        })
        .with(offers_either_way(action_prompt(), may_be_stabbed, be_stabbed))
        .on_timer(retaliate,
                  [](Self& self) {
                      // Stabs one to four leave hp at 4 to 1 and go on to the blast below. The
                      // fifth leaves 0 and leads to the shot into the ceiling instead. He does not
                      // turn then, and as recover is not set, hurt stays 1.
                      if (self[Var::hp] <= 0) return self.set_timer(fire_upward, 1);
                      self.flipped = !self.flipped;
                      self.set_timer(recover, 30);
                      self.world().play(snd_dad_angry);
                      blast(self);
                      // Asked after he has turned, so ahead is now the side the stab came from. A
                      // killer who has changed sides in the 50 steps since then lives.
                      if (player_is_ahead(self)) shoot_killer_dead(self.world());
                  })
        .on_timer(recover,
                  [](Self& self) {
                      // glance_behind runs a step later and, with hurt cleared below, turns him
                      // again unless an alert is showing.
                      self.set_timer(turn_about, 1);
                      self[Var::patrol] = 1;
                      self[Var::hurt] = 0;
                  })
        .on_timer(fire_upward,
                  [](Self& self) {
                      lock_player(self.world());
                      // He fires up the way he faces, away from the killer at his back, from the muzzle.
                      self.show_from_start(spr_dadaim_ups);
                      self.world().play(snd_shotgun);
                      self.create(Kind::flare3, {30 * self.facing(), -30}).flipped = self.flipped;
                      for (Instance& chandelier : self.world().all(Kind::chandelier)) {
                          chandelier.gravity = 0.9;
                          chandelier.create(4, Kind::spark, {0, -30});
                      }
                      self.set_timer(struck_down, 12);
                  })
        .on_timer(struck_down, [](Self& self) {
            World& world = self.world();
            play_all(world, {snd_bottle, snd_pipe_hit});
            self.become_without_creation(Kind::dadw2);
            // dadw2 is defined with spr_dad, so the firing pose is shown after the change of kind
            // and not before it.
            self.show(spr_dadaim_ups);
            set_music_stage(world, 2);
            world.create(Kind::blackout);
        });
    // The flash of his last shot, into the ceiling.
    catalog.define(Kind::flare3, flash(spr_flare_up));
}

}  // namespace

void define_patrols(Catalog& catalog) {
    define_gate_patrols(catalog);
    define_fight_in_the_dark(catalog);
}

}  // namespace mossbay
