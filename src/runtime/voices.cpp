#include "runtime/voices.hpp"

#include <algorithm>
#include <cmath>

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

void Voices::start(Sound sound, Samples samples, std::size_t lead) {
    if (samples->empty()) return;
    if (std::ranges::count(voices_, sound, &Voice::sound) >= most_copies)
        voices_.erase(std::ranges::find(voices_, sound, &Voice::sound));
    voices_.push_back({.sound = sound, .samples = std::move(samples), .lead = lead});
}

bool Voices::repeat(Sound sound) {
    const auto found = std::find_if(voices_.rbegin(), voices_.rend(),
                                    [&](const Voice& voice) { return voice.sound == sound; });
    if (found == voices_.rend()) return false;
    ++found->repeats;
    return true;
}

void Voices::stop(Sound sound) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.sound == sound; });
}

void Voices::mix(std::span<std::int16_t> out) {
    sum_.assign(out.size(), 0);
    for (Voice& voice : voices_) {
        const std::size_t silent = std::min(voice.lead, out.size());
        voice.lead -= silent;
        for (std::size_t i = silent; i < out.size() && voice.place < voice.samples->size(); ++i) {
            sum_[i] += (*voice.samples)[voice.place++];
            if (voice.place == voice.samples->size() && voice.repeats > 0) {
                --voice.repeats;
                voice.place = 0;
            }
        }
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.place == voice.samples->size(); });
    std::ranges::transform(sum_, out.begin(), limited);
}

}  // namespace mossbay
