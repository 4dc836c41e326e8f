#include "runtime/sound_desk.hpp"

#include <algorithm>
#include <utility>

namespace mossbay {

void SoundDesk::play(Sound sound, int steps) {
    // Ten drops landing in one step are one splash, not one ten times as loud.
    if (sound == Sound::none || std::ranges::count(stopped_, sound) > 0 ||
        std::ranges::count(changes_, sound, &SoundChange::sound) > 0) {
        return;
    }
    const auto last = ends_.find(sound);
    const bool repeats = last != ends_.end() && last->second == now_;
    changes_.push_back({sound, repeats ? SoundChange::Type::repeat : SoundChange::Type::start});
    ends_[sound] = now_ + steps;
}

void SoundDesk::keep_playing(Sound sound, int steps) {
    if (!playing(sound)) play(sound, steps);
    held_now_.insert(sound);
}

void SoundDesk::stop(Sound sound) {
    stopped_.push_back(sound);
    if (ends_.erase(sound) == 0) return;
    std::erase_if(changes_, [&](SoundChange change) { return change.sound == sound; });
    changes_.push_back({sound, SoundChange::Type::stop});
}

bool SoundDesk::playing(Sound sound) const {
    const auto found = ends_.find(sound);
    return found != ends_.end() && now_ < found->second;
}

std::vector<SoundChange> SoundDesk::finish_step() {
    // The step clock may lag the device's, so the mixer hears of a loop while it is held, not only when
    // the step of its end comes round.
    std::erase_if(held_now_, [&](Sound sound) { return !playing(sound); });
    for (const Sound sound : held_now_) {
        if (!held_.contains(sound)) changes_.push_back({sound, SoundChange::Type::hold});
    }
    for (const Sound sound : held_) {
        // A stopped sound has already been told.
        if (!held_now_.contains(sound) && ends_.contains(sound))
            changes_.push_back({sound, SoundChange::Type::release});
    }
    held_ = std::exchange(held_now_, {});
    ++now_;
    stopped_.clear();
    return std::exchange(changes_, {});
}

}  // namespace mossbay
