// A field says how strongly a paint acts at each pixel of a shape: a gradient, a noise or a material.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bake/places/shape.hpp"

namespace mossbay::bake::places {

/// A material: the steps by which each pixel of a repeating tile lightens or darkens.
struct Tile {
    int width = 0, height = 0;
    std::vector<float> steps;
};

struct Sample {
    int x, y;     // In the picture.
    Point local;  ///< As the line that drew the shape sees it.
    Area area;    // The shape's bounds, likewise.
    int frame;
    int period;  ///< The width at which noise must repeat, or 0.
};

struct Field {
    float (*function)(const Sample&) = nullptr;
    const Tile* tile = nullptr;
    float usual_steps = 1;  ///< When it is named without an amount.

    float at(const Sample& sample) const;
};

std::optional<Field> find_field(std::string_view name);

}  // namespace mossbay::bake::places
