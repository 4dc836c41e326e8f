/*
 * Sets up a dragon whose arms, jaw and head sway on their own, and a trigger that opens its mouth.
 * Each part keeps its own `phase` and `open`, so nothing ties the swings together but their equal
 * timing. Touching the trigger writes `open` into the head and jaw and starts their timers; from
 * there the head spits and then drips without further help.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

// The values of `open`.
constexpr int swinging = 0;
constexpr int opening = 1;
constexpr int gaping = 2;

constexpr Timer swing_back{0};
constexpr Timer finish_opening{1};
constexpr Timer drip{2};
constexpr Timer spit{3};

constexpr Shadow turning_shadow{.turns = true};
constexpr Point mouth{-64, -16};

/// Turns about its origin, 25 degrees and back; `swing` is the degrees a step of the first stroke.
Behaviour dragon_part(Sprite sprite, double swing) {
    return prop(sprite, turning_shadow)
        .with(every(swing_back, 50, [](Self& self) { self[Var::phase] = 1 - self[Var::phase]; }))
        .on_step([=](Self& self) {
            // Both strokes last 50 steps at the same rate, so the angle returns to where it began:
            // 50 * 0.5 out, 50 * 0.5 back. Once `open` leaves swinging, the part adds nothing more
            // here.
            if (self[Var::open] == swinging) self.angle += self[Var::phase] == 0 ? swing : -swing;
        });
}

Behaviour mouth_part(Sprite sprite, double opening_speed) {
    return dragon_part(sprite, -0.5)
        .on_step([=](Self& self) {
            // The trigger allows 15 steps for this, so the jaw turns about 45 degrees and the head
            // about 15 the other way.
            if (self[Var::open] == opening) self.angle += opening_speed;
        })
        .on_timer(finish_opening, [](Self& self) { self[Var::open] = gaping; });
}

}  // namespace

/// The fairground's mechanical dragon, facing left, with Amanda's body in its mouth.
void define_dragon(Catalog& catalog) {
    catalog.define(Kind::dragon, plain(spr_dragon, depths::door));
    catalog.define(Kind::dragon_arm, dragon_part(spr_dragon_arm, -0.5));
    catalog.define(Kind::dragon_arm2, dragon_part(spr_dragon_arm, 0.5)).depth(depths::door + 1);
    catalog.define(Kind::dragon_jaw, mouth_part(spr_dragon_jaw, 3)).depth(depths::prop + 1);
    catalog.define(Kind::dragon_head, mouth_part(spr_dragon_head, -1))
        .look([](const Self& self, Painter& painter) {
            if (self[Var::open] != swinging) painter.sprite(spr_glow, self.position() + Point{-32, 24});
            draw_shadow(self, painter, turning_shadow);
            painter.draw(self);
        })
        .on_timer(spit,
                  [](Self& self) {
                      self.create(Kind::amanda_dead, {-72, 0});
                      self.create(9, Kind::drop2, mouth);
                      self.create(6, Kind::calcium, mouth);
                      self.create(10, Kind::gutsdrop, mouth);
                  })
        .on_timer(finish_opening, [](Self& self) { self.set_timer(drip, 1); })
        .on_timer(drip, [](Self& self) {
            // Re-arms itself before the roll, so a dry turn does not end the dripping.
            self.set_timer(drip, 3);
            if (self.world().one_in(2)) self.create(Kind::drop2, mouth);
        });

    catalog.define(Kind::dragon_trigger, marker()).on_touch(Kind::playerpar, [](Self& self, Instance&) {
        World& world = self.world();
        lock_player(world);
        world.play(snd_dragon);
        // The spit falls due at step 3 of 15, while the mouth is still turning.
        world.all(Kind::dragon_head).set(Var::open, opening).set_timer(finish_opening, 15).set_timer(spit, 3);
        world.all(Kind::dragon_jaw).set(Var::open, opening).set_timer(finish_opening, 15);
        self.destroy();
    });
}

}  // namespace mossbay
