/*
 * Gathers lamps into two grids of light, one for surfaces and one for the air, and turns each into
 * an Image. add works out a lamp's brightness in a Patch of its own, blurs it there and blends it
 * into both grids. veil then reads the surface grid to make darkness that thins where there is
 * light, and haze reads the air grid to make the glow itself. Both round the light to a few
 * dithered levels, and neither changes the grids, so lamps must be added before the pictures are
 * made.
 */
#include "bake/places/lighting.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "bake/places/noise.hpp"

namespace mossbay::bake::places {
namespace {

constexpr float veil_levels = 14, haze_levels = 40;

std::array<float, 3> channels(Colour colour) {
    return {colour.red / 255.f, colour.green / 255.f, colour.blue / 255.f};
}

Colour packed(const std::array<float, 3>& rgb, float alpha) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
    };
    return {byte(rgb[0]), byte(rgb[1]), byte(rgb[2]), byte(alpha)};
}

// Splits a light into its level, dithered to one of a few, and its hue.
float quantise(std::array<float, 3>& light, float levels, int x, int y) {
    // The floor of .004 keeps an unlit pixel from dividing by zero below, and still dithers to
    // level 0.
    const float level = std::max({light[0], light[1], light[2], .004f});
    // Changes the caller's light in place: {.5, .25, 0} becomes the hue {1, .5, 0}, and with 14
    // levels the returned level is 7 / 14.
    for (float& channel : light) channel = std::round(channel / level * 12) / 12;
    return static_cast<float>(dither(level * levels, .35f, x, y)) / levels;
}

// Three straight pieces that meet at .72 and .25, so no ring shows between them. Past a distance
// of 1 the last would go negative and is held at 0.
float glow_profile(float distance) {
    if (distance < .3f) return std::lerp(1.f, .72f, distance / .3f);
    if (distance < .65f) return std::lerp(.72f, .25f, (distance - .3f) / .35f);
    return std::max(0.f, std::lerp(.25f, 0.f, (distance - .65f) / .35f));
}

// A running mean along one line of a grid.
void blur_line(float* first, int count, std::ptrdiff_t stride, int radius) {
    // sums[n] is the total of the first n values, so each mean is one subtraction, and the line
    // can be overwritten while it is being read.
    std::vector<float> sums(count + 1);
    for (int index = 0; index < count; ++index) sums[index + 1] = sums[index] + first[index * stride];
    for (int index = 0; index < count; ++index) {
        const float sum = sums[std::min(index + radius + 1, count)] - sums[std::max(index - radius, 0)];
        // Divides by the full window even at the ends, so what lies outside counts as dark. With a
        // radius of 1, 0 0 3 0 0 becomes 0 1 1 1 0.
        first[index * stride] = sum / static_cast<float>(2 * radius + 1);
    }
}

// A lamp's brightness over its own bounds, with room for the blur.
struct Patch {
    int left, top, width, height;
    std::vector<float> levels;

    // Needs a shape with at least one span, its spans in order of y, since the first and last give
    // the top and bottom rows.
    explicit Patch(const Lamp& lamp) {
        const int first_x = std::ranges::min(lamp.shape, {}, &Span::left).left,
                  first_y = lamp.shape.front().y;
        const int columns = std::ranges::max(lamp.shape, {}, &Span::right).right - first_x;
        // Each of the two blur passes spreads light by `blur` pixels, hence a margin of twice
        // that.
        const int rows = lamp.shape.back().y + 1 - first_y, margin = 2 * lamp.blur;
        left = first_x - margin;
        top = first_y - margin;
        width = columns + 2 * margin;
        height = rows + 2 * margin;
        levels.resize(static_cast<std::size_t>(width) * height);
        for (const Span& span : lamp.shape) {
            // Taken at the pixel's middle: over 10 rows v runs from .05 to .95, the same distance
            // from either end.
            const float v = (static_cast<float>(span.y - first_y) + .5f) / static_cast<float>(rows);
            for (int x = span.left; x < span.right; ++x) {
                const float u = (static_cast<float>(x - first_x) + .5f) / static_cast<float>(columns);
                at(x, span.y) = level(lamp.falloff, u, v);
            }
        }
        // A second running mean turns the flat window of the first into one that weighs the middle
        // more, for a softer edge.
        for (int pass = 0; lamp.blur > 0 && pass < 2; ++pass) {
            for (int y = 0; y < height; ++y) blur_line(&at(left, top + y), width, 1, lamp.blur);
            for (int x = 0; x < width; ++x) blur_line(&at(left + x, top), height, width, lamp.blur);
        }
    }

    static float level(Lamp::Falloff falloff, float u, float v) {
        if (falloff == Lamp::Falloff::outwards) return glow_profile(2 * std::hypot(u - .5f, v - .5f));
        return falloff == Lamp::Falloff::downwards ? std::lerp(1.f, .12f, v) : 1;
    }

    // Takes x and y in the picture, not in the patch.
    float& at(int x, int y) { return levels[static_cast<std::size_t>(y - top) * width + x - left]; }
};

}  // namespace

Lighting::Lighting(int width, int height)
    : width_(width),
      height_(height),
      on_surfaces_(static_cast<std::size_t>(width) * height),
      in_air_(on_surfaces_) {}

void Lighting::add(const Lamp& lamp) {
    if (lamp.shape.empty()) return;
    Patch patch(lamp);
    const Light colour = channels(lamp.colour);
    const auto screen = [&](Light& light, float level) {
        for (int channel = 0; channel < 3; ++channel) {
            // Adds a share of what is still missing to full light, so lamps never pass 1 and their
            // order does not matter: two of .5 give .75.
            light[channel] += (1 - light[channel]) * colour[channel] * std::clamp(level, 0.f, 1.f);
        }
    };
    for (int y = std::max(patch.top, 0); y < std::min(patch.top + patch.height, height_); ++y) {
        for (int x = std::max(patch.left, 0); x < std::min(patch.left + patch.width, width_); ++x) {
            screen(on_surfaces_[y * width_ + x], patch.at(x, y) * lamp.strength);
            screen(in_air_[y * width_ + x], patch.at(x, y) * lamp.haze);
        }
    }
}

Image Lighting::veil(const Darkness& darkness, const Canvas& backdrop) const {
    Image image(width_, height_);
    const Light shadow = channels(darkness.colour);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!backdrop.is_covered(x, y)) continue;
            Light hue = on_surfaces_[y * width_ + x];
            // quantise leaves only the hue in `hue`, so the level has to be taken before the hue
            // is squared. A pixel with a shine of 1 gets neither darkness nor tint.
            const float level = quantise(hue, veil_levels, x, y), dull = 1 - backdrop.shine(x, y);
            // Mixed with the cold ambient light a lamp comes out nearly white, so its hue is deepened.
            for (float& channel : hue) channel *= channel;
            const float dark = darkness.alpha * (1 - level) * dull;
            // A white lamp has a lowest channel of 1 and so tints nothing; a purely red one tints
            // in full.
            const float tint = darkness.tint * level * (1 - std::ranges::min(hue)) * dull;
            // The tint lies over the darkness, and both become one pixel. Dark .5 and tint .2 give
            // an alpha of .6, in which the shadow's colour weighs .4 / .6 and the hue .2 / .6.
            const float alpha = 1 - (1 - dark) * (1 - tint);
            // Less than about one step of an 8-bit alpha. Skipping it also keeps the division
            // below away from zero.
            if (alpha < .004f) continue;
            for (int channel = 0; channel < 3; ++channel) {
                hue[channel] = (shadow[channel] * dark * (1 - tint) + hue[channel] * tint) / alpha;
            }
            image.at(x, y) = packed(hue, alpha);
        }
    }
    return image;
}

Image Lighting::haze() const {
    Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Light hue = in_air_[y * width_ + x];
            // Light that no lamp has touched is still exactly zero.
            if (hue == Light{}) continue;
            if (const float level = quantise(hue, haze_levels, x, y); level > 0)
                image.at(x, y) = packed(hue, level);
        }
    }
    return image;
}

}  // namespace mossbay::bake::places
