/*
 * Plays the game's sounds through an SDL audio device whose callback draws mixed samples from
 * `voices_`. The game's thread alters the voices in `apply`, under the device's lock, and
 * `samples_of` reads the WAV files, keeping the short ones. If audio cannot be opened, `device_`
 * stays 0 and `apply` returns at once.
 */
#include "runtime/sdl/speaker.hpp"

#include <cstring>

#include "runtime/sdl/handles.hpp"

namespace mossbay::sdl {
namespace {

constexpr int sample_rate = 22050;

/// Tracks are long: they loop, and are not kept in memory once they stop.
bool is_track(const SoundInfo& sound) { return sound.steps > 8 * steps_per_second; }

// SDL calls this on its audio thread with the device locked. The size is in bytes: 1024 of them
// hold 512 samples.
void fill(void* voices, Uint8* stream, int size) {
    static_cast<Voices*>(voices)->mix(
        {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(size) / 2});
}

}  // namespace

Speaker::Speaker(const Assets& assets) : assets_(assets) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioSpec format{.freq = sample_rate,
                               .format = AUDIO_S16SYS,
                               .channels = 1,
                               .samples = 512,
                               .callback = fill,
                               .userdata = &voices_};
    // No allowed changes are given, so SDL converts to the hardware's format itself and the
    // callback keeps this one.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
    // Stops the callback before `voices_`, which it reads, is destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

Samples Speaker::samples_of(Sound sound) {
    if (const auto kept = effects_.find(sound); kept != effects_.end()) return kept->second;
    const SoundInfo& info = assets_.sound(sound);
    const std::string path = assets_.folder + "/sounds/" + info.name + ".wav";
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (SDL_LoadWAV(path.c_str(), &format, &bytes, &size) == nullptr) fail("cannot read " + path);
    auto samples = std::make_shared<std::vector<std::int16_t>>(size / 2);
    std::memcpy(samples->data(), bytes, samples->size() * 2);
    SDL_FreeWAV(bytes);
    if (!is_track(info)) effects_.emplace(sound, samples);
    return samples;
}

void Speaker::apply(const std::vector<SoundChange>& changes) {
    if (device_ == 0) return;
    for (const SoundChange change : changes) {
        // Locked in two short spells, so that reading a file between them does not hold up the
        // callback.
        SDL_LockAudioDevice(device_);
        const bool starts = voices_.take(change);
        SDL_UnlockAudioDevice(device_);
        if (!starts) continue;

        // Read with the device running.
        Samples samples = samples_of(change.sound);
        SDL_LockAudioDevice(device_);
        voices_.start(change.sound, std::move(samples));
        SDL_UnlockAudioDevice(device_);
    }
}

}  // namespace mossbay::sdl
