#pragma once

// What the props are put together from.

#include "common/common.hpp"

namespace mossbay {

// Looks.

/// The shadow of what stands free of the wall, and of what also has no gap beneath it.
inline constexpr Shadow standing_shadow{.offset = {-8, 2}};
inline constexpr Shadow floor_shadow{.offset = {-8, 0}};

/// Lies behind the room's veil.
Behaviour scenery(Sprite sprite, const Shadow& shadow);
/// Lies behind the other props, so that boards and locks can cover it.
Behaviour doorway(Sprite sprite, const Shadow& shadow = prop_shadow);
/// Trait: a light drawn over the thing, at the thing's own frame.
Behaviour shines(Sprite light, Point offset = {});
/// Trait: does not animate, and keeps a frame that another's creation has already given it.
Behaviour starts_still();
Behaviour animates_at(double speed);
/// A street lamp with two heads.
Behaviour twin_lantern();

// Conditions.

Condition is(Var variable, int value);
Condition showing(Sprite sprite);
Condition on_frame(int frame);
/// The oldest instance of the kind is on that frame.
Condition on_frame(Kind kind, int frame);
/// The player has the item.
Condition holding(Kind icon);
Condition approached_facing(int viewdir);
/// No instance of the kind is left in the room.
Condition gone(Kind kind);
/// No instance of the kind overlaps the thing.
Condition clear_of(Kind kind);
Condition both(const Condition& first, const Condition& second);
/// Whether any instance of the kind, not just the oldest, has that value.
bool any_has(const World& world, Kind kind, Var variable, int value);
/// Whether the player is lower in the room than the thing, or than any instance of the kind.
bool player_is_below(const Instance& thing);
bool player_is_below(const World& world, Kind kind);

// Use.

/// Trait: offered while the player overlaps the thing and the condition, if any, holds.
Behaviour usable(const Prompt& prompt, const Action& use);
Behaviour usable(const Prompt& prompt, const Condition& when, const Action& use);
/// The same for one player form alone.
Behaviour usable_by(Kind form, const Prompt& prompt, const Condition& when, const Action& use);
/// Trait: usable and highlighted under one condition.
Behaviour device(const Prompt& prompt, const Condition& when, const Action& use);
/// Trait: keeps a prompt object in being while the player overlaps the thing and the condition holds.
Behaviour keeps_prompt_object(Kind prompt, const Condition& when = {});
/// A switch that stays on only while the player, or the man he is not playing, stands on it.
/// Its `使用` is 1 free and 2 held.
Behaviour power_plate(const Condition& works, void (*power)(World&, bool on));
/// Shows the highlighted frame, or else the plain one.
void highlight(Self& self, bool lit);
/// Clears `使用` and shows the spent frame.
void spend(Self& self);

// Ways out.

inline constexpr Prompt enter_prompt = standard_prompt("进入");
inline constexpr Prompt leave_prompt = standard_prompt("离开");

Action onward(Sound sound);
Action back(Sound sound);
Action to(Room room, Sound sound);

// Sound.

/// Trait: loops the sound, and cuts it off as soon as the condition fails or the room is left.
Behaviour loops_only_while(Sound sound, const Condition& when);

}  // namespace mossbay
