// The things that are simply picked up.

#include "common/common.hpp"
#include "flow/flow.hpp"
#include "flow/items/items.hpp"

namespace mossbay {
namespace {

// One pickup, with defaults for the trailing fields. A row that needs its own range must also
// spell out the sound and the stage, as the lockpick does with 0 and 30.
struct Pickup {
    Kind kind;
    Sprite sprite;
    Prompt prompt;
    Kind icon;
    Sound sound = snd_item_ui;
    int music_stage = 0;
    // Only the distance for the highlight; taking the thing still needs touches_player.
    double range = 60;
};

/// A weapon in hand raises the music to this stage.
constexpr int armed = 2;

// Both rows of keys use the same sprite but give different icons, in slots 0 and 1, so that one
// does not cover the other.
constexpr Pickup pickups[] = {
    {Kind::hammer, spr_hammer, raised_prompt("锤子"), Kind::hammer_ui, snd_hammer_ui, armed},
    {Kind::pliers, spr_pliers, prompt_at({64, 0}, "钳子"), Kind::piers_ui, snd_item_ui, armed},
    {Kind::mace, spr_mace, raised_prompt("刺锤"), Kind::mace_ui, snd_hammer_ui, armed},
    {Kind::keys, spr_keys, raised_prompt("钥匙"), Kind::keys_ui},
    {Kind::trap, spr_trap, raised_prompt("捕兽夹"), Kind::trap_ui, snd_trap, armed},
    {Kind::brick2, spr_brick2, raised_prompt("砖块"), Kind::brick_ui},
    {Kind::lockpick, spr_lockpick, raised_prompt("撬锁器"), Kind::lockpick_ui, snd_item_ui, 0, 30},
    {Kind::keys2, spr_keys, raised_prompt("钥匙"), Kind::keys2_ui, snd_item_ui, 0, 100},
    {Kind::cuffs, spr_cuffs, raised_prompt("手铐"), Kind::cuffs_ui, snd_cuffs_ui},
    {Kind::ext, spr_ext, raised_prompt("灭火器"), Kind::ext_ui, snd_item_ui, armed},
    {Kind::drill, spr_drill, raised_prompt("电钻"), Kind::drill_ui, snd_item_ui, armed},
    {Kind::cutter, spr_cutter, raised_prompt("开箱刀"), Kind::cutter_ui, snd_knife_ui},
    // The costume for the reporter on the cross.
    {Kind::torso, spr_torso, prompt_at({0, -42}, "躯干"), Kind::torso_ui},
    {Kind::arm1, spr_arm1, prompt_at({0, -32}, "左臂"), Kind::arm1_ui},
    {Kind::arm2, spr_arm2, prompt_at({0, -42}, "右臂"), Kind::arm2_ui},
    {Kind::leg1, spr_leg1, prompt_at({0, -42}, "左腿"), Kind::leg1_ui},
    {Kind::leg2, spr_leg2, prompt_at({0, -32}, "右腿"), Kind::leg2_ui},
};

Behaviour pickup(const Pickup& row) {
    return lying(row.sprite, row.range)
        .with(offers(row.prompt, touches_player, gives(row.icon, row.sound, row.music_stage)));
}

}  // namespace

// The depth is only a default: locker_item and define_keycard set their own on the result.
Behaviour lying(Sprite sprite, double range, const Condition& when) {
    return prop(sprite, wall_shadow).depth(depths::pickup).with(highlights(when, range));
}

// Builds the action and does nothing yet. It captures copies, since the parameters are gone by the
// time the item is taken.
Action gives(Kind icon, Sound sound, int music_stage) {
    return [=](Self& self) {
        World& world = self.world();
        world.play(sound);
        world.create(icon);
        if (music_stage != 0) set_music_stage(world, music_stage);
        // The pickup goes last. A caller with more to do does it before running this action, as
        // the keycard does with its witnesses.
        self.destroy();
    };
}

void define_pickups(Catalog& catalog) {
    for (const Pickup& row : pickups) catalog.define(row.kind, pickup(row));

    // Kept out of the table because it has a look of its own. With the default stage of 0 it
    // leaves the music alone, unlike the hammer in the table.
    const Pickup clawhammer{Kind::clawhammer, spr_clawhammer, prompt_at({-16, -48}, "锤子"),
                            Kind::clawhammer_ui};
    catalog.define(clawhammer.kind, pickup(clawhammer)).look(unshadowed);

    // These only look like pickups: a second mace on its museum mount, and rubble in two shapes.
    catalog.define(Kind::mace2, prop(spr_mace2, wall_shadow));
    catalog.define(Kind::brick, starts_on_random_frame(2)).sprite(spr_brick).depth(depths::scenery);
}

}  // namespace mossbay
