#pragma once

#include <optional>
#include <vector>

#include "bake/figures/costume.hpp"
#include "bake/figures/library.hpp"
#include "bake/figures/motion.hpp"

namespace mossbay::bake::figures {

/// Where a figure goes among those before it in the sprite.
enum class Order { in_front, behind, held };

/// Replaces a figure's colours: by one, or by the tones of a ramp according to their brightness.
struct Tint {
    Tone tone;
    bool flat = false;
};

/// Somebody in a sprite: what they wear, what they do and where.
struct Figure {
    explicit Figure(Costume bare) : costume(std::move(bare)) {}

    Costume costume;
    Motion motion;
    Point at;
    bool faces_left = false;
    bool clipped_at_floor = true;
    Order order = Order::in_front;
    int dim = 0;
    std::optional<Tint> tint;

    // The first figure's hold for the whole sprite.
    std::optional<Box> box;
    bool box_is_picture = false;
    bool outlined = true;
    bool highlighted = false;  ///< Brighter, with a rim of lamplight for an outline: a target.
    double alpha = 1;
};

/// Runs a sprite's or a portrait's definition, and all that it uses. There is at least one figure.
std::vector<Figure> assemble(const Definition& definition, const Library& library, const Palette& palette);

}  // namespace mossbay::bake::figures
