// The lamps of a place, and the two pictures made of them: darkness with holes in it, and lit air.
#pragma once

#include <array>
#include <vector>

#include "bake/core/image.hpp"
#include "bake/places/canvas.hpp"

namespace mossbay::bake::places {

struct Lamp {
    enum class Falloff { none, downwards, outwards };

    Shape shape;
    Falloff falloff = Falloff::none;
    int blur = 0;
    Colour colour;
    float strength = 0;
    float haze = 0;
};

struct Darkness {
    Colour colour;
    float alpha = 0;
    float tint = 0;  ///< How much a lamp colours what it lights.
};

class Lighting {
public:
    Lighting(int width, int height);

    void add(const Lamp& lamp);

    /// Clear wherever the backdrop is, so that the layers behind show as they were drawn.
    Image veil(const Darkness& darkness, const Canvas& backdrop) const;
    Image haze() const;

private:
    using Light = std::array<float, 3>;

    int width_, height_;
    std::vector<Light> on_surfaces_, in_air_;
};

}  // namespace mossbay::bake::places
