#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/geometry.hpp"
#include "runtime/ids.hpp"

namespace mossbay {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colours {
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour yellow{255, 255, 0};
}  // namespace colours

/// 12, 16 and 32 pixels to a Chinese character.
enum class Font : std::uint8_t { text, large, title };

constexpr int line_height(Font font) {
    if (font == Font::title) return 38;
    return font == Font::large ? 20 : 16;
}

struct SpriteStyle {
    bool flipped = false;
    double angle = 0;  ///< Counterclockwise about the origin, after the flip.
    double alpha = 1;
    Colour tint;  ///< Multiplies the picture.
    double scale = 1;
};

struct TextStyle {
    Font font = Font::text;
    Colour colour;
    bool centred = false;
    double alpha = 1;
};

/// The screen, 512 by 288 pixels: SDL in the game, a recorder in tests.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Starts a black picture of the room. The pictures of any other room may be dropped.
    virtual void clear(Room room) = 0;
    /// One frame, which exists, with its origin at a whole pixel.
    virtual void sprite(Sprite sprite, int frame, Point at, const SpriteStyle& style) = 0;
    /// One line of UTF-8, enlarged `zoom` times; `at` is its top left, or its top centre.
    virtual void text(std::string_view line, Point at, const TextStyle& style, int zoom) = 0;
};

}  // namespace mossbay
