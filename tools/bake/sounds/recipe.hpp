#pragma once

#include <optional>

#include "bake/sounds/signal.hpp"

namespace mossbay::bake::audio {

/// Sox effects, and the line that asked for them.
struct Effects {
    SourcePlace place;
    std::vector<std::string> words;
};

/// One ingredient of a sound: a source, its shaping, and the moments at which it is heard.
struct Layer {
    SourcePlace place;
    std::function<Samples(Random&)> source;
    std::optional<Glide> band;
    double attack = 0;
    double release = 0.01;
    double decay = 0;
    /// Above zero for a layer that lasts throughout a loop: the curve of the cross-fade at the seam.
    double seam_curve = 0;
    Effects effects;
    double gain = 0;  ///< Decibels; all layers are equally loud before it.
    std::vector<double> starts = {0};
    double variation = 0;  ///< How far each hearing may stray in speed, strength and time.
};

/// The overlap of a lasting layer's end with its start, in seconds.
inline constexpr double seam_length = 0.2;

struct Recipe {
    std::string name;
    double level = 0;  ///< The loudness of its class, in decibels below full scale.
    double gain = 0;   ///< Decibels by which it departs from its class.
    double loop = 0;   ///< Seconds; zero for a sound that plays once.
    std::vector<Layer> layers;
    Effects finish;
};

/// The loudness of a class of sound ("effect", "music", ...), if there is such a class.
std::optional<double> level_of(std::string_view sound_class);

/// The game restarts a loop on a step, so a loop with no gap lasts a whole number of steps.
double round_to_steps(double seconds);

Samples render(const Recipe& recipe);

}  // namespace mossbay::bake::audio
