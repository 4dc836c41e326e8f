#pragma once

#include "runtime/behaviour.hpp"

namespace mossbay {

/// A drop shadow: the thing's own picture and frame in translucent black.
struct Shadow {
    Point offset{-8, 2};
    bool mirrors = true;    ///< Follows the thing's flip.
    bool turns = false;     ///< Follows its angle.
    bool optional = false;  ///< Left out while a `noshadow` exists.
};

inline constexpr Shadow figure_shadow{};
inline constexpr Shadow unmirrored_shadow{.mirrors = false};
inline constexpr Shadow prop_shadow{.offset = {-2, 2}};
inline constexpr Shadow wall_shadow{.offset = {-2, 0}};

void draw_shadow(const Self& self, Painter& painter, const Shadow& shadow);

/// The thing itself, where it is drawn (see `drawn_place`), in what it wears (see `worn_picture`).
void draw_figure(const Self& self, Painter& painter);

/// The look of most things: the shadow, then the thing.
Drawing shadowed(const Shadow& shadow);

/// For a member of a shadowed family that casts none.
void unshadowed(const Self& self, Painter& painter);

/// The look of a picture that covers the screen, at the instance's frame and alpha.
void fills_screen(const Self& self, Painter& painter);

}  // namespace mossbay
