#pragma once

#include <vector>

#include "bake/core/job.hpp"

namespace mossbay::bake {

/// The sprites of assets/figures/ and assets/portraits/, whose language assets/figures/README.md tells.
std::vector<Job> plan_figures(const Sources& sources);

}  // namespace mossbay::bake
