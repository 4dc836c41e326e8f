/*
 * Turns the lines of an ABC file into a job per tune. plan_music opens a tune at each X: line, and
 * add_line sorts what follows into the tune's header or its latest voice, so a voice's music must
 * come after its %%play or %%drums line. Planning makes no sound: the job holds a copy of the
 * tune. When it runs, arrange has abc2midi read the voices one by one, repeats the shorter ones to
 * the length of the longest, and hands the layers to render.
 */
#include "bake/sounds/music.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "bake/core/files.hpp"
#include "bake/sounds/midi.hpp"
#include "bake/sounds/programs.hpp"
#include "bake/sounds/words.hpp"

namespace mossbay::bake::audio {
namespace {

/// How long an instrument is given to die away after its last note, in seconds.
constexpr double ring_out = 3;

struct Voice {
    std::string instrument;
    bool is_drums = false;
    int octave = 0;
    Layer layer;
    std::vector<SourceLine> music;
};

struct Tune {
    SourcePlace place;
    Fingerprint fingerprint;
    Recipe recipe;  ///< As yet without layers.
    bool loops = true;
    std::vector<SourceLine> header;
    std::vector<Voice> voices;
};

void parse_bake(const SourceLine& line, Tune& tune) {
    Words words(line, 1);
    const std::string sound_class = words.word();
    const std::optional<double> level = level_of(sound_class);
    if (!level) line.fail("there is no class of sound '" + sound_class + "'");
    // Of the classes that level_of knows, only a stinger plays once; arrange turns this into the
    // recipe's loop length.
    tune.loops = sound_class != "stinger";
    // This replaces the whole recipe, so the gain and the finish must be read after it.
    tune.recipe = {.name = words.word(), .level = *level};
    if (words.accept("gain")) tune.recipe.gain = words.number();
    tune.recipe.finish = words.effects();
}

Voice parse_voice(const SourceLine& line) {
    Words words(line, 1);
    Voice voice{.instrument = words.word(), .is_drums = line.word(0) == "%%drums", .layer = {line.place}};
    while (!words.done()) {
        if (words.accept("gain")) {
            voice.layer.gain = words.number();
        } else if (words.accept("octave")) {
            voice.octave = line.to_integer(words.word());
        } else {
            words.reject();
        }
    }
    voice.layer.effects = words.effects();
    return voice;
}

void add_line(const SourceLine& line, Tune& tune) {
    // The %% lines count too, so a new gain changes the fingerprint as a new note does. Lines that
    // plan_music skips never get here.
    tune.fingerprint.add(line);
    if (line.word(0) == "%%bake") {
        parse_bake(line, tune);
    } else if (line.word(0) == "%%play" || line.word(0) == "%%drums") {
        tune.voices.push_back(parse_voice(line));
    } else {
        (tune.voices.empty() ? tune.header : tune.voices.back().music).push_back(line);
    }
}

/// Has abc2midi read one voice as a tune of its own.
Phrase read_voice(const Tune& tune, const Voice& voice) {
    // One entry here is one line of voice.abc, the two added ones included; the error handling
    // below relies on this to find the source line again.
    std::vector<SourceLine> lines = tune.header;
    lines.push_back({.place = voice.layer.place, .text = "%%MIDI chordattack 0"});
    // Drums are looked up by their plain keys, so the tune's key signature must not apply: in G, a
    // written F would otherwise come out as F sharp.
    if (voice.is_drums) lines.push_back({.place = voice.layer.place, .text = "K:C"});
    lines.insert(lines.end(), voice.music.begin(), voice.music.end());
    std::string text;
    for (const SourceLine& line : lines) text += line.text + '\n';

    const ScratchFolder scratch;
    write_file(scratch.path() / "voice.abc", text);
    const auto [succeeded, output] =
        run_program({"abc2midi", scratch.path() / "voice.abc", "-o", scratch.path() / "voice.mid"});
    // abc2midi succeeds whatever it finds; only what it prints tells.
    std::istringstream messages(output);
    for (std::string message; std::getline(messages, message);) {
        std::size_t number = 0;
        if (!message.starts_with("Error") && !message.starts_with("Warning")) continue;
        // The skipped first word does not count in the result, so 1 means that a number was read.
        // "Error in line-char 12-5 : ..." gives 12, hence lines[11]; a message without a usable
        // number is blamed on the last line.
        const bool placed = std::sscanf(message.c_str(), "%*s in line-char %zu", &number) == 1;
        const SourceLine& line =
            placed && number >= 1 && number <= lines.size() ? lines[number - 1] : lines.back();
        // Keeps the message from its colon on. The min turns a missing colon into an empty rest,
        // where substr would throw.
        line.fail("abc2midi" + message.substr(std::min(message.find(':'), message.size())));
    }
    if (!succeeded) throw SourceError(voice.layer.place, "abc2midi failed: " + output);
    return parse_midi(read_file(scratch.path() / "voice.mid"));
}

// An octave is 12 keys, so key 60 at octave -1 sounds as 48. Drums ignore the octave and take
// their key from the table.
int sounding_key(const Voice& voice, int written_key) {
    if (!voice.is_drums) return written_key + 12 * voice.octave;
    const auto* drum = std::ranges::find(drums, written_key, &Drum::written_key);
    if (drum == drums.end()) throw SourceError(voice.layer.place, "drums are the plain notes from C to b");
    return drum->key;
}

/// The notes of a voice, repeated to fill the tune's `length` and then stretched by a hair.
std::vector<Note> fill_tune(const Voice& voice, const Phrase& phrase, double length, double stretch) {
    // With a longest voice of 16 seconds, a phrase of 4 makes 4 passes, while one of 6 makes 2.67
    // and is refused. The tolerance absorbs rounding in the MIDI times.
    const double times = length / phrase.length;
    if (phrase.notes.empty() || std::abs(times - std::round(times)) > 1e-6) {
        throw SourceError(voice.layer.place, "this voice does not go evenly into the longest one");
    }
    std::vector<Note> notes;
    for (int pass = 0; pass < std::lround(times); ++pass) {
        const double offset = pass * phrase.length;
        for (const Note& note : phrase.notes) {
            notes.push_back({(offset + note.start) * stretch, (offset + note.end) * stretch,
                             sounding_key(voice, note.key), note.velocity});
        }
    }
    return notes;
}

Recipe arrange(const Tune& tune) {
    std::vector<Phrase> phrases;
    for (const Voice& voice : tune.voices) phrases.push_back(read_voice(tune, voice));
    // There is at least one phrase, as max requires, because plan_music refuses a tune without
    // voices.
    const double written_length = std::ranges::max(phrases, {}, &Phrase::length).length;
    // A tune of 10.02 seconds is 300.6 steps, so it becomes 301 steps or 10.033 seconds, and the
    // notes are stretched by 1.0013 to match.
    const double length = round_to_steps(written_length);

    Recipe recipe = tune.recipe;
    recipe.loop = tune.loops ? length : 0;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        const Voice& voice = tune.voices[i];
        const std::vector<Note> notes = fill_tune(voice, phrases[i], written_length, length / written_length);
        Layer& layer = recipe.layers.emplace_back(voice.layer);
        // The source is asked for 3 seconds more than the tune, so this fade covers the last 1.5
        // of them and leaves the tune itself alone. For a loop, render folds those 3 seconds onto
        // the start.
        layer.release = ring_out / 2;
        // Everything is captured by value, since the source is called after the voice and the
        // notes here are gone.
        layer.source = [instrument = voice.instrument, notes, length](Random&) {
            return play_notes(instrument, notes, length + ring_out);
        };
    }
    return recipe;
}

}  // namespace

std::vector<Job> plan_music(const std::vector<SourceLine>& lines) {
    std::vector<Tune> tunes;
    for (const SourceLine& line : lines) {
        if (line.word(0) == "%") continue;
        if (line.text.starts_with("X:")) tunes.push_back({line.place});
        if (tunes.empty()) line.fail("a tune starts with X:");
        add_line(line, tunes.back());
    }
    std::vector<Job> jobs;
    for (const Tune& tune : tunes) {
        // An empty name is how a missing %%bake line shows.
        if (tune.recipe.name.empty() || tune.voices.empty()) {
            throw SourceError(tune.place, "a tune needs a %%bake line and at least one voice");
        }
        // The tune is captured by copy because the job outlives the list of tunes.
        jobs.push_back({tune.recipe.name, tune.place, tune.fingerprint,
                        RenderSound([tune] { return render(arrange(tune)); })});
    }
    return jobs;
}

}  // namespace mossbay::bake::audio
