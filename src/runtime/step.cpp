// The phases of a step, in the order of World::step.

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/world.hpp"

namespace mossbay {
namespace {

/// Marks a timer that has run out in this step and whose event is still to come.
constexpr std::int32_t due = -1;

/// View 0 shows the floor at this height, and a figure's origin is so far above its floor.
constexpr double floor_on_screen = 208;
constexpr double origin_over_floor = 40;

/// Whether any has run out. It has no branches, so that the compiler treats several timers at once.
bool count_down(std::array<std::int32_t, timer_count>& timers) {
    static_assert(due == -1, "a timer's last step takes it from 1 straight to due");
    std::int32_t signs = 0;
    for (std::int32_t& left : timers) {
        left -= static_cast<std::int32_t>(left > 0) + static_cast<std::int32_t>(left == 1);
        signs |= left;
    }
    return signs < 0;
}

/// For the passes over everyone, which in heavy rain wait on memory more than they compute: the field that
/// the visit needs is fetched some instances ahead. The visit must not add to the list.
template <typename Field, typename Visit>
void visit_prefetched(const Population::List& instances, Field InstanceState::*needed, Visit visit) {
    constexpr std::ptrdiff_t lead = 24;
    for (auto next = instances.begin(), end = instances.end(); next != end; ++next) {
        if (end - next > lead) __builtin_prefetch(&(next[lead]->*needed));
        visit(**next);
    }
}

void move(Instance& instance) {
    if (instance.gravity != 0) {
        const Point pull = heading(instance.gravity_direction, instance.gravity);
        instance.hspeed += pull.x;
        instance.vspeed += pull.y;
    }
    instance.x += instance.hspeed;
    instance.y += instance.vspeed;
    if (instance.friction != 0) {
        const double speed = instance.speed();
        const double left = above(speed, std::max(instance.friction, 0.0)) ? speed - instance.friction : 0;
        instance.hspeed = left == 0 ? 0 : instance.hspeed / speed * left;
        instance.vspeed = left == 0 ? 0 : instance.vspeed / speed * left;
    }
}

/// Whether the animation has run off either end, and begun again.
bool advance_frame(Instance& instance, int frames) {
    if (frames == 0) return false;
    instance.frame += instance.frame_speed;
    if (below(instance.frame, frames) && !below(instance.frame, 0)) return false;
    instance.frame =
        std::max(0.0, instance.frame - std::floor((instance.frame + tolerance) / frames) * frames);
    return true;
}

double floor_under(const RoomPlan& plan, const Instance& target) {
    if (plan.floors.empty()) return target.y + origin_over_floor;
    // A thing that lies on a floor may have its origin a little below the line.
    const auto floor = std::ranges::lower_bound(plan.floors, target.y - 16);
    return floor == plan.floors.end() ? plan.floors.back() : *floor;
}

double approach(double from, double to, double limit) {
    return limit < 0 ? to : std::clamp(to, from - limit, from + limit);
}

}  // namespace

void World::step(const Keys& keys, Canvas* canvas) {
    if (ended_) return;
    ++steps_;
    note_shown_views();
    run_timers();
    run_keys(KeyEvent::hold, keys.held);
    run_keys(KeyEvent::press, keys.pressed);
    run_keys(KeyEvent::release, keys.released);
    run_phase(Event::step);
    visit_prefetched(population_.everyone(), &InstanceState::hspeed,
                     [](Instance& instance) { move(instance); });
    run_leaving(Event::leave_room, &InstanceState::in_room, {0, 0, room_width(), room_height()});
    run_leaving(Event::leave_view, &InstanceState::in_view, views_[0].box());
    run_touches();
    for (std::size_t number = 0; number < views_.size(); ++number) move_view(number, false);
    run_phase(Event::end_step);
    if (canvas != nullptr) draw(*canvas);
    animate();
    population_.sweep();
    serve_requests();
    sound_changes_ = sounds_.finish_step();
}

bool World::takes_part(const Instance& instance) const {
    return instance.alive_ && instance.changed_in_phase_ != phase_;
}

template <typename Visit>
void World::phase(const Population::List& members, Visit visit) {
    ++phase_;
    // A copy, for events add to the list and take from it.
    for (Instance* instance : Population::List(members)) {
        if (takes_part(*instance)) visit(*instance);
    }
}

void World::run_phase(Event event) {
    phase(population_.handling(event), [&](Instance& instance) { run(instance, rules(instance).on(event)); });
}

void World::run_timers() {
    ++phase_;
    // All count down before any runs, so a timer set in this phase starts counting in the next step.
    std::array<Population::List, timer_count> run_out;
    visit_prefetched(population_.everyone(), &InstanceState::timers, [&](Instance& instance) {
        if (!count_down(instance.timers)) return;
        for (std::size_t timer = 0; timer < timer_count; ++timer) {
            if (instance.timers[timer] == due) run_out[timer].push_back(&instance);
        }
    });
    for (std::size_t timer = 0; timer < timer_count; ++timer) {
        for (Instance* instance : run_out[timer]) {
            if (instance->timers[timer] != due) continue;
            instance->timers[timer] = 0;
            run(*instance, rules(*instance).timers[timer]);
        }
    }
}

void World::run_keys(KeyEvent event, const std::bitset<key_count>& keys) {
    if (keys.none()) return;
    phase(population_.handling_keys(), [&](Instance& instance) {
        for (std::size_t key = 0; key < key_count && takes_part(instance); ++key) {
            if (keys[key]) run(instance, rules(instance).on(event, static_cast<Key>(key)));
        }
    });
}

void World::run_leaving(Event event, bool InstanceState::*inside, const Box& bounds) {
    phase(population_.handling(event), [&](Instance& instance) {
        const bool was_inside = std::exchange(instance.*inside, instance.picture().overlaps(bounds));
        if (was_inside && !(instance.*inside)) run(instance, rules(instance).on(event));
    });
}

void World::run_touches() {
    Population::List others;
    phase(population_.handling_touches(), [&](Instance& instance) {
        for (const Rules::Touch& touch : rules(instance).touches) {
            others = population_.of(touch.other);
            for (Instance* other : others) {
                if (takes_part(instance) && takes_part(*other) && instance.touches(*other))
                    touch.contact(instance, *other);
            }
        }
    });
}

View World::followed(const View& view, bool at_once) const {
    const Instance* target = view.follows ? first(*view.follows) : nullptr;
    if (target == nullptr) return view;
    const bool wide = view.height == screen_height;
    const Point wanted{target->x - view.width / 2.0,
                       wide ? floor_under(*plan_, *target) - floor_on_screen : target->y - view.height / 2.0};
    const double x = std::clamp(wanted.x, 0.0, std::max(0.0, room_width() - view.width));
    const double y = std::clamp(wanted.y, 0.0, std::max(0.0, room_height() - view.height));
    View moved = view;
    moved.x = approach(view.x, x, at_once ? unlimited : view.hspeed);
    moved.y = approach(view.y, y, at_once ? unlimited : view.vspeed);
    return moved;
}

void World::move_view(std::size_t number, bool at_once) {
    View& moved = views_.at(number);
    moved = followed(moved, at_once);
}

void World::note_shown_views() {
    for (std::size_t number = 0; number < views_.size(); ++number)
        shown_before_step_.at(number) = views_[number].visible;
}

void World::animate() {
    ++phase_;
    // All advance before any event runs, so a sprite shown by such an event starts on the frame it was given.
    std::vector<std::pair<Instance*, Sprite>> ended;
    visit_prefetched(population_.everyone(), &InstanceState::frame_speed, [&](Instance& instance) {
        if (instance.frame_speed != 0 && advance_frame(instance, assets_.sprite(instance.sprite).frames))
            ended.emplace_back(&instance, instance.sprite);
    });
    for (const auto& [instance, sprite] : ended) {
        if (takes_part(*instance) && instance->shows(sprite))
            run(*instance, rules(*instance).on(Event::animation_end));
    }
}

}  // namespace mossbay
