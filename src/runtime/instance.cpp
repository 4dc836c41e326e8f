/*
 * Carries out what rules ask of a single instance: its motion, picture, timers and collisions.
 * Creation, destruction and form changes are handed to the world, which also supplies the catalog,
 * the assets and the other instances. Collision questions rest on `box`, worked out afresh from
 * position and flip at each call, so they see a move as soon as x or y is written. `settle` and
 * `bounce_off` change the position directly, without asking whether the new place is free.
 */
#include "runtime/instance.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/world.hpp"

namespace mossbay {

int& Instance::operator[](Var variable) {
    // All at once, so that a reference to one variable survives the writing of another.
    if (variables.empty()) variables.resize(world_->catalog().variable_names().size());
    return variables.at(index_of(variable));
}

bool Instance::is(Kind ancestor) const { return world_->catalog().descends(kind, ancestor); }

Instance& Instance::create(Kind made, Point offset) { return world_->create(made, position() + offset); }

void Instance::create(int number, Kind made, Point offset) {
    for (int i = 0; i < number; ++i) create(made, offset);
}

void Instance::destroy() { world_->remove(*this); }

void Instance::become(Kind form) { world_->change_form(*this, form, true); }

void Instance::become_without_creation(Kind form) { world_->change_form(*this, form, false); }

void Instance::set_timer(Timer timer, double steps) {
    // 0 means not running, so a delay that rounds to 0 is raised to 1: 0.2 gives 1, and 2.5 gives
    // 3.
    timers.at(index_of(timer)) = std::max(1, static_cast<int>(std::lround(steps)));
}

void Instance::cancel(Timer timer) { timers.at(index_of(timer)) = 0; }

void Instance::show(Sprite shown) {
    sprite = shown;
    frame_speed = 1;
    const int frames = world_->assets().sprite(shown).frames;
    // Frame 7 carried over to a sprite of 3 frames becomes 1. With no frames there is nothing to
    // divide by, and the frame stays.
    if (frames > 0 && frame >= frames) frame = std::fmod(frame, frames);
}

void Instance::show_from_start(Sprite shown) {
    frame = 0;
    show(shown);
}

void Instance::hold(double held_frame) {
    frame = held_frame;
    frame_speed = 0;
}

Box Instance::picture() const {
    if (sprite == Sprite::none) return box();
    const Box bounds = world_->assets().sprite(sprite).bounds();
    return (flipped ? bounds.mirrored() : bounds).moved(position());
}

void Instance::jump_to(Point place) {
    x = place.x;
    y = place.y;
}

void Instance::move(double towards, double pace) {
    const Point velocity = heading(towards, pace);
    hspeed = velocity.x;
    vspeed = velocity.y;
}

void Instance::halt() { hspeed = vspeed = gravity = 0; }

double Instance::speed() const { return std::sqrt(hspeed * hspeed + vspeed * vspeed); }

double Instance::direction() const { return direction_of({hspeed, vspeed}); }

void Instance::settle(double reach) {
    const Box own = box();
    Box probe = own;
    // An overlap has to exceed the tolerance, so twice that is added: with the bottom at 100 and a
    // reach of 4, ground at exactly 104 is still found.
    probe.bottom += reach + 2 * tolerance;
    double shift = std::numeric_limits<double>::infinity();
    for (const Instance* other : world_->population_.everyone()) {
        if (!other->solid || !other->alive_ || other == this) continue;
        const Box ground = other->box();
        if (ground.empty() || !probe.overlaps(ground)) continue;
        // The shift is negative for ground that it has sunk into and positive for ground below;
        // the shorter way wins.
        if (std::abs(ground.top - own.bottom) < std::abs(shift)) shift = ground.top - own.bottom;
    }
    // With no ground in reach, it drops by the whole `reach`.
    y += std::isfinite(shift) ? shift : reach;
}

void Instance::bounce_off(const Instance& other) {
    const Box own = box();
    const Box wall = other.box();
    // The side that it came from is told by where both were a step ago.
    const Box before = own.moved({other.hspeed - hspeed, other.vspeed - vspeed});
    const double from_left = wall.left - before.right;
    const double from_right = before.left - wall.right;
    const double from_above = wall.top - before.bottom;
    const double from_below = before.top - wall.bottom;
    // The axis with the wider gap a step ago is the one they met along; a tie counts as sideways.
    // Say its right edge went from 98 to 103 at speed 5, level with a still wall whose left is
    // 100: the gap was 2, so x falls by 3 and hspeed becomes -5.
    if (std::max(from_left, from_right) >= std::max(from_above, from_below)) {
        const bool left = from_left >= from_right;
        x += left ? wall.left - own.right : wall.right - own.left;
        hspeed = left ? -std::abs(hspeed) : std::abs(hspeed);
    } else {
        const bool over = from_above >= from_below;
        y += over ? wall.top - own.bottom : wall.bottom - own.top;
        vspeed = over ? -std::abs(vspeed) : std::abs(vspeed);
    }
}

void Instance::wrap_around() {
    const Box own = picture();
    const double lap = world_->room_width() + own.width();
    // The speed is tested too, so that one still entering from outside is not sent back across. In
    // a room 500 wide, a picture 20 wide whose right edge reaches 0 moves by 520, to just beyond
    // the right side.
    if (!above(own.right, 0) && hspeed < 0) x += lap;
    if (!below(own.left, world_->room_width()) && hspeed > 0) x -= lap;
}

Box Instance::box() const {
    Box own = area;
    // The first box that is not empty counts: the room's, then the kind's, then the sprite's.
    // Mirroring is about the origin, so it has to come before the move.
    if (own.empty()) own = world_->catalog().rules(kind).box;
    if (own.empty()) own = world_->assets().sprite(sprite).box;
    return (flipped ? own.mirrored() : own).moved(position());
}

bool Instance::touches(const Instance& other, Point offset) const {
    if (&other == this || !other.alive_) return false;
    const Box own = box().moved(offset);
    const Box theirs = other.box();
    // A box without width could still pass `overlaps` inside a larger one, hence the separate
    // tests.
    return !own.empty() && !theirs.empty() && own.overlaps(theirs);
}

bool Instance::touches(Kind other, Point offset) const {
    return std::ranges::any_of(world_->population_.of(other),
                               [&](const Instance* each) { return touches(*each, offset); });
}

bool Instance::is_free(Point offset) const {
    return std::ranges::none_of(world_->population_.everyone(),
                                [&](const Instance* each) { return each->solid && touches(*each, offset); });
}

double Instance::distance_to(Kind other) const {
    const Box own = box();
    // Stays infinite when no other living instance is found, which makes `within` false and
    // `farther_than` true.
    double nearest = std::numeric_limits<double>::infinity();
    for (const Instance* each : world_->population_.of(other)) {
        if (each->alive_ && each != this) nearest = std::min(nearest, gap(own, each->box()));
    }
    return nearest;
}

}  // namespace mossbay
