#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

constexpr int both_plates = 2;

void count_plate(World& world, bool on) {
    world.all(Kind::ride).add(Var::乘坐, on ? 1 : -1);
    world.play(snd_power);
}

Behaviour car() {
    return prop(spr_ride, floor_shadow).on_step([](Self& self) {
        if (self[Var::乘坐] == both_plates) self.hspeed -= 0.05;
    });
}

Behaviour returning_car() { return prop(spr_ride, floor_shadow).with(starts_facing_left()); }

void throw_detective(Self& self, Instance& detective) {
    if (!self.world().exactly_one(Kind::knockdown_enabler)) return;
    play_all(self.world(), {snd_bodyhit, snd_boink, snd_long_scream});
    detective.become(Kind::copfall);
    // He is flung from where he stood, not from a little behind it.
    starts_off_by(detective, -12);
    detective.move(135, 8);
    detective.gravity = 0.6;
    detective.depth = depths::in_front;
}

}  // namespace

/// The roller coaster, which rolls once both men hold a plate down.
void define_rides(Catalog& catalog) {
    catalog.define(Kind::switch2, power_plate({}, count_plate)).on_step([](Self& self) {
        if (!any_has(self.world(), Kind::ride, Var::乘坐, both_plates)) return;
        spend(self);
        self.depth = 5;
    });

    catalog.define(Kind::ride, car());
    catalog.define(Kind::ride4, car()).parent(Kind::ride);
    catalog.define(Kind::ride3, car())
        .parent(Kind::ride)
        .with(loops_in_room(snd_train_brake, is(Var::乘坐, both_plates)))
        .on_leave_room([](Self& self) {
            self.world().stop(snd_train_brake);
            self[Var::乘坐] = 0;
        });

    // The car that runs the detective down, in a room that holds this mark.
    catalog.define(Kind::knockdown_enabler, marker());
    catalog.define(Kind::ride2, car()).parent(Kind::ride).on_touch(Kind::cop, throw_detective);

    // At the far station the two men have parted.
    catalog.define(Kind::ride1_2, returning_car());
    catalog.define(Kind::ride2_2, returning_car()).on_room_start([](Self& self) {
        self.world().destroy(Kind::switcher);
    });
}

}  // namespace mossbay
