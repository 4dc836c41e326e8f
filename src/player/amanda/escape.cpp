// Amanda's escape from the police station.

#include "player/player.hpp"
#include "player/scene_form.hpp"
#include "player/walker.hpp"

namespace mossbay {
namespace {

void define_run(Catalog& catalog) {
    catalog
        .define(
            Kind::amanda_playable,
            walker({.standing = spr_amanda2, .walking = spr_amanda2_run, .pace = 6, .viewdir = facing_left}))
        .with(running_footsteps(spr_amanda2_run, snd_footstep3))
        .on_touch(Kind::turner,
                  [](Self& self, Instance& snag) {
                      // She falls as another kind, which has no walking controls, and returns to
                      // this one when she is up.
                      self.become(Kind::amanda_trip);
                      play_all(self.world(), {snd_jump, snd_trip});
                      // The snag must go, or she could trip over it again as soon as she gets up
                      // in the same place.
                      snag.destroy();
                  })
        .on_room_start([](Self& self) { set_music_stage(self.world(), 3); })
        .with(checkpoint_at_room_start());
}

// The fall runs by itself: she slides, lands after 25 steps, lies for 60, and gets up. The end of
// that last animation gives control back to the player.
void define_trip(Catalog& catalog) {
    static constexpr Timer land{0};
    static constexpr Timer get_up{1};
    catalog.define(Kind::amanda_trip, player_form(spr_amanda_trip))
        .with(plays_from_start())
        .on_create([](Self& self) { slide(self, 9, 0.4); })
        .with(after(land, 25,
                    [](Self& self) {
                        self.world().play(snd_bodyhit);
                        self.show(spr_amanda_fallen);
                        self.set_timer(get_up, 60);
                    }))
        .on_timer(get_up, [](Self& self) { self.show_from_start(spr_amanda_getup); })
        .with(at_end_of(spr_amanda_getup, [](Self& self) {
            // Changes kind without running the creation handlers. The playable form is defined
            // facing left, so the direction is set after the change, and she rises facing right.
            self.become_without_creation(Kind::amanda_playable);
            self[Var::viewdir] = facing_right;
        }));
}

// Runs once, because she stops being the form whose step handler calls it.
void break_lock(Self& self) {
    World& world = self.world();
    world.all(Kind::mirror).set_timer(timers::mirror_burst, 300);
    world.destroy(Kind::pipe_ui);
    world.play(snd_lock);
    self.become_without_creation(Kind::amanda_playable);
    // In her panic she hammers on until the player moves her.
    self.show(spr_amanda_pipes);
    // Turned into the common kind first, so that the loop below reaches these grates too.
    world.all(Kind::grate3).become(Kind::grate);
    for (Instance& grate : world.all(Kind::grate)) {
        grate.show(spr_grate2);
        grate.y += 2;
    }
}

// One blow: two or three sparks, the sound, the swing from its first frame, and one point off the
// lock.
void hammer_at_lock(Self& self) {
    self.create(self.world().one_in(2) ? 3 : 2, Kind::spark, {-20, 24});
    self.world().play(snd_pipe_hit);
    self.show_from_start(spr_amanda_pipes);
    --self[Var::hp];
}

/// Sixteen blows with a pipe break the lock of the grate.
void define_pipe(Catalog& catalog) {
    // The count starts at 15 and the lock breaks below zero: the fifteenth blow leaves 0, and the
    // sixteenth makes it -1.
    catalog.define(Kind::amanda_pipe, player_form(spr_amanda_pipe))
        .with(arms_after())
        .with(starts_with(Var::hp, 15))
        .with(on_stroke(second_action_prompt({36, -16}), hammer_at_lock))
        .with(reopens_after(spr_amanda_pipes, spr_amanda_pipe))
        .on_step([](Self& self) {
            if (self[Var::hp] < 0) break_lock(self);
        });
}

}  // namespace

void define_amanda_escape(Catalog& catalog) {
    define_run(catalog);
    define_trip(catalog);
    define_pipe(catalog);
}

}  // namespace mossbay
