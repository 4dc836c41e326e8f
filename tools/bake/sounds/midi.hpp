#pragma once

#include "bake/sounds/instruments.hpp"

namespace mossbay::bake::audio {

/// Times are in seconds.
struct Phrase {
    std::vector<Note> notes;
    double length = 0;
};

/// Reads the single-track MIDI file that abc2midi makes of one voice.
Phrase parse_midi(std::string_view file);

}  // namespace mossbay::bake::audio
