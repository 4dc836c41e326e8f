/*
 * Makes the repeatable noise behind textures and the ordered pattern behind gradients. Both depend
 * on their arguments alone, so pixels can be computed in any order.
 */
#include "bake/places/noise.hpp"

#include <algorithm>
#include <cmath>

namespace mossbay::bake::places {
namespace {

float gradient_noise(float x, float y, std::uint32_t octave) {
    static constexpr float directions[8][2] = {{.92f, .38f},   {.38f, .92f},   {-.38f, .92f}, {-.92f, .38f},
                                               {-.92f, -.38f}, {-.38f, -.92f}, {.38f, -.92f}, {.92f, -.38f}};
    const float left = std::floor(x), top = std::floor(y), u = x - left, v = y - top;
    // Goes through int because a negative float cannot be converted straight to unsigned. The
    // octave moves the row so that octaves do not share their directions.
    const auto column = static_cast<std::uint32_t>(static_cast<int>(left));
    const auto row = static_cast<std::uint32_t>(static_cast<int>(top)) + octave * 7919;
    const auto corner = [&](std::uint32_t i, std::uint32_t j) {
        const float* direction = directions[mix(column + i, row + j) & 7];
        return direction[0] * (u - static_cast<float>(i)) + direction[1] * (v - static_cast<float>(j));
    };
    // This curve is flat at 0 and 1, so neighbouring cells join without a crease.
    const float across = u * u * (3 - 2 * u), down = v * v * (3 - 2 * v);
    const float upper = corner(0, 0) * (1 - across) + corner(1, 0) * across;
    const float lower = corner(0, 1) * (1 - across) + corner(1, 1) * across;
    return upper + (lower - upper) * down;
}

}  // namespace

float fractal_noise(float x, float y, int octaves) {
    float sum = 0, scale = 1;
    for (int octave = 0; octave < octaves; ++octave, scale *= 2) {
        sum += gradient_noise(x * scale, y * scale, static_cast<std::uint32_t>(octave)) / scale;
    }
    // Centres the sum on .5, the value wherever x and y are both whole.
    return (sum + 1) / 2;
}

int dither(float value, float band, int x, int y) {
    static constexpr int order[2][2] = {{0, 2}, {3, 1}};
    const float whole = std::floor(value);
    // Counts how many pixels of each 2 by 2 block round up. With a band of .35, 3.5 gives 2, a
    // diagonal pair, while 3.2 gives 0. `band` must be above 0.
    const float quarters = std::clamp((value - whole - .5f) / band + .5f, 0.f, 1.f) * 4 + .5f;
    return static_cast<int>(whole) + (static_cast<int>(quarters) > order[y & 1][x & 1]);
}

}  // namespace mossbay::bake::places
