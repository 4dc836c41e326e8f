#pragma once

#include "bake/core/job.hpp"

namespace mossbay::bake::audio {

/// A job for each recipe of a .sfx file.
std::vector<Job> plan_effects(const std::vector<SourceLine>& lines);

}  // namespace mossbay::bake::audio
