// The two men who charge the father and reach him.

#include <array>
#include <utility>

#include "player/father/shotgun.hpp"
#include "player/player.hpp"

namespace mossbay {
namespace {

// A dancer whose picture is not in the table keeps it, but is still unflipped and sped up. The
// loop does not stop at a match, so no running picture may also stand in the left column further
// down, or the dancer would be changed twice.
void take_to_heels(Instance& dancer) {
    static constexpr std::array<std::pair<Sprite, Sprite>, 9> runs{{
        {spr_crowd, spr_crowd_run},
        {spr_crowd2, spr_crowd2_run},
        {spr_crowd3, spr_crowd3_run},
        {spr_crowd_bob, spr_crowd_bob_run},
        {spr_crowd_flat_top, spr_crowd_flat_top_run},
        {spr_crowd_bun, spr_crowd_bun_run},
        {spr_crowd_quiff, spr_crowd_quiff_run},
        {spr_crowd_cap, spr_crowd_cap_run},
        {spr_crowd_long_hair, spr_crowd_long_hair_run},
    }};
    for (const auto& [dancing, running] : runs) {
        if (dancer.shows(dancing)) dancer.show(running);
    }
    dancer.flipped = false;
    dancer.frame_speed = 2;
}

// All three speeds are negative, so the whole crowd runs left, each kind at its own pace.
void scatter_dancers(World& world) {
    for (const auto& [kind, speed] : {std::pair{Kind::crowd, -5}, {Kind::crowd2, -4}, {Kind::crowd3, -6}}) {
        for (Instance& dancer : world.all(kind)) {
            dancer.hspeed = speed;
            take_to_heels(dancer);
        }
    }
}

/// On the dance floor the shot does not stop him: thirty presses in five seconds decide who gets the knife.
void define_brace(Catalog& catalog) {
    static constexpr Timer open_struggle{0};
    // The same number as `walk_on` from the shotgun header. That is harmless only because this
    // form does not use `after_shot`.
    static constexpr Timer deadline{1};
    static constexpr Timer reload{2};
    static constexpr Timer walk_away{3};
    catalog.define(Kind::dad_brace, player_form(spr_dadaim, unmirrored_shadow))
        .with(starts_with(Var::hp, 0))
        .with(starts_with(Var::fight, 0))
        .on_touch(Kind::mob2,
                  [](Self& self, Instance& attacker) {
                      // `run` is 1 while he charges. It becomes 2 below, so further contact during
                      // the struggle neither fires again nor restarts the timers.
                      if (attacker[Var::run] != 1) return;
                      World& world = self.world();
                      fire(self);
                      // The shell is thrown by hand, because the struggle picture replaces
                      // `spr_dads` at once and this form has no pump of its own.
                      self.create(Kind::shell, {24, -12});
                      self.show(spr_dad_struggle);
                      world.all(Kind::camera).set_hspeed(0);
                      world.play(snd_crowd);
                      attacker.show(spr_mob2_attack);
                      attacker.hspeed = 0;
                      attacker[Var::run] = 2;
                      step_into_place(attacker, attacker.x - 24);
                      scatter_dancers(world);
                      self.set_timer(open_struggle, 50);
                  })
        .on_timer(open_struggle,
                  [](Self& self) {
                      // Presses count from here, 50 steps after the contact, and the 150 steps of
                      // the deadline start now too.
                      self[Var::fight] = 1;
                      self.set_timer(deadline, 150);
                  })
        .with(offers(
            mash_prompt(), [](const Self& self) { return self[Var::fight] == 1; },
            [](Self& self) { ++self[Var::hp]; }))
        .on_step([](Self& self) {
            // Won at the thirtieth press. Setting `fight` to 0 both ends the counting and disarms
            // the deadline, which keeps running: if he wins at step 100, it still fires at step
            // 150, finds `fight` at 0 and leaves, and he walks away at step 180.
            if (self[Var::fight] != 1 || self[Var::hp] < 30) return;
            World& world = self.world();
            world.create(Kind::riff);
            self[Var::fight] = 0;
            self.show_from_start(spr_dad_stab);
            world.all(Kind::mob2).show_from_start(spr_mob2_die);
            play_all(world, {snd_stab, snd_big_die});
            self.set_timer(walk_away, 80);
        })
        .on_timer(walk_away, shoulder_gun_and_cut)
        .on_timer(deadline,
                  [](Self& self) {
                      // Without this test a father who had already won would die when the time ran
                      // out. Clearing `fight` next closes the prompt and keeps the step check from
                      // granting a late win.
                      if (self[Var::fight] != 1) return;
                      self[Var::fight] = 0;
                      self.create(5, Kind::drop, {-24, 0});
                      play_all(self.world(), {snd_dad_die, snd_stab});
                      self.show_from_start(spr_dad_dead);
                      self.world().all(Kind::mob2).show_from_start(spr_mob2_kill);
                      self.set_timer(reload, 90);
                  })
        .on_timer(reload, creates(Kind::static_die));
}

// The first contact drags him left at speed 6. After that `drag` stays 1, and contact does nothing
// until the second charge opens the window; from then on it kills him.
void meet_charge(Self& self, Instance& attacker) {
    World& world = self.world();
    if (self[Var::drag] == 0) {
        self[Var::drag] = 1;
        self.show(spr_dad_dragged);
        world.play(snd_grunt);
        self.hspeed = -6;
    } else if (self[Var::kill] == window_open) {
        world.destroy({Kind::killing_depth, Kind::killview});
        attacker.hspeed = 0;
        attacker.show_from_start(spr_mob5hit);
        play_all(world, {snd_macegore, snd_dad_die});
        self.become(Kind::daddie);
    }
}

// `killing_depth` appears with the second charge, so both ways out, this shot and the deadly
// contact, must remove it. The close-up is left for `carry_on` to clear once the shot is over. The
// attacker's speed is not zeroed: friction brakes him as he falls.
void shoot_charging_man(Self& self) {
    self.world().destroy(Kind::killing_depth);
    fire_at_man(self);
    for (Instance& attacker :
         gun_down(self.world(), Kind::mob5run, spr_mob5die, {.splatters = 0, .stainless_drops = 6}))
        attacker.friction = 1;
}

/// In the field he is dragged back and thrown off, and must shoot before the second charge arrives.
void define_drag(Catalog& catalog) {
    // Timers 0 and 2 leave 1 free for `walk_on`, which `after_shot` sets.
    static constexpr Timer take_aim{0};
    static constexpr Timer second_charge{2};
    // He starts in his ordinary picture and raises the gun after 20 steps, but can't fire yet. The
    // order is drag, `turner` mark, throw, 45 steps of respite, then the second charge.
    catalog.define(Kind::dadaim9, aim_form(spr_dad))
        .with(starts_with(Var::kill, window_shut))
        .with(starts_with(Var::drag, 0))
        .with(after(take_aim, 20, raise_gun))
        .on_touch(Kind::mob5run, meet_charge)
        .on_touch(Kind::turner,
                  [](Self& self, Instance& mark) {
                      // The mark ends the drag: he slides on to a stop, the camera slows, and the
                      // attacker waits in place. Destroying the mark makes this happen once.
                      World& world = self.world();
                      slide(self, -10, 0.5);
                      for (Instance& camera : world.all(Kind::camera)) camera.friction = 0.25;
                      world.all(Kind::mob5run).set_hspeed(0).show(spr_mob5_2);
                      self.show_from_start(spr_dad_thrown);
                      self.set_timer(second_charge, 45);
                      mark.destroy();
                  })
        .with(at_end_of(spr_dad_thrown, shows(spr_dadaim)))
        .on_timer(second_charge,
                  [](Self& self) {
                      // The charge and the window start in the same step, so from here the stroke
                      // and the attacker's touch race each other.
                      self.world().all(Kind::mob5run).set_hspeed(-5).show(spr_mob5run);
                      self.create(Kind::killing_depth, {-36, -16});
                      self[Var::kill] = window_open;
                  })
        .with(on_stroke(action_prompt(), shoot_charging_man))
        .with(after_shot(25, unlock_and_carry_on));
}

}  // namespace

// The `define_brace` called here is the one above. The prison scenes have another of that name,
// and the unnamed namespaces keep the two apart.
void define_struggles(Catalog& catalog) {
    define_brace(catalog);
    define_drag(catalog);
}

}  // namespace mossbay
