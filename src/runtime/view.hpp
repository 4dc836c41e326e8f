#pragma once

#include <array>
#include <optional>

#include "runtime/geometry.hpp"
#include "runtime/ids.hpp"

namespace mossbay {

/// The size of the picture that the player sees. A smaller view is enlarged to fill it.
inline constexpr int screen_width = 512;
inline constexpr int screen_height = 288;

/// A scrolling speed that lets the view jump straight to what it follows.
inline constexpr double unlimited = -1;

struct View {
    double x = 0;
    double y = 0;
    int width = screen_width;
    int height = screen_height;
    bool visible = false;
    std::optional<Kind> follows;  ///< With no instance of that kind, the view holds still.
    double hspeed = unlimited;    ///< The most pixels a step by which it moves.
    double vspeed = unlimited;

    Point corner() const { return {x, y}; }
    Box box() const { return {x, y, x + width, y + height}; }

    friend bool operator==(const View&, const View&) = default;
};

using Views = std::array<View, 3>;

}  // namespace mossbay
