// Rain, snow and fog.

#include "common/common.hpp"
#include "effects/effects.hpp"

namespace mossbay {
namespace {

constexpr Timer shed{0};
constexpr Timer expire{0};

/// Lets so many fall in each step, from anywhere above the room.
Behaviour cloud(int number, Kind falling) {
    return every(shed, 1, [=](Self& self) {
        World& world = self.world();
        for (int i = 0; i < number; ++i) world.create(falling, {world.random(world.room_width()), -64});
    });
}

/// One of four shapes, at a faintness of its own.
Behaviour precipitation(Sprite sprite, double alpha_limit, int steps) {
    return starts_on_random_frame(4)
        .sprite(sprite)
        .depth(depths::weather)
        .on_create([=](Self& self) { self.alpha = self.world().random(alpha_limit); })
        .with(after(expire, steps, vanish));
}

Behaviour fog_bank(Sprite sprite, double speed) {
    return Behaviour()
        .sprite(sprite)
        .depth(depths::haze)
        .on_create([=](Self& self) { self.hspeed = -speed; })
        .on_step([](Self& self) { self.wrap_around(); });
}

}  // namespace

void define_weather(Catalog& catalog) {
    catalog.define(Kind::rainer, cloud(12, Kind::rain)).with(loops_in_room(amb_rain));
    catalog.define(Kind::rain, precipitation(spr_rain, 0.5, 80)).on_create([](Self& self) {
        self.vspeed = self.world().last_flip({40, 45, 50});
    });

    catalog.define(Kind::snower, cloud(15, Kind::snowflake)).on_create([](Self& self) {
        // It has been snowing since before the room was entered.
        World& world = self.world();
        for (int i = 0; i < 43; ++i)
            world.create(Kind::snowflake,
                         {world.random(world.room_width()), world.random(world.room_height())});
    });
    catalog.define(Kind::snowflake, precipitation(spr_snowflake, 1, 250)).on_create([](Self& self) {
        self.hspeed = -1;
        self.vspeed = self.world().last_flip({3, 4, 5});
    });

    catalog.define(Kind::fog, fog_bank(spr_fog, 0.8)).on_create([](Self& self) { self.create(Kind::fog2); });
    catalog.define(Kind::fog2, fog_bank(spr_fog2, 1.5));
}

}  // namespace mossbay
