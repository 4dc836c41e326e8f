/*
 * Reads a MIDI file of one track into a Phrase, with ticks turned into seconds. One pass over the
 * events keeps the sounding notes in `held` by key and moves them to the phrase on release, so the
 * notes come out in order of their ends.
 */
#include "bake/sounds/midi.hpp"

#include <cmath>
#include <map>

namespace mossbay::bake::audio {
namespace {

enum Status { note_off = 0x80, note_on = 0x90, program = 0xc0, pressure = 0xd0, meta = 0xff };
enum Meta { end_of_track = 0x2f, set_tempo = 0x51 };

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    void skip(std::size_t count) { next_ += count; }
    int fixed(int count) {
        int value = 0;
        while (count-- > 0) value = value << 8 | static_cast<unsigned char>(bytes_.at(next_++));
        return value;
    }
    // Seven bits to a byte, a set top bit meaning that more follow: 0x81 0x48 gives 128 + 72 =
    // 200.
    int variable() {
        for (int value = 0;;) {
            const int byte = fixed(1);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

private:
    std::string_view bytes_;
    std::size_t next_ = 0;
};

}  // namespace

Phrase parse_midi(std::string_view file) {
    Bytes bytes(file);
    bytes.skip(10);
    if (bytes.fixed(2) != 1) throw std::runtime_error("a voice must be a single line of music");
    const int ticks_per_beat = bytes.fixed(2);
    bytes.skip(8);

    Phrase phrase;
    std::map<int, Note> held;
    // MIDI's default of 120 beats a minute, until a tempo event says otherwise.
    double tick_length = 0.5 / ticks_per_beat;
    for (int tick = 0;;) {
        tick += bytes.variable();
        const int status = bytes.fixed(1);
        const int command = status & 0xf0;
        const int subject = bytes.fixed(1);
        if (status == meta) {
            const int size = bytes.variable();
            if (subject == end_of_track) {
                // abc2midi adds a few ticks after the last bar; the music ends on a quaver.
                const int quaver = ticks_per_beat / 2;
                // With 480 ticks to a beat, 1925 becomes 1925 / 240 = 8.02 quavers, rounded to 8,
                // or 1920 ticks.
                phrase.length = std::round(static_cast<double>(tick) / quaver) * quaver * tick_length;
                return phrase;
            }
            if (subject == set_tempo) {
                // Times are ticks since the start multiplied by one tick_length, which a change of
                // tempo midway would make wrong.
                if (tick > 1) throw std::runtime_error("a tune keeps one tempo");
                tick_length = bytes.fixed(size) / 1e6 / ticks_per_beat;
            } else {
                bytes.skip(size);
            }
        } else if (command != program && command != pressure) {
            // Program and pressure events carry a single data byte, already read.
            const int velocity = bytes.fixed(1);
            if (command == note_on && velocity > 0) {
                held[subject] = {.start = tick * tick_length, .key = subject, .velocity = velocity};
            } else if ((command == note_on || command == note_off) && held.contains(subject)) {
                phrase.notes.push_back(held.extract(subject).mapped());
                phrase.notes.back().end = tick * tick_length;
            }
        }
    }
}

}  // namespace mossbay::bake::audio
