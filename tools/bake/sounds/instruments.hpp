#pragma once

#include <array>

#include "bake/core/job.hpp"

namespace mossbay::bake::audio {

struct Note {
    double start = 0;  ///< Seconds, like `end`.
    double end = 0;
    int key = 60;
    int velocity = 127;
};

struct Drum {
    std::string_view name;
    int written_key;  ///< The note that stands for it in a tune: C, D, E ... b.
    int key;          ///< Its key in every drum kit.
};

inline constexpr std::array<Drum, 14> drums = {{
    {"kick", 60, 36},
    {"snare", 62, 38},
    {"clap", 64, 39},
    {"hat", 65, 42},
    {"open-hat", 67, 46},
    {"low-tom", 69, 41},
    {"high-tom", 71, 47},
    {"crash", 72, 49},
    {"rim", 74, 37},
    {"ride", 76, 51},
    {"tambourine", 77, 54},
    {"cowbell", 79, 56},
    {"shaker", 81, 70},
    {"china", 83, 52},
}};

/// Plays notes, dry, on a preset of the Fluid sound fonts. `instrument` is the preset's name in lower
/// case with hyphens ("tubular-bells"); the error for an unknown one lists them all.
Samples play_notes(const std::string& instrument, const std::vector<Note>& notes, double seconds);

}  // namespace mossbay::bake::audio
