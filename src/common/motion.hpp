#pragma once

// The ways in which things set off, and in which drops, pieces and sparks fly.

#include <initializer_list>

#include "runtime/behaviour.hpp"

namespace mossbay {

Behaviour starts_moving(double hspeed);
/// Thrown upwards in any direction at a random speed below the limit, to fall under that gravity.
Behaviour tossed(double speed_limit, double gravity);
/// Thrown to the right and up to 4 pixels a step upwards.
Behaviour flung_right(double speed_limit, double gravity);
/// Its picture, drawn pointing right, points the way it flies; at rest it lies as it came down.
Behaviour turns_with_its_motion();

/// Sets a figure where a blow or a hold needs it. The rules have it there at once, but it is drawn stepping
/// there over the next few steps, so that nobody leaps into place.
void step_into_place(Instance& figure, double x);
/// Draws a figure that has just changed its picture, or been set lower or higher, `by` pixels off its place,
/// where it was drawn before, so that it steps or settles into place from there and does not leap.
void starts_off_by(Instance& figure, Point by);
inline void starts_off_by(Instance& figure, double across) { starts_off_by(figure, Point{across, 0}); }
/// Draws a figure `across` pixels aside from its place from now on, or at its place again for 0: one who
/// makes way for another on his spot. It steps there from where it is drawn.
void stand_aside(Instance& figure, double across);
/// Where one of those kinds comes within `reach` of it, on its floor, it is drawn `aside` pixels further off
/// from the nearest, making way, and steps back to its place once they have gone. Of the kinds in the last
/// list it makes way only for one who stands, so that one who walks up to it finds it where it is.
Behaviour makes_way_for(std::initializer_list<Kind> walkers, double reach, double aside,
                        std::initializer_list<Kind> where_they_stand = {});
/// Where a figure is drawn: at its place, or on its way there.
Point drawn_place(const Instance& figure);
/// Each step, a figure that is stepping into place is drawn a stride nearer to it, across and down.
Behaviour steps_into_place();

}  // namespace mossbay
