#pragma once

#include <vector>

#include "bake/figures/pose.hpp"
#include "bake/figures/words.hpp"

namespace mossbay::bake::figures {

/// How the pose travels from the key before.
enum class Approach { steady, ease, snap };

struct Key {
    int frame = 0;
    Pose pose;
    Approach approach = Approach::steady;
};

/// Which limbs change places in the second half of a cycle.
enum class Mirror { none, legs, all };

/// An animation: a pose for every frame, and never none.
struct Motion {
    std::vector<Pose> frames{Pose{}};
    bool loops = false;
    Mirror mirror = Mirror::none;

    int length() const { return static_cast<int>(frames.size()); }
    /// Past the end a loop begins again, and anything else keeps its last pose.
    const Pose& at(int frame) const;

    void set_length(int count);
    void retime(int count);
    void keep(FrameRange range);
    /// Plays `next` afterwards, with `between` frames that lead into it.
    void append(const Motion& next, int between);
    /// Overwrites the channels with values that pass through the keys, which are in order.
    void lay_keys(std::vector<Key> keys, Channels channels);
};

}  // namespace mossbay::bake::figures
