/*
 * Parses recipes of sounds into jobs and leaves the synthesis for later. plan_effects reads a
 * heading, then the indented lines below it; parse_layer wraps each of those in a Layer whose
 * source closure holds the settings parsed from it. Words are consumed from left to right, so
 * their order in a line counts: what makes the sound, then its length, then the options, then the
 * effects. Samples are made when these closures are called, not during parsing.
 */
#include "bake/sounds/effects.hpp"

#include <algorithm>

#include "bake/sounds/instruments.hpp"
#include "bake/sounds/words.hpp"

namespace mossbay::bake::audio {
namespace {

/// Makes so many seconds of raw sound.
using Generator = std::function<Samples(double seconds, Random&)>;

// The caller names Choice, as it cannot be deduced from nested braces. The first name accepted
// wins, and reject is relied on not to return.
template <class Choice>
Choice choose(Words& words, std::initializer_list<std::pair<std::string_view, Choice>> choices) {
    for (const auto& [name, choice] : choices) {
        if (words.accept(name)) return choice;
    }
    words.reject();
}

/// "C4" (middle C), "F#2", "Bb5", or the name of a drum.
int parse_key(const SourceLine& line, const std::string& text) {
    if (const auto* drum = std::ranges::find(drums, text, &Drum::name); drum != drums.end()) return drum->key;
    // The index is the number of semitones above C, with spaces in place of the sharps: F is 5, A
    // is 9. An empty text reads as a null character and is not found.
    const std::size_t step = std::string_view("C D EF G A B").find(text[0]);
    if (step == std::string_view::npos || text.size() < 2)
        line.fail("'" + text + "' is neither a note like F#3 nor a drum");
    const int accidental = (text[1] == '#') - (text[1] == 'b');
    const int octave = line.to_integer(text.substr(accidental == 0 ? 1 : 2));
    // C4 gives 12 * 5 + 0 = 60, and F#2 gives 12 * 3 + 5 + 1 = 42.
    return 12 * (octave + 1) + static_cast<int>(step) + accidental;
}

// The keys sound together from 0 to the end. They are captured by copy, because the generator
// outlives the words it was parsed from.
Generator hold_keys(const std::string& instrument, const std::vector<int>& keys) {
    return [=](double seconds, Random&) {
        std::vector<Note> notes;
        notes.reserve(keys.size());
        for (const int key : keys) notes.push_back({.end = seconds, .key = key});
        return play_notes(instrument, notes, seconds);
    };
}

Generator parse_generator(Words& words) {
    if (words.accept("sample")) return hold_keys(words.word(), {Note().key});
    if (words.accept("note")) {
        const std::string instrument = words.word();
        std::vector<int> keys;
        for (const std::string& key : words.list()) keys.push_back(parse_key(words.line(), key));
        return hold_keys(instrument, keys);
    }
    if (words.accept("tone")) {
        const Wave wave = choose<Wave>(words, {{"sine", Wave::sine},
                                               {"triangle", Wave::triangle},
                                               {"square", Wave::square},
                                               {"sawtooth", Wave::sawtooth}});
        // The glide is read here, while parsing; inside the body it would be read at render time,
        // after the words have gone.
        return [wave, hertz = words.glide()](double seconds, Random&) {
            return make_tone(wave, hertz, seconds);
        };
    }
    if (words.accept("noise")) {
        const auto colour =
            choose<Noise>(words, {{"white", Noise::white}, {"pink", Noise::pink}, {"brown", Noise::brown}});
        return [colour](double seconds, Random& random) { return make_noise(colour, seconds, random); };
    }
    if (words.accept("voice")) {
        const auto vowel = choose<Vowel>(words, {{"ah", {780, 1250}},
                                                 {"eh", {600, 1800}},
                                                 {"ee", {340, 2200}},
                                                 {"oh", {500, 880}},
                                                 {"oo", {330, 760}},
                                                 {"uh", {600, 1150}}});
        return [vowel, hertz = words.glide()](double seconds, Random& random) {
            return make_voice(vowel, hertz, seconds, random);
        };
    }
    if (words.accept("ring")) {
        return
            [partials = words.positives()](double seconds, Random&) { return make_ring(partials, seconds); };
    }
    if (words.accept("crackle")) {
        return [rate = words.positive()](double seconds, Random& random) {
            return make_crackle(rate, seconds, random);
        };
    }
    words.reject();
}

std::vector<double> parse_starts(Words& words) {
    std::vector<double> starts;
    for (const std::string& item : words.list()) {
        starts.push_back(words.line().to_number(item));
        if (starts.back() < 0) words.line().fail("nothing can start before 0");
    }
    return starts;
}

/// "times N every SECONDS", after its first word.
std::vector<double> parse_repeats(Words& words, const std::vector<double>& starts) {
    // Each round repeats the whole list: starts 0 and 1 with 'times 2 every 0.5' give 0, 1, 0.5,
    // 1.5, so the result need not be in order.
    const int times = words.count();
    if (!words.accept("every")) words.line().fail("expected 'times N every SECONDS'");
    const double interval = words.positive();
    std::vector<double> repeated;
    for (int i = 0; i < times; ++i) {
        for (const double start : starts) repeated.push_back(start + i * interval);
    }
    return repeated;
}

Layer parse_layer(const SourceLine& line, double loop) {
    Words words(line, 0);
    Layer layer{.place = line.place};
    const Generator generator = parse_generator(words);
    if (words.accept("throughout")) {
        if (loop == 0) line.fail("only a loop has layers that last throughout");
        // A tone meets itself in step at the seam; anything else meets a stranger.
        layer.seam_curve = line.word(0) == "tone" ? 1 : 0.5;
    }
    // A seam curve above 0 marks a layer that lasts throughout: its length is the loop plus
    // seam_length, and none is read from the line. Any other layer must give its length here.
    const double seconds = layer.seam_curve > 0 ? loop + seam_length : words.positive();

    Glide speed{{1}};
    double skip = 0;
    while (!words.done()) {
        if (words.accept("at")) {
            // Replaces the list, so 'at' has to come before a 'times' that is to repeat it.
            layer.starts = parse_starts(words);
        } else if (words.accept("times")) {
            layer.starts = parse_repeats(words, layer.starts);
        } else if (words.accept("vary")) {
            layer.variation = words.positive();
        } else if (words.accept("gain")) {
            layer.gain = words.number();
        } else if (words.accept("speed")) {
            speed = words.glide();
        } else if (words.accept("skip")) {
            skip = words.positive();
        } else if (words.accept("band")) {
            layer.band = words.glide();
        } else if (words.accept("attack")) {
            layer.attack = words.positive();
        } else if (words.accept("decay")) {
            layer.decay = words.positive();
        } else if (words.accept("release")) {
            layer.release = words.positive();
        } else {
            words.reject();
        }
    }
    layer.effects = words.effects();
    layer.source = [=](Random& random) {
        // Replaying at up to the highest speed uses that many times the length, after the skipped
        // part: skip 0.1, length 2 and a glide from 1 to 1.5 need 0.1 + 3 = 3.1 seconds.
        const Samples raw = generator(skip + seconds * std::ranges::max(speed.values), random);
        return replay(raw, samples_in(skip), speed, samples_in(seconds));
    };
    return layer;
}

Recipe parse_heading(const SourceLine& line) {
    const std::optional<double> level = level_of(line.word(0));
    if (!level || line.indent > 0) line.fail("expected a heading like 'effect snd_door'");
    Recipe recipe{.name = line.word(1), .level = *level};
    Words words(line, 2);
    while (!words.done()) {
        if (words.accept("loop")) {
            // Rounded before any layer is parsed, because layers that last throughout take their
            // length from it.
            recipe.loop = round_to_steps(words.positive());
        } else if (words.accept("gain")) {
            recipe.gain = words.number();
        } else {
            words.reject();
        }
    }
    recipe.finish = words.effects();
    return recipe;
}

}  // namespace

std::vector<Job> plan_effects(const std::vector<SourceLine>& lines) {
    std::vector<Job> jobs;
    // The inner loop does the stepping and stops at the next unindented line, which is taken as
    // the next heading.
    for (auto line = lines.begin(); line != lines.end();) {
        Recipe recipe = parse_heading(*line);
        // The fingerprint takes in the heading here and then the layers in order, so it covers the
        // whole recipe.
        Job job{recipe.name, line->place, Fingerprint().add(*line)};
        for (++line; line != lines.end() && line->indent > 0; ++line) {
            recipe.layers.push_back(parse_layer(*line, recipe.loop));
            job.fingerprint.add(*line);
        }
        if (recipe.layers.empty()) throw SourceError(job.place, recipe.name + " has no layers");
        // Copies the recipe, which ends with this round, so it must come after the last layer is
        // added.
        job.render = RenderSound([recipe] { return render(recipe); });
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace mossbay::bake::audio
