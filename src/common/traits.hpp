#pragma once

// What most kinds start from, and small traits to add with Behaviour::with.

#include "common/depths.hpp"
#include "common/looks.hpp"

namespace mossbay {

/// A person or a dog.
Behaviour figure(Sprite sprite, const Shadow& shadow = figure_shadow);
/// A figure that is a child of `playerpar`.
Behaviour player_form(Sprite sprite, const Shadow& shadow = figure_shadow);
/// A thing at the depth of those that draw prompts.
Behaviour prop(Sprite sprite, const Shadow& shadow = prop_shadow);
/// Drawn with no shadow.
Behaviour plain(Sprite sprite, int depth = depths::figure);
/// An unseen place in the room. A room's `size` replaces its box.
Behaviour marker(Box box = {0, 0, 16, 16});

Behaviour starts_with(Var variable, int value);
Behaviour starts_facing_left();
/// Held, not animated.
Behaviour starts_on_frame(int frame);
Behaviour starts_on_random_frame(int frames);
/// At alpha 0.
Behaviour starts_unseen();
/// Loses so much alpha in each step, and is removed once that is below 0.
Behaviour fades_away(double rate);
/// Sets the timer at creation, and says what it does.
Behaviour after(Timer timer, double steps, const Action& action);
/// The same, again and again. The first comes after `steps` too.
Behaviour every(Timer timer, double steps, const Action& action);

/// Each step, turns to the side it is moving to.
Behaviour faces_its_motion();
/// When that sprite's animation ends, stays on the frame.
Behaviour stays_on(Sprite sprite, int frame);
/// When that sprite's animation ends.
Behaviour at_end_of(Sprite sprite, const Action& action);
/// In each step in which that sprite is at that frame.
Behaviour at_frame(Sprite sprite, int frame, const Action& action);
Behaviour sounds_at(Sprite sprite, int frame, Sound sound);
/// On the two heel strikes of a walk.
Behaviour footsteps(Sprite walk, Sound sound);
/// At the end of each step, moves to an offset from view 0's corner.
Behaviour pinned_to_view(Point offset = {});

/// Starts the sound again whenever it is not playing.
Behaviour loops(Sound sound);
/// The same while the condition, if any, holds; and stops it when the room is left.
Behaviour loops_in_room(Sound sound, const Condition& when = {});

/// Opens the scene once (`dia`), when someone of that kind, or else the player, comes within range.
Behaviour opens_within(double range, Kind scene);
Behaviour opens_within(double range, Kind scene, Kind visitor);
Behaviour checkpoint_at_room_start();
Behaviour fade_in_at_room_start();

/// The commonest actions.
void vanish(Self& self);
void to_next_room(Self& self);
/// Creates one at (0, 0): a scene, a fade, a cut.
Action creates(Kind kind);
Action stops(Sound sound);
/// Moves by the offset unless something solid is there.
Action nudges(Point offset);

}  // namespace mossbay
