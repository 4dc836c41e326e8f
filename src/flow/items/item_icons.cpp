// The HUD's row of things held.

#include "common/common.hpp"
#include "common/videotape.hpp"
#include "flow/flow.hpp"
#include "flow/items/items.hpp"

namespace mossbay {
namespace {

struct Icon {
    Kind kind;
    Sprite sprite;
    // Counted from 0 at the left. Things that can be held together need different slots, as icons
    // of one slot are drawn at the same place.
    int slot = 0;
};

/// These are used in the room where they are found, and end with it.
constexpr Icon room_bound[] = {
    {Kind::hammer_ui, spr_hammer_ui}, {Kind::piers_ui, spr_pliers_ui},      {Kind::mace_ui, spr_mace_ui},
    {Kind::keys_ui, spr_keys_ui},     {Kind::trap_ui, spr_trap_ui},         {Kind::brick_ui, spr_brick_ui},
    {Kind::camera_ui, spr_camera_ui}, {Kind::crucifix_ui, spr_crucifix_ui}, {Kind::keys2_ui, spr_keys_ui, 1},
    {Kind::cuffs_ui, spr_cuffs_ui},   {Kind::keycard_ui, spr_keycard_ui},   {Kind::pipe_ui, spr_pipe_ui},
    {Kind::ext_ui, spr_ext_ui},
};

// These survive a change of room. The body parts have slots 0 to 5, so that all six can show side
// by side.
constexpr Icon carried[] = {
    {Kind::knife_ui, spr_knife_ui},
    {Kind::shield_ui, spr_shield_ui},
    {Kind::lockpick_ui, spr_lockpick_ui},
    {Kind::cknife_ui, spr_cknife_ui},
    {Kind::goggles_ui, spr_goggles_ui, 1},
    {Kind::grenade_ui, spr_grenade_ui, 2},
    {Kind::clawhammer_ui, spr_clawhammer_ui, 2},
    {Kind::cutter_ui, spr_cutter_ui},
    {Kind::head_ui, spr_head_ui},
    {Kind::torso_ui, spr_torso_ui, 1},
    {Kind::arm1_ui, spr_arm1_ui, 2},
    {Kind::arm2_ui, spr_arm2_ui, 3},
    {Kind::leg1_ui, spr_leg1_ui, 4},
    {Kind::leg2_ui, spr_leg2_ui, 5},
};

}  // namespace

// The ammunition counters ask this too, so that the number goes with its picture. An empty
// condition counts as shown and is never called.
bool icon_shown(const Self& self, const Condition& shown) {
    return !in_scene(self.world()) && (!shown || shown(self));
}

Behaviour item_icon(Sprite sprite, int slot, const Condition& shown) {
    return Behaviour().sprite(sprite).depth(depths::icon).look([=](const Self& self, Painter& painter) {
        if (!icon_shown(self, shown)) return;
        // Slot 2 starts at 16 + 46 * 2 = 108 from the left of the view. The plate is drawn first,
        // so that the picture lies on it.
        const Point corner = in_view(self, {16.0 + 46 * slot, 16});
        painter.sprite(spr_icon_plate, corner);
        painter.sprite(sprite, corner);
    });
}

void define_item_icons(Catalog& catalog) {
    for (const Icon& icon : room_bound) catalog.define(icon.kind, item_icon(icon.sprite, icon.slot));
    for (const Icon& icon : carried) catalog.define(icon.kind, item_icon(icon.sprite, icon.slot)).survives();

    // Defined apart from the table for its room start: the drill is carried on, and sets music
    // stage 2 again there, as taking it did.
    catalog.define(Kind::drill_ui, item_icon(spr_drill_ui, 0)).survives().on_room_start([](Self& self) {
        set_music_stage(self.world(), 2);
    });
}

}  // namespace mossbay
