#pragma once

// Prompts, and the things that offer them.

#include <string_view>

#include "runtime/behaviour.hpp"

namespace mossbay {

/// A cue at an offset from the player: a word centred in a bubble of its length, or an icon.
struct Prompt {
    Point at;
    std::string_view word;
    Sprite icon = Sprite::none;
};

constexpr Prompt standard_prompt(std::string_view word) { return {.at = {0, -48}, .word = word}; }
constexpr Prompt raised_prompt(std::string_view word) { return {.at = {0, -52}, .word = word}; }
constexpr Prompt prompt_at(Point at, std::string_view word) { return {.at = at, .word = word}; }
inline constexpr Prompt clue_prompt = standard_prompt("调查");

Prompt kill_prompt(Point at = {0, -52});
Prompt spare_prompt(Point at);
Prompt action_prompt(Point at = {-36, -16});
Prompt second_action_prompt(Point at);
Prompt mash_prompt(Point at = {-36, -16});

/// Beside the player; with no player form, not at all.
void draw_prompt(const World& world, Painter& painter, const Prompt& prompt);
/// At the prompt's offset from any place.
void draw_prompt(Point from, Painter& painter, const Prompt& prompt);

/// Trait: shows the prompt while the condition holds, and then E acts. One condition serves both.
/// A dying player is offered nothing, or he could leave his death behind through a door.
Behaviour offers(const Prompt& prompt, const Condition& when, const Action& use);

/// The frames of a usable thing's sprite.
inline constexpr int plain_frame = 0;
inline constexpr int highlighted_frame = 1;
inline constexpr int spent_frame = 2;

/// Trait: starts plain; while the condition (if any) holds, it is highlighted when the player is in range.
Behaviour highlights(const Condition& when = {}, double range = 60);

/// A detail of a crime scene that the detective examines once. Most count towards the scene's clues.
Behaviour clue_spot(Sprite sprite, Kind monologue, bool counts = true);

}  // namespace mossbay
