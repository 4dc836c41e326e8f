/*
 * Keeps one flag for each act on the chapter_select instances, and clears up when a game is left
 * for the menu. An act's card sets its flag through unlock_act, and the menu asks act_unlocked
 * before it loads a checkpoint.
 */
#include "flow/progress.hpp"

#include "common/common.hpp"

namespace mossbay {
namespace {

// flag_of counts on from stage1, so the stage variables must stay in one unbroken run.
static_assert(index_of(Var::stage20) - index_of(Var::stage1) == act_count - 1);

// Act 1 gives stage1 and act 20 gives stage20, so the act must lie between 1 and act_count.
Var flag_of(int act) { return static_cast<Var>(static_cast<int>(Var::stage1) + act - 1); }

}  // namespace

void unlock_act(World& world, int act) { world.all(Kind::chapter_select).set(flag_of(act), 1); }

bool act_unlocked(const World& world, int act) { return world.has(Kind::chapter_select, flag_of(act), 1); }

void recall_unlocked_acts(Self& record) {
    const std::optional<InstanceState> stored = record.world().peek(checkpoint, Kind::chapter_select);
    if (!stored) return;
    // Zeros are copied too: an act unlocked on the record but not in the checkpoint ends up
    // locked.
    for (int act = 1; act <= act_count; ++act) record[flag_of(act)] = (*stored)[flag_of(act)];
}

std::string chapter_snapshot(int act) { return std::string(checkpoint) + std::to_string(act); }

void return_to_menu(World& world) {
    world.destroy({Kind::msc_vice_holder, Kind::stage_music, Kind::stage_music_dad, Kind::msc_chase_holder,
                   Kind::msc_games_holder, Kind::rural_ambiance});
    world.destroy({Kind::shotgun_ui, Kind::shells_ui, Kind::knife_ui, Kind::shield_ui, Kind::lockpick_ui,
                   Kind::cknife_ui, Kind::grenade_ui, Kind::goggles_ui, Kind::clawhammer_ui, Kind::drill_ui,
                   Kind::head_ui, Kind::torso_ui, Kind::arm1_ui, Kind::arm2_ui, Kind::leg1_ui, Kind::leg2_ui,
                   Kind::bow_ui, Kind::bolts_ui, Kind::cutter_ui});
    // Left over, these would rearrange a room of the next game.
    world.destroy({Kind::switcher, Kind::divir_change, Kind::pong_changes, Kind::gungame});
    // Some loops have no holder to stop them, like the party on the train.
    for (const auto& [sound, info] : world.assets().sounds) world.stop(sound);
    world.go_to(rm_menu);
}

}  // namespace mossbay
