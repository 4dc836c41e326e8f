/*
 * Generates, shapes and measures samples. The generators build at the working rate; most shapers
 * change their samples in place, and loudness takes the rate as an argument because it serves
 * before and after sox. Sliding values come from Glide::at, fed with the share of the samples
 * already passed. Random numbers come from the caller's generator, so the order of calls decides
 * the result.
 */
#include "bake/sounds/signal.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mossbay::bake::audio {
namespace {

constexpr double turn = 2 * std::numbers::pi;

double share(std::size_t part, std::size_t whole) { return static_cast<double>(part) / whole; }

// The phase runs from 0 up to 1. The triangle starts at -1 and peaks at 1 halfway.
double wave_at(Wave wave, double phase) {
    switch (wave) {
        case Wave::sine: return std::sin(turn * phase);
        case Wave::triangle: return 1 - 4 * std::abs(phase - 0.5);
        case Wave::square: return phase < 0.5 ? 1 : -1;
        case Wave::sawtooth: return 2 * phase - 1;
    }
    return 0;
}

/// A one-pole low-pass filter.
class Smoother {
public:
    // The share of the distance to the input covered in each sample: for 100 Hz at a rate of 48000
    // it is 0.013. The level carries over between calls, so each signal needs its own Smoother.
    Smoother(double hertz, int rate) : step_(1 - std::exp(-turn * hertz / rate)) {}
    double operator()(double input) { return level_ += step_ * (input - level_); }

private:
    double step_;
    double level_ = 0;
};

}  // namespace

std::size_t samples_in(double seconds) { return std::lround(seconds * work_rate); }

double from_decibels(double decibels) { return std::pow(10, decibels / 20); }

double Glide::at(double progress) const {
    if (values.size() == 1) return values[0];
    // Slides by equal ratios, as pitch is heard, which is why the values must be above zero.
    // 400>2000>300 at 0.25 gives position 0.5 and 400 * sqrt(5), or 894. At 1 the capped index
    // still has a neighbour, and the last value comes out.
    const double position = progress * (values.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(position), values.size() - 2);
    return values[index] * std::pow(values[index + 1] / values[index], position - index);
}

Samples make_tone(Wave wave, const Glide& hertz, double seconds) {
    Samples samples(samples_in(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = wave_at(wave, phase);
        // Adding up the phase, rather than computing it from the time, keeps the wave unbroken
        // while the pitch slides.
        phase = std::fmod(phase + hertz.at(share(i, samples.size())) / work_rate, 1);
    }
    return samples;
}

Samples make_noise(Noise colour, double seconds, Random& random) {
    Samples samples(samples_in(seconds));
    Smoother low(60, work_rate), middle(400, work_rate), high(2700, work_rate);
    for (float& sample : samples) {
        const double white = random.next();
        switch (colour) {
            case Noise::white: sample = white; break;
            case Noise::pink:
                sample = 6.7 * low(white) + 2.6 * middle(white) + high(white) + 0.2 * white;
                break;
            case Noise::brown: sample = low(white); break;
        }
    }
    return samples;
}

Samples make_voice(Vowel vowel, const Glide& hertz, double seconds, Random& random) {
    Samples throat(samples_in(seconds));
    double phase = 0, waver = 0, jitter = 0, strength = 1;
    for (std::size_t i = 0; i < throat.size(); ++i) {
        // waver and jitter change only when a new pulse begins. waver drifts, keeping 0.9 of its
        // last value, and so stays within 0.15; jitter is drawn afresh.
        phase += hertz.at(share(i, throat.size())) * (1 + waver + jitter) / work_rate;
        if (phase >= 1) {
            phase -= 1;
            waver = 0.9 * waver + 0.015 * random.next();
            jitter = 0.03 * random.next();
            strength = 1 + 0.35 * random.next();
        }
        const double breath = 0.25 * phase * random.next();
        // The cube of the phase averages 0.25 over a pulse, so taking that away centres the wave
        // on zero.
        throat[i] = strength * (std::pow(phase, 3) - 0.25) + breath;
    }

    struct Formant {
        double hertz, gain;
    };
    Samples mouth;
    for (const Formant formant : {Formant{vowel.first, 1}, {vowel.second, -0.9}, {2550, 0.6}, {3400, -0.3}}) {
        // The mouth opens, holds the vowel, and closes again.
        const double open = formant.hertz;
        Samples resonance = throat;
        // For a formant of 700 Hz the centre moves through 616, 700, 700, 679 and 574.
        sweep_band(resonance, {{0.88 * open, open, open, 0.97 * open, 0.82 * open}}, 7);
        add_into(mouth, resonance, 0, formant.gain);
    }
    return mouth;
}

Samples make_ring(const std::vector<double>& partials, double seconds) {
    Samples samples;
    for (const double hertz : partials) {
        // A partial four times as high as the first has strength 0.5: it is half as loud and falls
        // by 40 dB in half the time.
        const double strength = std::sqrt(partials[0] / hertz);
        Samples partial = make_tone(Wave::sine, {{hertz}}, seconds);
        decay(partial, seconds * strength);
        add_into(samples, partial, 0, strength);
    }
    return samples;
}

Samples make_crackle(double per_second, double seconds, Random& random) {
    Samples samples(samples_in(seconds));
    double burst = 1;
    for (float& sample : samples) {
        // The absolute value is spread evenly from 0 to 1, so this comes true about per_second
        // times a second. Squaring makes small bursts commoner than large ones.
        if (std::abs(random.next()) < per_second / work_rate) burst += std::pow(random.next(), 2);
        sample = burst * random.next();
        // A burst halves in about 34 samples. Cutting it to zero keeps it from going denormal.
        burst = burst < 1e-6 ? 0 : burst * 0.98;
    }
    return samples;
}

Samples replay(const Samples& source, std::size_t start, const Glide& speed, std::size_t length) {
    Samples samples(length);
    double position = start;
    // Stops while there is still a next sample to interpolate towards; the rest of the result
    // stays silent.
    for (std::size_t i = 0; i < length && position + 1 < source.size(); ++i) {
        const auto index = static_cast<std::size_t>(position);
        samples[i] = std::lerp(source[index], source[index + 1], position - index);
        position += speed.at(share(i, length));
    }
    return samples;
}

void sweep_band(Samples& samples, const Glide& hertz, double sharpness) {
    const double damping = 1 / sharpness;
    double low = 0, band = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // At a sixth of the rate `tuning` is exactly 1. The cap keeps it from going higher, where
        // this feedback filter can become unstable.
        const double centre = std::min(hertz.at(share(i, samples.size())), work_rate / 6.0);
        const double tuning = 2 * std::sin(std::numbers::pi * centre / work_rate);
        low += tuning * band;
        band += tuning * (samples[i] - low - damping * band);
        samples[i] = band;
    }
}

void fade_in(Samples& samples, std::size_t length, double curve) {
    length = std::min(length, samples.size());
    // A length of 4 with curve 2 gives gains of 0, 1/16, 1/4 and 9/16, and full level from there
    // on.
    for (std::size_t i = 0; i < length; ++i) samples[i] *= std::pow(share(i, length), curve);
}

void fade_out(Samples& samples, std::size_t length, double curve) {
    length = std::min(length, samples.size());
    for (std::size_t i = 0; i < length; ++i)
        samples[samples.size() - 1 - i] *= std::pow(share(i, length), curve);
}

void decay(Samples& samples, double seconds) {
    // The 40 dB are spread evenly over the samples. `seconds` must be above zero; shape skips the
    // call otherwise.
    const double step = from_decibels(-40 / (seconds * work_rate));
    double gain = 1;
    for (float& sample : samples) sample *= gain *= step;
}

void amplify(Samples& samples, double gain) {
    for (float& sample : samples) sample *= gain;
}

void limit(Samples& samples, double ceiling) {
    const double knee = ceiling / 2;
    for (float& sample : samples) {
        // With a ceiling of 0.5 the knee is 0.25, and a sample of 0.5 becomes 0.25 + 0.25 *
        // tanh(1), or 0.44. Up to the knee, samples are unchanged.
        const double excess = std::abs(sample) - knee;
        if (excess > 0) sample = std::copysign(knee + knee * std::tanh(excess / knee), sample);
    }
}

void add_into(Samples& mix, const Samples& part, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

Samples fold(const Samples& samples, std::size_t length) {
    Samples loop(length);
    // With a length of 100, sample 250 is added to sample 50, so a tail may wrap more than once.
    // The length must be above zero.
    for (std::size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
    return loop;
}

void trim(Samples& samples) {
    // The floor is relative to the peak, about 0.003 of it, so quiet sounds are not cut sooner
    // than loud ones.
    const double floor = peak(samples) * from_decibels(-50);
    while (!samples.empty() && std::abs(samples.back()) <= floor) samples.pop_back();
}

double peak(const Samples& samples) {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

double loudness(const Samples& samples, int rate) {
    std::vector<double> window(rate / 10);
    Smoother bass(100, rate);
    double energy = 0, most = 0;
    std::size_t slot = 0;
    for (const float sample : samples) {
        const double heard = sample - bass(sample + 1e-12);  // the offset keeps silence from going denormal
        // `window` is a ring holding the last tenth of a second of squares: the new one enters the
        // sum as the oldest leaves. A shorter sound is still divided by the whole window, and so
        // measures softer.
        energy += heard * heard - window[slot];
        window[slot] = heard * heard;
        if (++slot == window.size()) slot = 0;
        most = std::max(most, energy);
    }
    return std::sqrt(most / window.size());
}

}  // namespace mossbay::bake::audio
