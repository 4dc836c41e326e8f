#pragma once

#include <SDL.h>

#include <unordered_map>

#include "runtime/assets.hpp"
#include "runtime/voices.hpp"

namespace mossbay::sdl {

/// The audio device. Where there is none, the game plays silently.
class Speaker {
public:
    explicit Speaker(const Assets& assets);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    void apply(const std::vector<SoundChange>& changes);

private:
    Samples samples_of(Sound sound);

    const Assets& assets_;
    Voices voices_;  ///< Shared with the audio thread, under the device's lock.
    std::unordered_map<Sound, Samples> effects_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace mossbay::sdl
