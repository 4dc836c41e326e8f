// The gang on the ship. The armed thug and the boss are drawn facing left, towards the father.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

/// The lookout, who has his back to the father.
void define_lookout(Catalog& catalog) {
    // The offer stands while he still shows spr_thug, so a lookout whose picture has changed
    // cannot be crept up on again. The father must be on his left and looking right.
    catalog.define(Kind::thug, figure(spr_thug, unmirrored_shadow))
        .solid()
        .with(offers(
            kill_prompt(),
            [](const Self& self) { return approached_from_left(self, Kind::dad) && self.shows(spr_thug); },
            [](Self& self) {
                self.solid = false;
                self.world().play(snd_swap);
                start_close_up(self.world(), Kind::dadaim);
            }))
        .with(stays_on(spr_thugdead, 35));

    // He slides at 4 until the timer of 10 runs out; friction sets in then and brings him to a
    // halt.
    static constexpr Timer slow_down{0};
    catalog.define(Kind::thughead, figure(spr_thughead, prop_shadow))
        .with(starts_moving(4))
        .with(after(slow_down, 10, [](Self& self) { self.friction = 1; }));
}

// The timer that leads here is not cancelled when he is hit, so the guard has to do it. A bullet
// already in flight, or any picture but spr_thug2, means that the father was quicker and the shot
// is dropped.
void shoot_father(Self& self) {
    World& world = self.world();
    if (world.exists(Kind::bullet) || !self.shows(spr_thug2)) return;
    self.friction = 1;
    self.create(Kind::flarethug, {-30, -8});
    self.create(Kind::husk, {-24, -8});
    self.show_from_start(spr_thugs);
    world.play(snd_pistol);
    kill_father(world);
    world.destroy(Kind::killview);
}

// The change to spr_thug2die makes this happen once: a second pellet of the same blast fails the
// guard and adds no further upper half or gore. Once he has fired he shows spr_thugs, and a pellet
// passes without effect.
void get_cut_in_half(Self& self, Instance& /*pellet*/) {
    if (!self.shows(spr_thug2)) return;
    self.solid = false;
    play_all(self.world(), {snd_splatter2, snd_man_hurt});
    self.friction = 0.5;
    self.show(spr_thug2die);
    self.create(Kind::thug2upper, {0, -24});
    self.create(Kind::splatter);
    self.create(Kind::slash1, {64, 0});
    self.create(Kind::slash1, {72, 16});
    self.create(10, Kind::drop);
    self.create(8, Kind::guts_right);
    self.create(7, Kind::guts);
}

/// Behind the door that the father breaks down; frame 16 of his own picture has the pistol levelled.
void define_armed_thug(Catalog& catalog) {
    static constexpr Timer fire{0};
    catalog.define(Kind::thug2, figure(spr_thug2, unmirrored_shadow))
        .solid()
        .with(checkpoint_at_room_start())
        .with(at_end_of(spr_thug2,
                        [](Self& self) {
                            // Tested whenever his picture reaches its end, so he levels the pistol
                            // only with exactly one dadcharge in the room; otherwise no timer is
                            // set. From there the father has a count of 70 in which to shoot.
                            if (!self.world().exactly_one(Kind::dadcharge)) return;
                            self.hold(16);
                            self.set_timer(fire, 70);
                        }))
        .on_timer(fire, shoot_father)
        .on_touch(Kind::bullet, get_cut_in_half)
        .with(stays_on(spr_thugs, 25))
        .with(stays_on(spr_thug2die, 30));

    catalog.define(Kind::thug2upper, figure(spr_thug2upper, unmirrored_shadow))
        .on_create([](Self& self) {
            // Thrown left and pulled down until ground_block2 stops the fall; come_to_rest()
            // leaves hspeed alone, so the piece still slides a little after landing.
            self.hspeed = -2;
            self.gravity = 0.2;
        })
        .with(stays_on(spr_thug2upper, 63))
        .on_touch(Kind::ground_block2, [](Self& self, Instance& /*ground*/) { come_to_rest(self); });
}

}  // namespace

void define_ship_cast(Catalog& catalog) {
    define_lookout(catalog);
    define_armed_thug(catalog);
    catalog.define(Kind::boss, figure(spr_boss, unmirrored_shadow)).on_room_end([](Self& self) {
        self.world().destroy({Kind::shotgun_ui, Kind::shells_ui});
    });
}

}  // namespace mossbay
