#pragma once

// The ways in which things set off, and in which drops, pieces and sparks fly.

#include "runtime/behaviour.hpp"

namespace mossbay {

Behaviour starts_moving(double hspeed);
/// Thrown upwards in any direction at a random speed below the limit, to fall under that gravity.
Behaviour tossed(double speed_limit, double gravity);
/// Thrown to the right and up to 4 pixels a step upwards.
Behaviour flung_right(double speed_limit, double gravity);
/// Its picture, drawn pointing right, points the way it flies; at rest it lies as it came down.
Behaviour turns_with_its_motion();

}  // namespace mossbay
