// What kills and wounds leave behind. No piece animates: its frames are so many shapes to choose from.

#include <algorithm>
#include <cmath>

#include "common/common.hpp"
#include "effects/effects.hpp"

namespace mossbay {
namespace {

constexpr int shapes = 8;
constexpr int body_parts = 15;
constexpr Timer come_down{0};

Behaviour piece(Sprite sprite, int frames = shapes) {
    return starts_on_random_frame(frames).sprite(sprite).depth(depths::gore);
}

Behaviour flying_blood(Sprite sprite) { return piece(sprite).with(turns_with_its_motion()); }

/// It stays on the wall, and leaves a twin there for the UV lamp.
Behaviour decal(Sprite sprite, Kind twin) {
    return piece(sprite).on_create([=](Self& self) { self.create(twin); });
}

/// Blood on a mirror goes with the glass.
Behaviour goes_with_the_mirror() {
    return Behaviour().on_touch(Kind::brokenmirror, [](Self& self, Instance& /*mirror*/) { self.destroy(); });
}

/// Blood shed in front of the infrared goggles is still warm.
Behaviour glows_in_infrared(Sprite sprite) {
    return Behaviour().on_create([=](Self& self) {
        if (!self.world().exists(Kind::filter_ir)) return;
        self.show(sprite);
        self.hold(std::floor(self.world().random(shapes)));
        self.depth = depths::infrared_glow + 1;
    });
}

/// Flies off in any direction up to the given one, never slower than 3 pixels a step.
void burst(Self& self, double direction_limit, double speed_limit) {
    const double direction = self.world().random(direction_limit);
    self.move(direction, std::max(3.0, self.world().random(speed_limit)));
}

/// The stain keeps the drop's speed, and so smears on a little way.
void turn_into_stain(Self& self) {
    self.friction = 1;
    self.gravity = 0;
    self.become(Kind::blood);
}

void define_decals(Catalog& catalog) {
    catalog.define(Kind::splatter, decal(spr_splatter, Kind::uvsplatter)).with(goes_with_the_mirror());
    catalog.define(Kind::slash1, decal(spr_slash1, Kind::uvslash1));  // Sprayed to the right.
    catalog.define(Kind::slash2, decal(spr_slash2, Kind::uvslash2));  // Sprayed to the left.
    catalog.define(Kind::blood, decal(spr_blood, Kind::uvblood))
        .with(glows_in_infrared(spr_blood_ir))
        .with(goes_with_the_mirror());
    // Only a splatter's twin is large enough to show under the lamp.
    for (const Kind twin : {Kind::uvslash1, Kind::uvslash2, Kind::uvblood}) catalog.define(twin);
}

/// Spray that is gone before it stains anything.
Behaviour spray(Sprite sprite, double speed_limit, double gravity) {
    return flying_blood(sprite)
        .depth(depths::particle)
        .with(tossed(speed_limit, gravity))
        .on_create([](Self& self) {
            self.set_timer(come_down, self.world().last_flip({15, 18, 21}));
        })
        .on_timer(come_down, vanish);
}

void define_drops(Catalog& catalog) {
    catalog.define(Kind::drop, flying_blood(spr_drop))
        .with(glows_in_infrared(spr_drop_ir))
        .on_create([](Self& self) {
            self.create(5, Kind::drop_small);
            burst(self, 180, 12);
            self.gravity = 0.4;
        })
        .with(after(come_down, 8, turn_into_stain));

    catalog.define(Kind::drop_small, spray(spr_drop_small, 15, 0.4));
    catalog.define(Kind::drop_noblood, spray(spr_drop, 10, 1)).on_create([](Self& self) {
        self.create(2, Kind::drop_small);
    });

    catalog.define(Kind::drip, flying_blood(spr_drop))
        .on_create([](Self& self) {
            World& world = self.world();
            self.hspeed = world.random(world.one_in(2) ? -3 : 3);
            self.gravity = 0.4;
        })
        .with(every(come_down, 5, [](Self& self) {
            if (self.world().one_in(6)) turn_into_stain(self);
        }));
}

Behaviour body_part() {
    return piece(spr_guts, body_parts).look(shadowed({.offset = {-2, 2}, .mirrors = false}));
}

Behaviour flying_body_part(int steps_in_flight) {
    return body_part().with(turns_with_its_motion()).with(after(come_down, steps_in_flight, [](Self& self) {
        self.friction = 1;
    }));
}

void define_body_parts(Catalog& catalog) {
    catalog.define(Kind::guts_still, body_part());
    catalog.define(Kind::guts_right, flying_body_part(10))
        .with(flung_right(10, 0))
        .with(goes_with_the_mirror());
    catalog.define(Kind::guts, flying_body_part(8))
        .on_create([](Self& self) { burst(self, 360, 15); })
        .on_touch(Kind::ground_block2, [](Self& self, Instance& ground) { self.bounce_off(ground); });
}

/// Falls straight out of the room, from a place that the two jumps, each made on a coin flip, scatter.
Behaviour falls_out(Point (*scatter)(World&, double side)) {
    return Behaviour().on_leave_room(vanish).on_create([=](Self& self) {
        self.gravity = 0.3;
        for (const double side : {-1.0, 1.0}) {
            if (self.world().one_in(2)) self.jump_to(self.position() + scatter(self.world(), side));
        }
    });
}

void define_falling_bits(Catalog& catalog) {
    // What runs from the dragon's jaws: blood, splinters of bone, and worse.
    catalog.define(Kind::drop2, flying_blood(spr_drop)).with(falls_out([](World& world, double side) {
        return Point{world.random(48 * side), 0};
    }));
    catalog.define(Kind::calcium, piece(spr_calcium))
        .with(falls_out([](World& world, double side) {
            return Point{world.random(48 * side), world.random(-16 * side)};
        }))
        .on_create([](Self& self) { self.gravity = std::max(0.2, self.world().random(0.6)); });

    catalog.define(Kind::gutsdrop, body_part())
        .with(falls_out([](World& world, double side) {
            return Point{world.random(24 * side), 0};
        }))
        .on_create([](Self& self) { burst(self, 360, 4); });

    catalog.define(Kind::drop3, flying_blood(spr_drop)).with(falls_out([](World& world, double side) {
        return Point{world.random(5 * side), -4 * side};
    }));

    static constexpr Timer let_fall{0};
    catalog.define(Kind::menudrip, after(let_fall, 5, [](Self& self) {
                       self.create(Kind::drop3);
                       self.set_timer(let_fall, 30);
                   }));
}

}  // namespace

void define_gore(Catalog& catalog) {
    define_decals(catalog);
    define_drops(catalog);
    define_body_parts(catalog);
    define_falling_bits(catalog);
}

}  // namespace mossbay
