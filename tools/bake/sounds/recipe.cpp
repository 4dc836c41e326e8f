/*
 * Renders a recipe to finished samples. Each layer is made and shaped at the working rate, evened
 * out in loudness and added to the mix once per start. The mix then goes through sox, which brings
 * it to the playing rate, and is folded into a loop or trimmed before it gets its final level.
 * Errors from a source or from sox are rethrown with the place of the line behind them.
 */
#include "bake/sounds/recipe.hpp"

#include <algorithm>
#include <cmath>

#include "bake/sounds/programs.hpp"

namespace mossbay::bake::audio {
namespace {

constexpr int steps_per_second = 30;
/// Leaves room for several sounds to play at once.
constexpr double highest_peak = -5;
/// A crack or a click is all peak: it reaches its level only if this many decibels may be rounded off.
constexpr double most_limiting = 8;
constexpr double silence = 1e-6;

constexpr std::pair<std::string_view, double> class_levels[] = {
    {"effect", -14}, {"stinger", -16}, {"music", -23}, {"ambience", -27}, {"footstep", -30},
};

Samples apply(const Effects& effects, Samples samples, int rate) {
    try {
        return apply_effects(std::move(samples), effects.words, rate);
    } catch (const std::runtime_error& error) {
        throw SourceError(effects.place, error.what());
    }
}

Samples source_of(const Layer& layer, Random& random) {
    try {
        return layer.source(random);
    } catch (const std::runtime_error& error) {
        throw SourceError(layer.place, error.what());
    }
}

Samples shape(const Layer& layer, Random& random) {
    Samples samples = source_of(layer, random);
    // add_layer divides by the loudness, so silence has to stop here.
    if (peak(samples) < silence) throw SourceError(layer.place, "this makes no sound");
    if (layer.band) sweep_band(samples, *layer.band);
    if (layer.decay > 0) decay(samples, layer.decay);
    const std::size_t length = samples.size();
    if (layer.seam_curve == 0) {
        fade_in(samples, samples_in(layer.attack), 2);
        fade_out(samples, samples_in(layer.release), 2);
    }
    if (!layer.effects.words.empty()) samples = apply(layer.effects, std::move(samples), work_rate);
    if (layer.seam_curve > 0) {
        // Effects can lengthen the samples, as reverb does by 3 seconds. The layer is cut back
        // first so that the closing fade lies on the seam.
        samples.resize(length);
        fade_in(samples, samples_in(seam_length), layer.seam_curve);
        fade_out(samples, samples_in(seam_length), layer.seam_curve);
    }
    return samples;
}

void add_layer(Samples& mix, const Layer& layer, Random& random) {
    const Samples samples = shape(layer, random);
    // A layer of loudness 0.1 with a gain of -6 dB is multiplied by 0.501 / 0.1, or about 5.
    const double gain = from_decibels(layer.gain) / loudness(samples, work_rate);
    for (const double start : layer.starts) {
        const double speed = std::exp(layer.variation * random.next());
        // Strength only ever falls. With a variation of 0.1 it goes down to exp(-0.3), or 0.74,
        // while the speed lies between 0.90 and 1.11.
        const double strength = std::exp(-3 * layer.variation * std::abs(random.next()));
        // A hearing at 0 stays there, so the sound does not start late.
        const double delay = start > 0 ? layer.variation * std::abs(random.next()) / 4 : 0;
        const auto length = static_cast<std::size_t>(samples.size() / speed);
        add_into(mix, replay(samples, 0, {{speed}}, length), samples_in(start + delay), gain * strength);
    }
}

}  // namespace

std::optional<double> level_of(std::string_view sound_class) {
    for (const auto& [name, level] : class_levels) {
        if (name == sound_class) return level;
    }
    return std::nullopt;
}

double round_to_steps(double seconds) {
    // At least one step: 0.01 seconds would round to none, and render takes a loop of 0 for a
    // sound that plays once.
    return std::max(1.0, std::round(seconds * steps_per_second)) / steps_per_second;
}

Samples render(const Recipe& recipe) {
    // The name alone is the seed, and all layers draw from this one generator in turn, so adding
    // or moving a layer changes the numbers that later ones get.
    Random random(Fingerprint().add(recipe.name).value());
    Samples mix;
    for (const Layer& layer : recipe.layers) add_layer(mix, layer, random);

    Effects finish = recipe.finish;
    finish.words.insert(finish.words.end(), {"highpass", "25"});
    Samples samples = apply(finish, std::move(mix), sample_rate);
    if (peak(samples) < silence) throw std::runtime_error("this makes no sound");
    if (recipe.loop > 0) {
        // Folding comes after sox, so that the tails of the effects wrap round too.
        samples = fold(samples, std::lround(recipe.loop * sample_rate));
    } else {
        trim(samples);
        fade_out(samples, sample_rate / 200, 1);
    }
    const double to_level = from_decibels(recipe.level + recipe.gain) / loudness(samples, sample_rate);
    // The peak may stand at most 3 dB above full scale here (-5 + 8), and limit then bends it
    // below -5 dB. A very peaky sound therefore stays under its class level.
    amplify(samples, std::min(to_level, from_decibels(highest_peak + most_limiting) / peak(samples)));
    limit(samples, from_decibels(highest_peak));
    return samples;
}

}  // namespace mossbay::bake::audio
