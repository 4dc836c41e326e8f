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
    /// `lead` samples of silence come first: a track that lags a little is repeated before it runs out.
    void start(Sound sound, Samples samples, std::size_t lead);
    /// False if the sound has already run out.
    bool repeat(Sound sound);
    void stop(Sound sound);
    void mix(std::span<std::int16_t> out);

private:
    struct Voice {
        Sound sound;
        Samples samples;
        std::size_t lead = 0;
        std::size_t place = 0;
        int repeats = 0;
    };

    std::vector<Voice> voices_;
    std::vector<int> sum_;
};

}  // namespace mossbay
