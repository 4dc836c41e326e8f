#pragma once

#include "bake/core/job.hpp"

namespace mossbay::bake::audio {

/// A job for each tune of an .abc file.
std::vector<Job> plan_music(const std::vector<SourceLine>& lines);

}  // namespace mossbay::bake::audio
