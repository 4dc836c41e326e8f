#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/core/image.hpp"

namespace mossbay::bake {

struct ContactSheetRequest {
    std::filesystem::path data;
    std::vector<std::string> names;  ///< A name that ends in `*` stands for all that begin so.
    int scale = 1;
    int every = 1;  ///< Shows frames 0, every, 2 * every, ...
};

/// Baked sprites side by side on grey, labelled, with their origins and collision boxes marked.
Image draw_contact_sheet(const ContactSheetRequest& request);

}  // namespace mossbay::bake
