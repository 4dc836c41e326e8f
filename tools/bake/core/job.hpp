#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bake/core/image.hpp"
#include "bake/core/palette.hpp"
#include "bake/core/source.hpp"

namespace mossbay::bake {

/// A collision box, relative to the origin; right and bottom are exclusive. All zero: no box.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Box&) const = default;
};

/// A run of words that a picture paints, as it shows in one frame.
struct PaintedWords {
    Box bounds;  ///< From the top left of the frame.
    /// The picture's pixels to one of the font's, across and down: whole and alike is crisp.
    double across = 1, down = 1;
    /// Degrees clockwise: only square turns keep each glyph's pixels whole.
    double turned = 0;
    /// The font's height in its own pixels.
    int size = 12;
    /// The glyph pixels that the picture paints over afterwards, as a pole or a rope in front of a sign:
    /// their bounds, and how many there are.
    Box crossed = {};
    int crossed_pixels = 0;
    std::string text = {};

    bool operator==(const PaintedWords&) const = default;
};

/// A baked sprite: one frame or more, all of one size.
struct Sheet {
    std::vector<Image> frames;
    int origin_x = 0;
    int origin_y = 0;
    Box box;
    /// Frame by frame, each run of painted words.
    std::vector<std::vector<PaintedWords>> words = {};
};

inline constexpr int sample_rate = 22050;

/// A baked sound: mono, between -1 and 1.
using Samples = std::vector<float>;

/// A running hash (64-bit FNV-1a) of what an asset is made from.
class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes) {
        for (const char byte : bytes) mix(static_cast<unsigned char>(byte));
        return add(bytes.size());
    }
    Fingerprint& add(std::uint64_t number) {
        for (int shift = 0; shift < 64; shift += 8) mix((number >> shift) & 0xff);
        return *this;
    }
    Fingerprint& add(const Fingerprint& other) { return add(other.value_); }
    /// The line's place is left out: moving a drawing within its file bakes nothing again.
    Fingerprint& add(const SourceLine& line) { return add(line.text).add(line.indent); }
    Fingerprint& add(const std::vector<SourceLine>& lines) {
        for (const SourceLine& line : lines) add(line);
        return *this;
    }

    std::uint64_t value() const { return value_; }

private:
    void mix(std::uint64_t byte) { value_ = (value_ ^ byte) * 0x100000001b3; }

    std::uint64_t value_ = 0xcbf29ce484222325;
};

using RenderSheet = std::function<Sheet()>;
using RenderSound = std::function<Samples()>;

/// One asset to bake.
struct Job {
    std::string name;  ///< spr_* for a sheet; snd_*, msc_* or amb_* for a sound.
    SourcePlace place;
    /// Of every source line that this asset depends on. The driver adds the palette and the baker's code.
    Fingerprint fingerprint;
    /// Called only if the fingerprint has changed, on any thread, beside other jobs. It may throw.
    std::variant<RenderSheet, RenderSound> render;
};

/// What a front end plans from. It outlives the jobs.
struct Sources {
    std::filesystem::path folder;  ///< assets/
    Palette palette;
};

/// Parses one family of sources and says what can be baked from them. It runs at every build, so it
/// leaves all slow work to the jobs.
using Planner = std::vector<Job> (*)(const Sources&);

}  // namespace mossbay::bake
