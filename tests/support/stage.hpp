#pragma once

#include <gtest/gtest.h>

#include "common/common.hpp"
#include "runtime/stores.hpp"
#include "walkthrough/recorder.hpp"

namespace mossbay {

/// The real game's rules and data, made once for all tests.
const Catalog& game_catalog();
const Assets& game_assets();

/// A world of the real game to try rules in: one of its rooms, or else an empty one, 2000 by 288, that
/// leads on to a second empty one.
class Stage {
public:
    explicit Stage(Room room = Room::none, std::uint64_t seed = 1);

    void run(int steps = 1);
    /// One step with the key tapped.
    void press(Key key);
    /// So many steps with the key down, and one more in which it comes up.
    void hold(Key key, int steps);
    /// A floor at y 208 under the whole room.
    void lay_floor(Kind block = Kind::ground_block2);
    /// How often the sound has been started.
    int heard(Sound sound) const;
    /// What is on the screen now.
    Recorder screen() const;

    MemoryStore store;
    World world;

private:
    Keyboard keyboard_;
    std::vector<Sound> started_;
};

}  // namespace mossbay
