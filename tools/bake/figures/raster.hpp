#pragma once

#include "bake/figures/stroke.hpp"

namespace mossbay::bake::figures {

/// Zero where a stroke is not; elsewhere 1, or for a grid its letter.
using Mask = Plane<char>;

/// `points` are the stroke's vertices, put in their places. Not for grids.
Mask rasterise(const Stroke& stroke, const std::vector<Point>& points);

/// A grid turns only by quarters and shears, which keep every hand-placed pixel.
Mask rasterise_grid(const Stroke& stroke, const Bone& bone);

}  // namespace mossbay::bake::figures
