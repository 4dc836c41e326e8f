/*
 * Answers how strongly a paint acts at one pixel, through a table of named functions from a Sample
 * to a strength. Gradients measure the sample's local point against the shape's area, so they
 * follow the shape, while noise reads the picture's own x and y and stays put when a shape moves.
 * find_field turns a name into a Field holding one of these functions; Field::at then calls it, or
 * looks up a tile instead.
 */
#include "bake/places/field.hpp"

#include <algorithm>
#include <cmath>

#include "bake/places/noise.hpp"

namespace mossbay::bake::places {
namespace {

float share(double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); }
// A side shorter than 1 counts as 1, which keeps a shape without width from dividing by zero.
float across(const Sample& s) { return share((s.local.x - s.area.x) / std::max(s.area.width, 1.0)); }
float down(const Sample& s) { return share((s.local.y - s.area.y) / std::max(s.area.height, 1.0)); }
float outwards(const Sample& s) { return share(2 * std::hypot(across(s) - .5f, down(s) - .5f)); }

// Patches where the noise rises above a threshold.
float patches(const Sample& s, float x_rate, float y_rate, int octaves, float threshold, float gain) {
    const auto noise_at = [&](int x) {
        return fractal_noise(static_cast<float>(x) * x_rate, static_cast<float>(s.y) * y_rate, octaves);
    };
    // With a period of 400 the fade starts at x = 300, and at x = 399 the noise is almost that of
    // x = -1, so column 0 follows on without a seam.
    float noise = noise_at(s.x);
    // The last quarter of a seamless picture fades into what lies to the left of its first column.
    if (s.period > 0) noise = std::lerp(noise, noise_at(s.x - s.period), share(4.0 * s.x / s.period - 3));
    // A threshold of .52 and a gain of 5 give 0 up to a noise of .52, .5 at .62, and 1 from .72
    // on.
    return share((noise - threshold) * gain);
}

float snow(const Sample& s) {
    return unit(mix(mix(static_cast<std::uint32_t>(s.x), static_cast<std::uint32_t>(s.y)),
                    static_cast<std::uint32_t>(s.frame)));
}

struct NamedField {
    std::string_view name;
    float usual_steps;
    float (*function)(const Sample&);
};

constexpr NamedField fields[] = {
    {"top", 1, [](const Sample& s) { return 1 - down(s); }},
    {"bottom", -1, down},
    {"left", -1, [](const Sample& s) { return 1 - across(s); }},
    {"right", 1, across},
    {"centre", 1, [](const Sample& s) { return 1 - outwards(s); }},
    {"rim", -1, outwards},
    {"column", 1, [](const Sample& s) { return 1 - std::abs(2 * across(s) - 1); }},
    {"row", 1, [](const Sample& s) { return 1 - std::abs(2 * down(s) - 1); }},
    {"vignette", -1,
     [](const Sample& s) {
         // The middle of a side gets about .27 and a corner about .99. The inner share() also
         // keeps pow() from a negative base.
         return std::pow(share(2 * std::hypot(across(s) - .5f, down(s) - .5f) - .7f) / .72f, 1.5f);
     }},
    {"grime", -1, [](const Sample& s) { return patches(s, .035f, .05f, 4, .52f, 5); }},
    {"drip", -1, [](const Sample& s) { return patches(s, .22f, .014f, 3, .55f, 6); }},
    {"grain", -1, [](const Sample& s) { return patches(s, .03f, .7f, 2, .545f, 9); }},
    {"speck", -1, [](const Sample& s) { return patches(s, .7f, .7f, 1, .635f, 14); }},
    {"glint", 1, [](const Sample& s) { return patches(s, .07f, .8f, 2, .6f, 14); }},
    {"cloud", 1, [](const Sample& s) { return patches(s, .008f, .07f, 4, .486f, 7); }},
    {"leaves", 1, [](const Sample& s) { return patches(s, .16f, .23f, 2, .52f, 16); }},
    {"fuzz", 2, [](const Sample& s) { return patches(s, .5f, .9f, 1, .5f, 14); }},
    {"fog", 1, [](const Sample& s) { return patches(s, .009f, .028f, 3, .3f, 2.4f); }},
    {"static", 4, snow},
};

int wrapped(double coordinate, int period) {
    // The remainder takes the sign of the coordinate: -0.5 floors to -1 and, with a period of 8,
    // wraps to 7. The period must not be 0.
    const int remainder = static_cast<int>(std::floor(coordinate)) % period;
    return remainder < 0 ? remainder + period : remainder;
}

}  // namespace

float Field::at(const Sample& sample) const {
    if (!tile) return function(sample);
    return tile
        ->steps[wrapped(sample.local.y, tile->height) * tile->width + wrapped(sample.local.x, tile->width)];
}

std::optional<Field> find_field(std::string_view name) {
    const auto* found = std::ranges::find(fields, name, &NamedField::name);
    if (found == std::end(fields)) return std::nullopt;
    return Field{found->function, nullptr, found->usual_steps};
}

}  // namespace mossbay::bake::places
