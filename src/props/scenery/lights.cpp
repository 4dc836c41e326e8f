/*
 * Registers lamps, lit windows and screens, fairground bulbs and club lights. Most are an ordinary
 * prop with a light sprite added through shines, placed by an offset from the prop. The bulbs and
 * club lights change by timers that live on the instance, so each one runs its own cycle. The four
 * helper functions share nothing but the catalog and can run in any order.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

// Ceiling lamps and street lamps differ in shadow by two pixels of height, hence two constants.
constexpr Shadow lamp_shadow{.offset = {-16, 0}};
constexpr Shadow lamppost_shadow{.offset = {-16, 2}};

/// Shows its next frame on every beat of the club's music.
Behaviour on_the_beat() {
    static constexpr Timer beat{0};
    return starts_on_frame(0).with(every(beat, 14, [](Self& self) {
        // The frame count is read from the current sprite, so the same behaviour serves sprites of
        // different lengths. With 4 frames, frame 2 leads to 3, and at frame 3 the test 4 >= 4
        // sends it back to 0.
        const bool last = self.frame + 1 >= self.world().assets().sprite(self.sprite).frames;
        self.hold(last ? 0 : self.frame + 1);
    }));
}

void define_lamps(Catalog& catalog) {
    // Three that hang from the ceiling and two street lamps, each with its cone.
    catalog.define(Kind::lamp, scenery(spr_lamp, lamp_shadow)).with(shines(spr_lamp_light));
    catalog.define(Kind::lamplong, scenery(spr_lamplong, lamp_shadow)).with(shines(spr_lamplong_light));
    catalog.define(Kind::longlamp, scenery(spr_longlamp, lamp_shadow))
        .with(shines(spr_longlamp_light, {64, 0}));
    catalog.define(Kind::lamp3, scenery(spr_lamp3, lamppost_shadow)).with(shines(spr_lamp3_light));
    catalog.define(Kind::lamp4, scenery(spr_lamp4, lamppost_shadow)).with(shines(spr_lamp4_light));

    // The same lantern also streams past as lantern_move, so a change to twin_lantern shows in
    // both.
    catalog.define(Kind::lantern, twin_lantern());
    // A standard lamp.
    catalog.define(Kind::lamp2_on, scenery(spr_lamp2, standing_shadow))
        .with(starts_on_random_frame(8))
        .with(shines(spr_glow, {12, 12}));
    // Unlike the lamps above, this one creates its light as an instance of its own, which lets the
    // light lie at the haze depth while the lamp keeps that of a prop.
    catalog.define(Kind::wall_lamp, scenery(spr_wall_lamp, prop_shadow)).on_create([](Self& self) {
        self.create(Kind::lamplight);
    });
    catalog.define(Kind::lamplight, plain(spr_wall_lamp_light, depths::haze));
}

/// The fairground's strings of bulbs: frame 0 dark, frame 1 lit.
void define_lamp_lines(Catalog& catalog) {
    // Has no timer: it stays on its frame until something else holds it on another, as the
    // funhouse bear does.
    catalog.define(Kind::lamp_line, plain(spr_lamp_line, depths::door + 2)).with(starts_still());

    // Two timer slots, one for each half of the flicker. Being static, they can be named inside
    // the handlers without a capture.
    static constexpr Timer flicker_on{0};
    static constexpr Timer flicker_off{1};
    // Serves both as the creation handler and as the end of a flash, which closes the loop: dark
    // for a random time up to 200 steps, lit for 3, then dark again with a fresh draw. A draw of
    // 120 gives 120 steps of dark before the next flash. The random start also keeps neighbouring
    // strings from flashing together.
    const auto go_dark = [](Self& self) {
        self.hold(0);
        self.set_timer(flicker_on, self.world().random(200));
    };
    catalog.define(Kind::lamp_line2, prop(spr_lamp_line, standing_shadow))
        .depth(depths::door + 2)
        .on_create(go_dark)
        .on_timer(flicker_on,
                  [](Self& self) {
                      self.hold(1);
                      // Hands over to go_dark after 3 steps; without this the bulbs would stay lit
                      // after their first flash.
                      self.set_timer(flicker_off, 3);
                  })
        .on_timer(flicker_off, go_dark);
}

void define_lit_things(Catalog& catalog) {
    catalog.define(Kind::windowon, plain(spr_windowon, depths::scenery)).with(shines(spr_glow, {32, 40}));
    catalog.define(Kind::jailwindow, plain(spr_jailwindow, depths::scenery)).with(shines(spr_glow, {32, 24}));
    // Two separate lights, one to each side, both 24 pixels above the car's origin.
    catalog.define(Kind::copcar, scenery(spr_copcar, standing_shadow))
        .depth(depths::door + 2)
        .with(shines(spr_car_light_right, {2, -24}))
        .with(shines(spr_car_light_left, {-12, -24}));
    catalog.define(Kind::tv, prop(spr_tv, {.offset = {8, 2}})).with(shines(spr_screen_light, {-16, 0}));
    // Draws itself by hand to fix the order: the light lies lowest, then the shadow, then the
    // screen over both. The light is given the screen's frame, so the two change together.
    catalog.define(Kind::screen2, plain(spr_screen2, depths::scenery))
        .look([](const Self& self, Painter& painter) {
            painter.sprite(spr_screen_light, self.position(), self.frame);
            draw_shadow(self, painter, {.offset = {0, -8}});
            painter.draw(self);
        });
}

void define_club_lights(Catalog& catalog) {
    catalog.define(Kind::lasers1, plain(spr_lasers1, depths::haze)).with(on_the_beat());
    catalog.define(Kind::lasers2, plain(spr_lasers2, depths::haze)).with(on_the_beat());
    // Built as a doorway, unlike the lasers, but stepped by the same 14-step beat.
    catalog.define(Kind::lights, doorway(spr_club_lights, {.offset = {0, -8}})).with(on_the_beat());
    // A neon wave on the wall.
    catalog.define(Kind::clubwave, plain(spr_clubwave, depths::door + 2)).with(animates_at(0.4));
    // Half the speed of clubwave, so one pass of the wave takes twice as long.
    catalog.define(Kind::clubwave_slow, plain(spr_clubwave, depths::door + 2)).with(animates_at(0.2));
}

}  // namespace

void define_lights(Catalog& catalog) {
    define_lamps(catalog);
    define_lamp_lines(catalog);
    define_lit_things(catalog);
    define_club_lights(catalog);
}

}  // namespace mossbay
