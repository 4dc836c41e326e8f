#pragma once

#include "bake/core/job.hpp"

namespace mossbay::bake::audio {

struct ProgramResult {
    bool succeeded = false;
    std::string output;  ///< All that it printed.
};

/// Runs a program to its end. No shell sees the arguments.
ProgramResult run_program(std::vector<std::string> arguments);

/// Passes samples at the working rate through sox effects, and returns them at `rate`.
/// The level that comes back is arbitrary.
Samples apply_effects(Samples samples, const std::vector<std::string>& effects, int rate);

}  // namespace mossbay::bake::audio
