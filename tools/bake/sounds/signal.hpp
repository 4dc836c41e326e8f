#pragma once

#include <random>

#include "bake/core/job.hpp"

namespace mossbay::bake::audio {

/// Sounds are made at twice the rate they are played at, so that filters and harsh waves stay clean.
inline constexpr int work_rate = 2 * sample_rate;

std::size_t samples_in(double seconds);
double from_decibels(double decibels);

/// The same numbers on every machine, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(static_cast<std::uint32_t>(seed)) {}

    /// Between -1 and 1.
    double next() { return static_cast<double>(engine_()) / 2147483648.0 - 1; }

private:
    std::mt19937 engine_;
};

/// A pitch or a speed that slides through evenly spaced values above zero.
struct Glide {
    std::vector<double> values;

    /// `progress` runs from 0 to 1.
    double at(double progress) const;
};

enum class Wave { sine, triangle, square, sawtooth };
enum class Noise { white, pink, brown };

/// The first two resonances of the mouth, in hertz.
struct Vowel {
    double first = 0;
    double second = 0;
};

Samples make_tone(Wave wave, const Glide& hertz, double seconds);
Samples make_noise(Noise colour, double seconds, Random& random);
/// A strained human cry. No two pulses of the throat are alike, or it would buzz like a machine.
Samples make_voice(Vowel vowel, const Glide& hertz, double seconds, Random& random);
/// A struck object: its partials die away within `seconds`, the higher ones sooner.
Samples make_ring(const std::vector<double>& partials, double seconds);
/// Tiny bursts at random moments: sparks, gravel, splinters.
Samples make_crackle(double per_second, double seconds, Random& random);

/// `length` samples of `source`, read from `start` like a tape whose speed slides.
Samples replay(const Samples& source, std::size_t start, const Glide& speed, std::size_t length);
/// A resonant band-pass filter whose centre slides.
void sweep_band(Samples& samples, const Glide& hertz, double sharpness = 3);

/// The gain follows a straight line raised to `curve`: 0.5 keeps the power of a cross-fade even.
void fade_in(Samples& samples, std::size_t length, double curve);
void fade_out(Samples& samples, std::size_t length, double curve);
/// Falls by 40 dB in every `seconds`.
void decay(Samples& samples, double seconds);

void amplify(Samples& samples, double gain);
/// Bends whatever passes half the ceiling, so that nothing reaches it.
void limit(Samples& samples, double ceiling);
/// Lengthens `mix` as needed.
void add_into(Samples& mix, const Samples& part, std::size_t start, double gain);
/// Wraps whatever lies beyond `length` round to the start, so that the end leads into it.
Samples fold(const Samples& samples, std::size_t length);
/// Removes the near-silence at the end.
void trim(Samples& samples);

double peak(const Samples& samples);
/// The RMS of the loudest tenth of a second, with deep bass counted for as little as the ear does.
double loudness(const Samples& samples, int rate);

}  // namespace mossbay::bake::audio
