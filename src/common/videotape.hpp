#pragma once

// The look of a worn tape, which the HUD, the title cards and the mini-games share.

#include "runtime/behaviour.hpp"

namespace mossbay {

/// Trait: in one step of so many, a tracking line crosses the picture.
Behaviour tracking_lines(Timer timer, int one_in);

/// Trait of a HUD: flickering scanlines and the odd tracking line. It takes timers 0 and 1.
Behaviour worn_tape();
void draw_scanlines(const Self& self, Painter& painter);

/// A place given from view 0's top left corner.
Point in_view(const Self& self, Point offset = {});

}  // namespace mossbay
