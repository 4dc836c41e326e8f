#pragma once

#include <deque>
#include <vector>

#include "runtime/catalog.hpp"

namespace mossbay {

/// More instances than the story ever holds at once, which is under 4,000 in the heaviest rain. Only a
/// damaged or made-up snapshot comes near it; a world this full makes no more.
inline constexpr int population_limit = 12'000;

/// Holds the room's instances, and lists them by kind and by event so that a phase visits only those
/// that take part in it. Lists are oldest first, and hold the destroyed until the next sweep.
class Population {
public:
    using List = std::vector<Instance*>;

    explicit Population(const Catalog& catalog);

    /// The state's serial must be higher than any so far.
    Instance& add(InstanceState state);
    void remove(Instance& instance);
    void change_kind(Instance& instance, Kind kind);
    /// Forgets the destroyed. No reference to them may be left.
    void sweep();
    void clear();

    int count(Kind kind) const { return rosters_[index_of(kind)].alive; }
    bool full() const { return rosters_.back().alive >= population_limit; }
    const List& everyone() const { return rosters_.back().members; }
    /// Children included.
    const List& of(Kind kind) const { return rosters_[index_of(kind)].members; }
    const List& handling(Event event) const { return rosters_[first_event_ + index_of(event)].members; }
    const List& handling_keys() const { return rosters_[first_event_ + event_count].members; }
    const List& handling_touches() const { return rosters_[first_event_ + event_count + 1].members; }

private:
    struct Roster {
        List members;
        int alive = 0;
    };

    std::size_t first_event_;
    std::vector<Roster> rosters_;  ///< Each kind's, each event's, the keys', the touches', everyone's.
    std::vector<std::vector<std::size_t>> rosters_of_kind_;
    std::deque<Instance> storage_;
    List unused_;
    List destroyed_;
};

}  // namespace mossbay
