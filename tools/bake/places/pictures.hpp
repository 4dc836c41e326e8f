// Places, props, effects and screens: everything that is drawn in *.art files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/job.hpp"
#include "bake/places/script.hpp"

namespace mossbay::bake {

std::vector<Job> plan_places(const Sources& sources);

namespace places {

Library read_library(const std::filesystem::path& assets);

/// The sprites that a declaration yields, by name: one, or a place's backdrop, veil, haze and layers.
std::map<std::string, Sheet> render(const Statement& declaration, const Library& library,
                                    const Palette& palette);

}  // namespace places
}  // namespace mossbay::bake
