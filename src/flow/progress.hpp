#pragma once

// How far the player has come, and the ways into and out of a game in progress.

#include <string>

#include "runtime/world.hpp"

namespace mossbay {

inline constexpr int act_count = 20;

void unlock_act(World& world, int act);
bool act_unlocked(const World& world, int act);
/// Takes the unlocked acts from the stored checkpoint, if there is a sound one.
void recall_unlocked_acts(Self& record);

/// The name of the snapshot that an act's card writes.
std::string chapter_snapshot(int act);

/// Drops the music and all that is carried from room to room, and goes to the menu.
void return_to_menu(World& world);

}  // namespace mossbay
