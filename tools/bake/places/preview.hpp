#pragma once

#include <string>
#include <vector>

#include "bake/core/job.hpp"

namespace mossbay::bake::places {

/// Draws the pictures whose name, or whose file's name, matches one of the patterns, on one page:
/// a place with all its layers as the game stacks them, anything else with its frames in a row.
Image preview(const Sources& sources, const std::vector<std::string>& patterns);

}  // namespace mossbay::bake::places
