/*
 * Registers props that mostly just stand in a room. A constant table supplies kind, sprite, shadow
 * and number of looks, and one loop turns its rows into catalog entries. Kinds that need a set
 * frame, a turned picture or a handler are registered singly after the loop. Where a prop can lie
 * before or behind the player, a step handler compares positions and rewrites its depth.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

/// A thing that only stands there. With several looks, each instance takes one at random.
struct Furnishing {
    Kind kind;
    Sprite sprite;
    Shadow shadow;
    // Rows that leave this out get 1, which the loop reads as no random choice.
    int looks = 1;
};

constexpr Shadow floor_shadow_unless_infrared{.offset = {-8, 0}, .optional = true};

// The last number in a row is the count of looks: box has 8, so its instances start on one of 8
// frames, while desk names none and keeps the default of 1. The count goes to
// starts_on_random_frame unchecked, so it has to agree with the sprite.
constexpr Furnishing furnishings[] = {
    {Kind::beam2, spr_beam2, {.offset = {-12, 0}}},
    {Kind::beams, spr_beams, {.offset = {0, 2}}},
    {Kind::birch_snow, spr_birch_snow, {.offset = {-16, 2}, .optional = true}},
    {Kind::box, spr_box, floor_shadow, 8},
    {Kind::bush_still, spr_bush, {.optional = true}, 10},
    {Kind::catwalk2, spr_catwalk2, {.offset = {0, 8}}},
    {Kind::clueboard, spr_clueboard, prop_shadow, 6},
    {Kind::couch, spr_couch, standing_shadow, 8},
    {Kind::crate, spr_crate, floor_shadow_unless_infrared, 8},
    {Kind::cross_deco, spr_cross_deco, {.offset = {-2, 1}}, 12},
    {Kind::desk, spr_desk, floor_shadow_unless_infrared},
    {Kind::desk_lamp, spr_desk_lamp, {.offset = {-4, 0}}, 8},
    {Kind::food, spr_food, wall_shadow, 8},
    {Kind::holefloor, spr_holefloor, {.offset = {-4, 4}}},
    {Kind::jailcounter, spr_jailcounter, {.offset = {0, -2}}},
    {Kind::ladder2, spr_ladder2, prop_shadow},
    {Kind::overgrow, spr_overgrow, wall_shadow, 4},
    {Kind::photo, spr_photo, wall_shadow, 12},
    {Kind::pillar2, spr_pillar, {.offset = {-16, 0}}},
    {Kind::planet, spr_planet, {.offset = {-2, -2}}, 12},
    {Kind::screen, spr_screen, {.offset = {0, -8}}},
    {Kind::shield, spr_museum_shield, {.offset = {-4, 2}}},
    {Kind::trashcan, spr_trashcan, standing_shadow, 4},
    {Kind::truck_random, spr_truck_random, standing_shadow, 3},
};

// Pins the starting frame, for kinds that share a many-framed sprite but must look the same in
// every instance.
Behaviour one_look(Sprite sprite, int frame, const Shadow& shadow) {
    return scenery(sprite, shadow).with(starts_on_frame(frame));
}

/// The sewer's walkway: in front of a player who is up on it, behind one who is below.
void define_walkway(Catalog& catalog) {
    // Larger depths lie further back, so this value puts the walkway behind a player who is below
    // it.
    static constexpr int behind = 2;
    // The test runs on every step because the player can change level at any time, and the depth
    // must follow in both directions.
    catalog.define(Kind::rail, prop(spr_rail, wall_shadow)).on_step([](Self& self) {
        self.depth = player_is_below(self) ? behind : depths::in_front;
    });
    // Asks about the rail, not about its own position, so that both parts of the walkway change
    // sides by the same test.
    catalog.define(Kind::control, prop(spr_control, standing_shadow)).on_step([](Self& self) {
        self.depth = player_is_below(self.world(), Kind::rail) ? behind : depths::in_front;
    });
}

}  // namespace

void define_furnishings(Catalog& catalog) {
    for (const Furnishing& thing : furnishings) {
        // Must stay a reference: with() has to change the entry held by the catalog, and on a copy
        // the random looks would be lost.
        Behaviour& behaviour = catalog.define(thing.kind, scenery(thing.sprite, thing.shadow));
        if (thing.looks > 1) behaviour.with(starts_on_random_frame(thing.looks));
    }

    // Shares its sprite with couch, which picks among 8 looks, but stays on look 1.
    catalog.define(Kind::couch2, one_look(spr_couch, 1, standing_shadow));
    catalog.define(Kind::bin2, one_look(spr_bin, plain_frame, floor_shadow));
    catalog.define(Kind::elecdoor_out, one_look(spr_elecdoor, 0, prop_shadow));
    // Each frame is another game's cabinet.
    catalog.define(Kind::arcade1, one_look(spr_arcade_cabinet, 0, standing_shadow));
    // The frame is the number in the kind's name less one, so arcade3 shows frame 2 and arcade6
    // frame 5.
    catalog.define(Kind::arcade3, one_look(spr_arcade_cabinet, 2, standing_shadow));
    catalog.define(Kind::arcade4, one_look(spr_arcade_cabinet, 3, standing_shadow));
    catalog.define(Kind::arcade5, one_look(spr_arcade_cabinet, 4, standing_shadow));
    catalog.define(Kind::arcade6, one_look(spr_arcade_cabinet, 5, standing_shadow));

    // The same sprite as jailwindow, which is registered among the lights with a glow; here it
    // goes without.
    catalog.define(Kind::jailwindow2, plain(spr_jailwindow, depths::scenery));
    catalog.define(Kind::plank2, scenery(spr_plank, {.offset = {-2, 0}, .turns = true}))
        .on_create([](Self& self) { self.angle = 45; });

    // In front of the player, until he has once been below them.
    catalog.define(Kind::flowers, prop(spr_flowers, wall_shadow))
        .depth(depths::in_front)
        .with(starts_on_random_frame(4))
        .on_step([](Self& self) {
            // There is no else branch, unlike the rail: once the depth has been lowered behind the
            // player, nothing here brings the flowers to the front again.
            if (player_is_below(self)) self.depth = depths::veil + 1;
        });

    // The funhouse's giant bear.
    catalog.define(Kind::bear, scenery(spr_bear, standing_shadow)).on_create([](Self& self) {
        // Frame 1 is the lit picture of the bulbs. They start still and dark, so creating the bear
        // is what lights them. The flickering lamp_line2 is a separate kind and is not touched.
        self.world().all(Kind::lamp_line).hold(1);
    });

    define_walkway(catalog);
}

}  // namespace mossbay
