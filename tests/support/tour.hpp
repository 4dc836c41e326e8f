#pragma once

#include "support/stage.hpp"
#include "walkthrough/story.hpp"

namespace mossbay {

/// Moments of an act as the walkthrough plays it: one soon after entering each room, one as each
/// close-up opens, and one every few seconds.
std::vector<Snapshot> moments_of(std::size_t act);

/// MOSSBAY_SOAK=N in the environment makes the random tests N times as long.
int soak_factor();

/// Someone who has no idea of the game: holds and taps keys at random, arrows and E above all.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    Keys next_keys();

private:
    Random random_;
    Keyboard keyboard_;
};

inline auto all_acts() { return testing::Range<std::size_t>(0, 21); }

}  // namespace mossbay
