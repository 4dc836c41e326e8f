#pragma once

// A scene form is the player for the length of one scripted moment. Its `kill` is the window for E.

#include "common/common.hpp"

namespace mossbay {

/// The values of `kill`.
inline constexpr int window_shut = 0;
inline constexpr int window_open = 1;
inline constexpr int second_window = 2;

/// The window starts shut, and opens when someone's `timers::scene_form_arm` runs out.
Behaviour armable();
/// The same, with the timer set at creation.
Behaviour arms_after(double steps = 20);
/// Prompts while `kill` has that value. E shuts the window, and then acts.
Behaviour on_stroke(const Prompt& prompt, const Action& stroke, int window = window_open);
/// At the end of the stroke's picture, shows the stance and opens the window again.
Behaviour reopens_after(Sprite stroke, Sprite ready, int window = window_open);
/// E kills, F spares, and either shuts the window on the other. The two icons stand at `x`.
Behaviour kill_or_spare(double x, const Action& kill, const Action& spare);
/// Like `offers`, for a figure that may face either way: the prompt changes sides when it is flipped.
Behaviour offers_either_way(const Prompt& prompt, const Condition& when, const Action& use);

/// A form change keeps the frame, which would cut into an animation that plays once.
Behaviour plays_from_start();
/// Each step: unflipped while the player is to its right, flipped otherwise.
Behaviour faces_player();
/// Whether the player is on the side that it faces.
bool player_is_ahead(const Self& self);
/// The sound loops while the sprite shows, and is stopped otherwise.
Behaviour loops_while(Sprite sprite, Sound sound);
/// A picture that plays once and is gone.
Behaviour flash(Sprite sprite);

/// Sets the figure sliding to a stop.
void slide(Instance& figure, double speed, double friction);
void play_either(World& world, Sound one, Sound other);
/// Actions for timers and animation ends.
Action shows(Sprite sprite);
Action becomes(Kind form);

}  // namespace mossbay
