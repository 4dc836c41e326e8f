#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "runtime/ids.hpp"

namespace mossbay {

/// What the mixer is told at the end of a step.
struct SoundChange {
    enum class Type : std::uint8_t {
        start,
        repeat,   ///< Started again in the step in which it ended: to be joined on without a gap.
        hold,     ///< Kept playing from now on: the mixer goes round its end without waiting for a repeat.
        release,  ///< No longer kept playing: it plays out the rounds asked for, and no more.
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
    /// Plays it unless it is playing; called every step, it holds a loop.
    void keep_playing(Sound sound, int steps);
    /// Beats every start of the same sound in this step, earlier or later.
    void stop(Sound sound);
    bool playing(Sound sound) const;
    /// Ends the step and returns its changes.
    std::vector<SoundChange> finish_step();

private:
    std::int64_t now_ = 0;
    std::map<Sound, std::int64_t> ends_;
    std::vector<Sound> stopped_;
    std::set<Sound> held_;      ///< As the mixer was last told.
    std::set<Sound> held_now_;  ///< Kept playing in this step.
    std::vector<SoundChange> changes_;
};

}  // namespace mossbay
