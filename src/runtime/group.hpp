#pragma once

#include <vector>

#include "runtime/instance.hpp"

namespace mossbay {

/// Every instance of a kind at one moment, oldest first: to loop over, or to tell all the same thing.
/// `world.all(Kind::thug).show(spr_thugdead).create(8, Kind::drop, {0, -16});`
/// With no instance, nothing happens. One that is destroyed meanwhile is passed over.
class Group {
public:
    class Iterator {
    public:
        using Place = std::vector<Instance*>::const_iterator;

        Iterator(Place place, Place end) : place_(place), end_(end) { skip_dead(); }
        Instance& operator*() const { return **place_; }
        Iterator& operator++() {
            ++place_;
            skip_dead();
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        void skip_dead() {
            while (place_ != end_ && !(*place_)->alive()) ++place_;
        }

        Place place_;
        Place end_;
    };

    explicit Group(std::vector<Instance*> members);

    Iterator begin() const { return {members_.begin(), members_.end()}; }
    Iterator end() const { return {members_.end(), members_.end()}; }

    const Group& set(Var variable, int value) const;
    const Group& add(Var variable, int amount) const;
    const Group& set_timer(Timer timer, double steps) const;
    const Group& show(Sprite sprite) const;
    const Group& show_from_start(Sprite sprite) const;
    const Group& hold(double frame) const;
    const Group& set_frame(double frame) const;
    const Group& set_hspeed(double speed) const;
    const Group& set_vspeed(double speed) const;
    const Group& set_alpha(double alpha) const;
    const Group& set_flipped(bool flipped) const;
    const Group& set_solid(bool solid) const;
    /// At an offset from each member.
    const Group& create(Kind made, Point offset = {}) const;
    const Group& create(int number, Kind made, Point offset = {}) const;
    const Group& become(Kind form) const;
    const Group& become_without_creation(Kind form) const;
    void destroy() const;

private:
    std::vector<Instance*> members_;
};

}  // namespace mossbay
