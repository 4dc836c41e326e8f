#pragma once

#include <chrono>

#include "runtime/ids.hpp"

namespace mossbay {

/// Keeps the game at its steady rate, whatever the monitor's.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit Pacer(Clock::time_point start) : next_(start) {}

    /// How many steps are due. After a stall it catches up a few and forgets the rest.
    int steps_due(Clock::time_point now) {
        int due = 0;
        for (; next_ <= now && due < most_at_once; ++due) next_ += period;
        if (next_ <= now) next_ = now + period;
        return due;
    }

    Clock::time_point next_step() const { return next_; }

private:
    static constexpr int most_at_once = 3;
    static constexpr std::chrono::nanoseconds period{1'000'000'000 / steps_per_second};

    Clock::time_point next_;
};

}  // namespace mossbay
