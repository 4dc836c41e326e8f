/*
 * Keeps the room's instances in reusable slots and files a pointer to each in the rosters its kind
 * belongs to. The constructor works out those rosters once for each kind, and the other methods
 * follow that table. Removing lowers the living counts at once but leaves the pointer in the lists
 * until sweep takes it out and frees the slot for add. The lists stay sorted by serial, on which
 * the binary search relies.
 */
#include "runtime/population.hpp"

#include <algorithm>

namespace mossbay {
namespace {

bool handles_keys(const Rules& rules) {
    return std::ranges::any_of(rules.keys, [](const auto& keys) {
        return std::ranges::any_of(keys, [](const Rules::Actions& actions) { return !actions.empty(); });
    });
}

// The list must be sorted by serial. Among serials 3, 7 and 9, serial 7 gets its own place, to be
// erased, and serial 8 gets the place of 9, to be inserted before it.
auto place_by_age(Population::List& members, const Instance& instance) {
    return std::ranges::lower_bound(members, instance.serial, {}, &Instance::serial);
}

}  // namespace

Population::Population(const Catalog& catalog)
    : first_event_(catalog.kind_names().size()),
      rosters_(first_event_ + event_count + 3),
      rosters_of_kind_(first_event_) {
    for (std::size_t kind = 0; kind < first_event_; ++kind) {
        auto& joined = rosters_of_kind_[kind];
        const Rules& rules = catalog.rules(static_cast<Kind>(kind));
        joined.push_back(kind);
        // Climbs to the topmost ancestor: a kind whose parent has a parent stands in three kinds'
        // rosters.
        for (auto parent = rules.parent; parent; parent = catalog.rules(*parent).parent) {
            joined.push_back(index_of(*parent));
        }
        // Events that come before step are not enrolled, so their lists stay empty.
        for (std::size_t event = index_of(Event::step); event < event_count; ++event) {
            if (!rules.events.at(event).empty()) joined.push_back(first_event_ + event);
        }
        if (handles_keys(rules)) joined.push_back(first_event_ + event_count);
        if (!rules.touches.empty()) joined.push_back(first_event_ + event_count + 1);
        joined.push_back(rosters_.size() - 1);
    }
}

Instance& Population::add(InstanceState state) {
    // A deque does not move its elements when it grows at the end, so the pointers in the rosters
    // stay valid.
    if (unused_.empty()) unused_.push_back(&storage_.emplace_back());
    Instance& instance = *unused_.back();
    unused_.pop_back();
    static_cast<InstanceState&>(instance) = std::move(state);
    instance.alive_ = true;
    for (const std::size_t roster : rosters_of_kind_[index_of(instance.kind)]) {
        rosters_[roster].members.push_back(&instance);
        ++rosters_[roster].alive;
    }
    return instance;
}

// To be called once in an instance's life, since each call lowers the counts and queues the slot
// for reuse.
void Population::remove(Instance& instance) {
    instance.alive_ = false;
    for (const std::size_t roster : rosters_of_kind_[index_of(instance.kind)]) --rosters_[roster].alive;
    destroyed_.push_back(&instance);
}

void Population::change_kind(Instance& instance, Kind kind) {
    const auto& before = rosters_of_kind_[index_of(instance.kind)];
    const auto& after = rosters_of_kind_[index_of(kind)];
    // Rosters that both kinds share, such as everyone's or a common parent's, are left as they
    // are.
    for (const std::size_t left : before) {
        if (std::ranges::count(after, left) > 0) continue;
        Roster& roster = rosters_[left];
        roster.members.erase(place_by_age(roster.members, instance));
        --roster.alive;
    }
    for (const std::size_t joined : after) {
        if (std::ranges::count(before, joined) > 0) continue;
        Roster& roster = rosters_[joined];
        roster.members.insert(place_by_age(roster.members, instance), &instance);
        ++roster.alive;
    }
    instance.kind = kind;
}

void Population::sweep() {
    for (const Instance* gone : destroyed_) {
        for (const std::size_t index : rosters_of_kind_[index_of(gone->kind)]) {
            Roster& roster = rosters_[index];
            // Most deaths are of the oldest particles, so the search ends early.
            std::size_t dead = roster.members.size() - static_cast<std::size_t>(roster.alive);
            // Closes the gaps in place and stops at the last dead one. With A dead, B alive, C
            // dead and D alive, B moves to the front, the walk ends after C, and erasing the two
            // places before D leaves B and D. A roster already swept has none dead, so nothing
            // happens.
            auto kept = roster.members.begin();
            auto next = kept;
            for (; dead > 0; ++next) {
                if ((*next)->alive_) {
                    *kept++ = *next;
                } else {
                    --dead;
                }
            }
            roster.members.erase(kept, next);
        }
    }
    // Reused in the order of death, so that instances born together stay together in memory.
    unused_.insert(unused_.end(), destroyed_.rbegin(), destroyed_.rend());
    destroyed_.clear();
}

void Population::clear() {
    std::ranges::fill(rosters_, Roster{});
    storage_.clear();
    unused_.clear();
    destroyed_.clear();
}

}  // namespace mossbay
