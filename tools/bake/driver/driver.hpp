#pragma once

#include <span>

#include "bake/core/job.hpp"

namespace mossbay::bake {

struct FrontEnd {
    Planner plan;
    std::string_view code_stamp;  ///< Changes whenever the code that renders its jobs does.
};

struct Folders {
    std::filesystem::path assets;
    std::filesystem::path data;       ///< What the game loads.
    std::filesystem::path generated;  ///< What only the build needs: the names, and the ledger.
};

struct Outcome {
    int baked = 0;
    std::vector<std::string> errors;  ///< One for each job that failed; the others are baked regardless.
};

/// Brings the output up to date with the sources. Throws if the sources cannot even be planned.
Outcome bake_assets(std::span<const FrontEnd> front_ends, const Folders& folders);

}  // namespace mossbay::bake
