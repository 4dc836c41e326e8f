// The father follows the killer from the floor below, and fires up through the catwalk.

#include "player/father/shotgun.hpp"
#include "player/player.hpp"

namespace mossbay {
namespace {

constexpr Timer speak{1};
// One shot passes through these in turn: follow sets open_fire, fire_upward sets follow_again, and
// that puts chase back to 1 so that follow acts once more. They run on one object, so their
// numbers must differ.
constexpr Timer open_fire{2};
constexpr Timer follow_again{3};

void head_for_killer(Self& self) {
    if (player_is_right(self)) self.hspeed = 5;
    if (player_is_left(self)) self.hspeed = -5;
}

void stand_aiming(Self& self) {
    self.hspeed = 0;
    // With chase at 0 follow returns at once, so he keeps still until a shot has been fired or the
    // killer gets behind him.
    self[Var::chase] = 0;
    self.show(spr_dadaim_up);
}

void follow(Self& self) {
    if (self[Var::chase] != 1) return;
    if (self.farther_than(96, Kind::playerpar)) {
        self.show(spr_dadaim_upw);
        head_for_killer(self);
    } else if (player_is_ahead(self)) {
        stand_aiming(self);
        self.set_timer(open_fire, 30);
    }
    // Standing still leaves flipped alone, so he goes on aiming the way he last walked.
    if (!same(self.hspeed, 0)) self.flipped = self.hspeed < 0;
}

void fire_upward(Self& self) {
    // A shot that was pending when the killer died is not fired.
    if (self.shows(spr_dadaim_ups) || self.world().exists(Kind::clowndie)) return;
    const double side = self.facing();
    self.show_from_start(spr_dadaim_ups);
    play_all(self.world(), {snd_shotgun, snd_rico});
    self.set_timer(follow_again, 50);
    self.create(Kind::flare2, {30 * side, -30}).flipped = self.flipped;
    // The box of shotmask runs 64 to the right of its position, so the offset is not simply
    // negated: it covers 32 to 96 when he faces right and -96 to -32 when he faces left, both
    // centred on the bullet holes at 64 or -64.
    self.create(Kind::shotmask, {self.flipped ? -96.0 : 32.0, -120});
    self.create(Kind::bulletholes, {64 * side, -184});
    for (const double ahead : {32, 37, 44, 50}) self.create(Kind::rico, {ahead * side, -64});
}

}  // namespace

void define_guard_below(Catalog& catalog) {
    catalog.define(Kind::dadguard, figure(spr_dadaim))
        .with(starts_with(Var::chase, 0))
        .with(starts_facing_left())
        .on_timer(timers::dadguard_alert,
                  [](Self& self) {
                      self.create(Kind::alert_short, {0, -48});
                      self.world().play(snd_rack);
                      self.show(spr_dadaim_up);
                      set_music_stage(self.world(), 2);
                      self.set_timer(speak, 25);
                  })
        .on_timer(speak, creates(Kind::daddia11))
        .on_step(follow)
        .with(at_frame(spr_dadaim_ups, 15,
                       [](Self& self) {
                           self.world().play(snd_rack);
                           self.create(Kind::shell, {16 * self.facing(), -24});
                       }))
        .with(footsteps(spr_dadaim_upw, snd_footstep1))
        .on_step([](Self& self) {
            // Flipped means facing left, so a killer on his right is behind him. This also begins
            // the first chase, since chase starts at 0 and follow_again is set only by a shot.
            if (self.flipped ? player_is_right(self) : player_is_left(self)) {
                head_for_killer(self);
                self[Var::chase] = 1;
            }
            // Repeated in each step while the dead killer is there, which undoes a chase that the
            // test above or follow_again has set.
            if (self.world().exactly_one(Kind::clowndie)) stand_aiming(self);
        })
        .on_timer(open_fire, fire_upward)
        .with(at_end_of(spr_dadaim_ups, shows(spr_dadaim_up)))
        .on_timer(follow_again, [](Self& self) { self[Var::chase] = 1; });

    // The flash of a shot slanting up and to the right.
    catalog.define(Kind::flare2, flash(spr_flare_up));

    // Where the blast comes through the floor, for as long as it is deadly.
    static constexpr Timer spent{0};
    catalog.define(Kind::shotmask, marker({0, 0, 64, 32}))
        .with(after(spent, 5, vanish))
        .on_touch(Kind::clown, [](Self& self, Instance& killer) {
            killer.create(5, Kind::drop);
            shoot_killer_dead(self.world());
            self.destroy();
        });
}

}  // namespace mossbay
