#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "runtime/ids.hpp"

namespace mossbay {

/// What the mixer is told at the end of a step.
struct SoundChange {
    enum class Type : std::uint8_t {
        start,
        repeat,  ///< Started again in the step in which it ended: to be joined on without a gap.
        stop,
    };
    Sound sound;
    Type type;

    friend bool operator==(SoundChange, SoundChange) = default;
};

/// Knows what is playing by counting steps, with or without an audio device.
class SoundDesk {
public:
    void play(Sound sound, int steps);
    /// Beats every start of the same sound in this step, earlier or later.
    void stop(Sound sound);
    bool playing(Sound sound) const;
    /// Ends the step and returns its changes.
    std::vector<SoundChange> finish_step();

private:
    std::int64_t now_ = 0;
    std::map<Sound, std::int64_t> ends_;
    std::vector<Sound> stopped_;
    std::vector<SoundChange> changes_;
};

}  // namespace mossbay
