// The three inmates who run at the father with a blade. Each is drawn facing the way he charges.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

struct Charge {
    Sprite running;
    Sprite stabbing;
    double hspeed;
    Sound cry;
    Kind father;  ///< The form in which the father meets him.
    bool cry_breaks_off = true;
};

void start(Self& self, const Charge& charge) {
    self.world().play(charge.cry);
    self.show(charge.running);
    self.hspeed = charge.hspeed;
}

Behaviour knifeman(Sprite waiting, const Charge& charge) {
    return figure(waiting, unmirrored_shadow)
        .with(heard(running_tread(charge.running, snd_footstep2)))
        .on_touch(charge.father, [=](Self& self, Instance& father) {
            if (!self.shows(charge.running)) return;
            if (charge.cry_breaks_off) self.world().stop(charge.cry);
            self.show(charge.stabbing);
            self.hspeed = 0;
            play_all(self.world(), {snd_stab, snd_dad_die});
            father.become(Kind::dadjaildie);
        });
}

/// The first, whom the father knocks flying and relieves of his knife.
void define_brace_fight(Catalog& catalog) {
    static constexpr Charge charge{spr_prisoner6run, spr_prisoner6stab, -5, snd_angry, Kind::dadbrace, false};
    catalog.define(Kind::prisoner6, knifeman(spr_prisoner6, charge)).on_step([](Self& self) {
        if (!self.shows(spr_prisoner6) || !shares_floor(self) || !near_player(self, 120)) return;
        World& world = self.world();
        start(self, charge);
        turn_player(world, facing_right);
        world.all(Kind::dadjail).become(Kind::dadbrace);
        stop_player(world);
    });

    // His picture is one backward tumble, as long as his flight.
    catalog.define(Kind::prisoner6fall, figure(spr_prisoner6fall, unmirrored_shadow))
        .on_create([](Self& self) { self.frame = 0; })
        .on_room_start([](Self& self) {
            self.world().play(snd_man_die);
            self.move(45, 5);
            self.gravity = 0.6;
        })
        .on_touch(Kind::ground_block2, [](Self& self, Instance& /*ground*/) {
            if (!self.shows(spr_prisoner6fall)) return;
            self.halt();
            self.world().play(snd_splatter);
            // From the body where it lies on the floor.
            constexpr Point on_the_floor{0, 26};
            self.create(3, Kind::drop, on_the_floor);
            self.create(3, Kind::guts, on_the_floor);
            self.show(spr_prisoner6dead);
        });
}

/// Divir's pair: one from the front, and one from behind when the first has fallen.
void define_knife_fight(Catalog& catalog) {
    static constexpr Charge from_front{spr_prisoner9run, spr_prisoner9stab, -5, snd_charge2, Kind::dadknife};
    static constexpr Timer bleed{1};
    catalog.define(Kind::prisoner9, knifeman(spr_prisoner9, from_front))
        .with(opens_within(100, Kind::prisoner9dia))
        .on_timer(timers::prisoner9_charge,
                  [](Self& self) {
                      start(self, from_front);
                      turn_player(self.world(), facing_right);
                  })
        .with(at_end_of(spr_prisoner9die,
                        [](Self& self) {
                            self.hold(30);
                            self.set_timer(bleed, 2);
                        }))
        .on_timer(bleed, [](Self& self) {
            self.create(Kind::drop_noblood, {0, 16});
            self.set_timer(bleed, 4);
        });

    static constexpr Charge from_behind{spr_prisoner10run, spr_prisoner10stab, 5, snd_angry, Kind::dadknife};
    catalog.define(Kind::prisoner10, knifeman(spr_prisoner10, from_behind))
        .on_timer(timers::prisoner10_charge, [](Self& self) { start(self, from_behind); })
        .with(stays_on(spr_prisoner10die, 30));
}

}  // namespace

void define_knifemen(Catalog& catalog) {
    define_brace_fight(catalog);
    define_knife_fight(catalog);
}

}  // namespace mossbay
