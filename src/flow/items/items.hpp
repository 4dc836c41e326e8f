#pragma once

// An item is two kinds: the pickup that lies in the room, and the icon that exists while it is held.

#include "common/usable.hpp"

namespace mossbay {

/// A thing that lies in a room: plain on frame 0, and highlighted on frame 1 while the player is in range.
Behaviour lying(Sprite sprite, double range = 60, const Condition& when = {});

/// Taking it: the sound, the icon, the music stage if one is given, and the pickup is gone.
Action gives(Kind icon, Sound sound, int music_stage = 0);

/// Shows its picture, some 40 pixels square and laid out from its top left corner, in a slot of the HUD.
/// It is always shown unless a condition is given, but never in a scene, whose bars would cut it.
Behaviour item_icon(Sprite sprite, int slot, const Condition& shown = {});
/// Whether an icon with that condition is drawn now.
bool icon_shown(const Self& self, const Condition& shown);

}  // namespace mossbay
