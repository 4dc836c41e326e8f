// Repeatable randomness: the same source always bakes to the same picture.
#pragma once

#include <cstdint>
#include <string_view>

namespace mossbay::bake::places {

constexpr std::uint32_t mix(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 0x9e3779b1u + b * 0x85ebca6bu + 0x27d4eb2fu;
    h = (h ^ (h >> 16)) * 0x7feb352du;
    h = (h ^ (h >> 15)) * 0x846ca68bu;
    return h ^ (h >> 16);
}

constexpr std::uint32_t mix(std::uint32_t seed, std::string_view text) {
    for (char letter : text) seed = mix(seed, static_cast<unsigned char>(letter));
    return seed;
}

/// A hash as a number from 0 up to, but not including, 1.
constexpr float unit(std::uint32_t hash) { return static_cast<float>(hash >> 8) / (1 << 24); }

/// Gradient noise, mostly between 0.25 and 0.75.
float fractal_noise(float x, float y, int octaves);

/// Rounds to a whole number in an ordered pattern; `band` is the share of each unit that is patterned.
int dither(float value, float band, int x, int y);

}  // namespace mossbay::bake::places
