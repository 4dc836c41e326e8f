/*
 * Passes one order on to the living members of a list of instances. Each method walks the list
 * through the group's iterator, which checks for life as it advances, so a member destroyed by the
 * effects of an earlier one is left out. All but `destroy` return the group itself, so that orders
 * can be chained. They are const because the list stays as it was, though the instances it points
 * to change.
 */
#include "runtime/group.hpp"

#include <utility>

namespace mossbay {

Group::Group(std::vector<Instance*> members) : members_(std::move(members)) {}

const Group& Group::set(Var variable, int value) const {
    for (Instance& member : *this) member[variable] = value;
    return *this;
}

const Group& Group::add(Var variable, int amount) const {
    // A variable not yet written counts from 0.
    for (Instance& member : *this) member[variable] += amount;
    return *this;
}

const Group& Group::set_timer(Timer timer, double steps) const {
    for (Instance& member : *this) member.set_timer(timer, steps);
    return *this;
}

const Group& Group::show(Sprite sprite) const {
    for (Instance& member : *this) member.show(sprite);
    return *this;
}

const Group& Group::show_from_start(Sprite sprite) const {
    for (Instance& member : *this) member.show_from_start(sprite);
    return *this;
}

const Group& Group::hold(double frame) const {
    for (Instance& member : *this) member.hold(frame);
    return *this;
}

const Group& Group::set_frame(double frame) const {
    // Only the frame changes: the animation runs on at its own speed, whereas `hold` stops it.
    for (Instance& member : *this) member.frame = frame;
    return *this;
}

const Group& Group::set_hspeed(double speed) const {
    for (Instance& member : *this) member.hspeed = speed;
    return *this;
}

const Group& Group::set_vspeed(double speed) const {
    for (Instance& member : *this) member.vspeed = speed;
    return *this;
}

const Group& Group::set_alpha(double alpha) const {
    for (Instance& member : *this) member.alpha = alpha;
    return *this;
}

const Group& Group::set_flipped(bool flipped) const {
    for (Instance& member : *this) member.flipped = flipped;
    return *this;
}

const Group& Group::set_solid(bool solid) const {
    for (Instance& member : *this) member.solid = solid;
    return *this;
}

const Group& Group::create(Kind made, Point offset) const {
    // The new instances do not join the list, so a group that creates its own kind still comes to
    // an end.
    for (Instance& member : *this) member.create(made, offset);
    return *this;
}

const Group& Group::create(int number, Kind made, Point offset) const {
    for (Instance& member : *this) member.create(number, made, offset);
    return *this;
}

const Group& Group::become(Kind form) const {
    for (Instance& member : *this) member.become(form);
    return *this;
}

const Group& Group::become_without_creation(Kind form) const {
    for (Instance& member : *this) member.become_without_creation(form);
    return *this;
}

void Group::destroy() const {
    for (Instance& member : *this) member.destroy();
}

}  // namespace mossbay
