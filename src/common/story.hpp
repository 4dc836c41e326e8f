#pragma once

// The few things through which all the subsystems meet.

#include <initializer_list>
#include <string_view>

#include "runtime/world.hpp"

namespace mossbay {

/// The values of `viewdir`.
inline constexpr int facing_right = 0;
inline constexpr int facing_left = 180;

/// The current player form, or null in the moments that have none.
Instance* player(World& world);
const Instance* player(const World& world);
bool player_faces(const World& world, int viewdir);
void turn_player(World& world, int viewdir);
/// Sets the player's horizontal speed to 0.
void stop_player(World& world);
/// A form change with creation.
void change_player(World& world, Kind form);
bool touches_player(const Self& self);
/// The player's x is less, or greater, than the instance's.
bool player_is_left(const Self& self);
bool player_is_right(const Self& self);
bool player_hidden(const World& world);

/// An item is held while exactly one of its icons exists.
bool holds(const World& world, Kind icon);
/// How far before the father he holds the riot shield out.
inline constexpr double shield_reach = 18;

/// While a scene or a lock exists.
bool in_dialogue(const World& world);
/// While a scene is open, or the bars of one that is only watched frame the view. A bare lock is no scene.
bool in_scene(const World& world);
/// Freezes the player with a bare dialogue lock.
void lock_player(World& world);
/// Removes every lock, and ends every open scene.
void release_player(World& world);

void play_all(World& world, std::initializer_list<Sound> sounds);
/// Loops the sound while `wanted`, and silences it otherwise.
void loop_while(World& world, Sound sound, bool wanted);

/// Plays the clue's sting and lowers the crime scene's counter.
void count_clue(World& world);

/// The music stage, 1 to 4, of the killer's and the detective's acts, and of the father's.
void set_music_stage(World& world, int stage);
void set_dad_music_stage(World& world, int stage);

inline constexpr std::string_view checkpoint = "savegame";
void save_checkpoint(World& world);

}  // namespace mossbay
