#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/sound_desk.hpp"

namespace mossbay {

using Samples = std::shared_ptr<const std::vector<std::int16_t>>;

/// Mixes the sounds that are playing, and joins a repeated one to its own end sample by sample.
class Voices {
public:
    /// A sound cut off before its end fades out over this many samples, 5 ms, so that it does not click.
    static constexpr int fade_samples = 22050 / 200;

    /// Applies a change of the game's. True if the sound is to be started, with `start`.
    bool take(SoundChange change);
    void start(Sound sound, Samples samples);
    void mix(std::span<std::int16_t> out);

private:
    struct Voice {
        Sound sound;
        Samples samples;
        std::size_t place = 0;
        /// Goes round its end by itself, for the game's repeat comes when its steps do.
        bool held = false;
        /// Rounds asked for and not yet begun; below zero, rounds begun while held and not yet asked for.
        int repeats = 0;
        /// Samples left of its fade; none while it plays on.
        int fading = 0;
    };

    /// The newest copy of a sound that is not fading, which the game's changes are about; null if there is
    /// none.
    Voice* newest(Sound sound);
    /// Cuts it off, over a few milliseconds.
    static void fade(Voice& voice);

    std::vector<Voice> voices_;
    std::vector<int> sum_;
};

}  // namespace mossbay
