#include "runtime/voices.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mossbay {
namespace {

/// More copies of one sound than this are only louder; the oldest makes way.
constexpr int most_copies = 4;

/// Leaves quiet sums alone and bends loud ones under full scale, so that a pile of sounds does not crackle.
std::int16_t limited(int sum) {
    constexpr double knee = 24000;
    constexpr double headroom = 32767 - knee;
    const double over = std::abs(sum) - knee;
    if (over <= 0) return static_cast<std::int16_t>(sum);
    return static_cast<std::int16_t>(std::copysign(knee + headroom * std::tanh(over / headroom), sum));
}

}  // namespace

bool Voices::take(SoundChange change) {
    using enum SoundChange::Type;
    Voice* const voice = newest(change.sound);
    switch (change.type) {
        case start: return true;
        case repeat:
            if (voice == nullptr) return true;
            ++voice->repeats;
            return false;
        case hold:
            if (voice != nullptr) voice->held = true;
            return false;
        case release:
            if (voice == nullptr) return false;
            voice->held = false;
            // The game has let it end: a round begun before the game asked for it is cut off.
            if (voice->repeats < 0) fade(*voice);
            return false;
        case stop:
            for (Voice& playing : voices_) {
                if (playing.sound == change.sound) fade(playing);
            }
            return false;
    }
    return false;
}

void Voices::start(Sound sound, Samples samples) {
    if (samples->empty()) return;
    // A loop that is started again while held goes round in its new copy.
    bool held = false;
    if (Voice* const older = newest(sound)) held = std::exchange(older->held, false);
    const auto copies = [&](const Voice& playing) { return playing.sound == sound && playing.fading == 0; };
    if (std::ranges::count_if(voices_, copies) >= most_copies) fade(*std::ranges::find_if(voices_, copies));
    voices_.push_back({.sound = sound, .samples = std::move(samples), .held = held});
}

Voices::Voice* Voices::newest(Sound sound) {
    const auto found = std::ranges::find_if(voices_.rbegin(), voices_.rend(), [&](const Voice& voice) {
        return voice.sound == sound && voice.fading == 0;
    });
    return found == voices_.rend() ? nullptr : &*found;
}

void Voices::fade(Voice& voice) {
    if (voice.fading == 0) voice.fading = fade_samples;
}

void Voices::mix(std::span<std::int16_t> out) {
    sum_.assign(out.size(), 0);
    for (Voice& voice : voices_) {
        const std::size_t end = voice.samples->size();
        for (std::size_t i = 0; i < out.size() && voice.place < end; ++i) {
            const int sample = (*voice.samples)[voice.place++];
            if (voice.fading == 0) {
                sum_[i] += sample;
                if (voice.place == end && (voice.held || voice.repeats > 0)) {
                    --voice.repeats;
                    voice.place = 0;
                }
            } else {
                sum_[i] += sample * --voice.fading / fade_samples;
                if (voice.fading == 0) voice.place = end;
            }
        }
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.place == voice.samples->size(); });
    std::ranges::transform(sum_, out.begin(), limited);
}

}  // namespace mossbay
