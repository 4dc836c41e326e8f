#pragma once

#include "bake/core/job.hpp"

namespace mossbay::bake {

/// The recipes under assets/sounds/ and the tunes under assets/music/.
std::vector<Job> plan_sounds(const Sources& sources);

}  // namespace mossbay::bake
