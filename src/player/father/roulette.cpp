// Russian roulette in the club's back room. Five chambers click empty; the sixth is for Divir.

#include "player/father/shotgun.hpp"
#include "player/player.hpp"

namespace mossbay {
namespace {

// With no revolver in the room the answer is 0, which fails the `> 1` test of the trigger prompt
// just as a revolver on its last chamber does.
int chambers_left(const World& world) {
    const Instance* revolver = world.first(Kind::magnum);
    return revolver == nullptr ? 0 : (*revolver)[Var::hp];
}

// Clearing `射击` first takes the prompt away, so one turn gives one pull. The chamber is counted
// off here, while the revolver is still hidden in his hand, so it already carries the lower number
// when it slides off at frame 35.
void pull_trigger(Self& self) {
    self[Var::射击] = 0;
    self.show_from_start(spr_dad_guns);
    play_all(self.world(), {msc_jump2, snd_gun_empty});
    self.world().all(Kind::magnum).add(Var::hp, -1);
}

/// The revolver is drawn only while it lies on the table; in a hand it is part of the player's picture.
Behaviour takes_his_turns() {
    static constexpr Timer open_turn{0};
    // `射击` is 1 only while he may pull. One turn runs from touch to click, 40 steps of waiting,
    // the pull, the slide at frame 35, and back to `spr_dadsit3`, the one picture in which he can
    // pick the revolver up again.
    return starts_with(Var::射击, 0)
        .on_touch(Kind::magnum,
                  [](Self& self, Instance& revolver) {
                      // Not the revolver that he has just sent on its way.
                      if (!self.shows(spr_dadsit3) || above(revolver.hspeed, 0)) return;
                      World& world = self.world();
                      revolver.alpha = 0;
                      revolver.hspeed = 0;
                      self.show(spr_dad_gun);
                      world.play(snd_gun_click);
                      // A revolver that arrives with `hp` 2 opens a turn, and the pull leaves it
                      // at 1. When it next arrives with 1, no timer is set: `射击` stays 0, he keeps
                      // holding the gun, and the scene goes on through the take-aim timer.
                      if (revolver[Var::hp] > 1) {
                          self.set_timer(open_turn, 40);
                      } else {
                          world.create(Kind::kenzodia2);
                          world.destroy(Kind::killview);
                      }
                  })
        .on_timer(open_turn, [](Self& self) { self[Var::射击] = 1; })
        .with(offers(
            action_prompt(),
            [](const Self& self) { return self[Var::射击] == 1 && chambers_left(self.world()) > 1; },
            pull_trigger))
        .with(at_frame(spr_dad_guns, 35,
                       [](Self& self) {
                           // Speed 2 to the right also marks the revolver as sent: the touch
                           // handler ignores it while `hspeed` is above 0, even if it still
                           // overlaps him when he sits back.
                           self.world().all(Kind::magnum).set_alpha(1).set_hspeed(2);
                           self.world().play(snd_gun_slide);
                       }))
        .with(at_end_of(spr_dad_guns, shows(spr_dadsit3)));
}

// This has to differ from `open_turn`, which is 0, because `dadroullette` carries both behaviours
// and so both timers.
constexpr Timer throw_revolver{2};

// `aim` goes to 0 before anything else, and the end of the animation brings back only the picture,
// so he can't fire twice. The other timers count from the same step: 10 for Divir, 15 for the dog,
// and 50 until the revolver leaves at speed 5.
void shoot_divir(Self& self) {
    World& world = self.world();
    world.create(Kind::riff);
    self[Var::aim] = 0;
    self.show_from_start(spr_dad_guns2);
    world.play(snd_pistol);
    world.all(Kind::magnum).add(Var::hp, -1);
    self.create(Kind::flare, {38, -8});
    self.set_timer(throw_revolver, 50);
    world.all(Kind::dog).set_timer(timers::dog_cower, 15);
    world.all(Kind::divir).set_timer(timers::divir_wound, 10);
    world.stop(msc_club_muffled);
    world.destroy(Kind::msc_blub_muffled_holder);
    world.create(Kind::msc_club_holder);
}

Behaviour shoots_divir() {
    return starts_with(Var::aim, 0)
        .on_timer(timers::dadroullette_take_aim,
                  [](Self& self) {
                      World& world = self.world();
                      world.play(snd_gun_click);
                      self.show(spr_dad_gun2);
                      world.all(Kind::traitor).show_from_start(spr_traitor_scared);
                      self[Var::aim] = 1;
                      save_checkpoint(world);
                  })
        .with(offers(
            action_prompt(), [](const Self& self) { return self[Var::aim] == 1; }, shoot_divir))
        .with(at_end_of(spr_dad_guns2, shows(spr_dad_gun2)))
        .on_timer(throw_revolver, [](Self& self) { self.world().all(Kind::magnum).set_hspeed(5); });
}

// `gun_down` hands back only the men this shot felled, so the slash and the halt pass over a
// `mob3` who already shows `spr_mob3_die`.
void shoot_bat_man(Self& self) {
    fire_at_man(self);
    gun_down(self.world(), Kind::mob3, spr_mob3_die, {.drops = 6, .guts = 10})
        .create(Kind::slash2, {-24, -16})
        .set_hspeed(0);
}

/// Back on his feet with the shotgun, he has the man with the bat behind him.
void define_bat_man(Catalog& catalog) {
    // He is created facing left and stays unable to shoot until the revolver touches him, which
    // opens the window and uses the revolver up. The shot's end then starts a wait of 60 steps
    // before he turns right and becomes `dad`.
    catalog.define(Kind::dadaim5, aim_form(spr_dadrise, facing_left))
        .with(at_end_of(spr_dadrise, shows(spr_dadaim)))
        .with(starts_with(Var::kill, window_shut))
        .on_touch(Kind::magnum,
                  [](Self& self, Instance& revolver) {
                      self[Var::kill] = window_open;
                      revolver.destroy();
                  })
        .with(on_stroke(action_prompt({42, -16}), shoot_bat_man))
        .with(after_shot(60, [](Self& self) {
            self.flipped = false;
            shoulder_gun(self);
            self.world().create(Kind::traitordia);
        }));
}

}  // namespace

void define_roulette(Catalog& catalog) {
    catalog.define(Kind::dadroullette, player_form(spr_dadsit3, unmirrored_shadow))
        .on_create(creates(Kind::fade_in_long))
        .on_room_start([](Self& self) {
            self.world().destroy({Kind::shotgun_ui, Kind::shells_ui});
        })
        .with(takes_his_turns())
        .with(shoots_divir());
    define_bat_man(catalog);
}

}  // namespace mossbay
