#pragma once

#include "bake/figures/script.hpp"

namespace mossbay::bake::figures {

/// The cell is the smallest that holds every frame and the origin.
Sheet render_sprite(const std::vector<Figure>& figures, const Palette& palette);

Sheet render_portrait(const Figure& sitter, const Palette& palette);

}  // namespace mossbay::bake::figures
