#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/core/source.hpp"

namespace mossbay::bake {

/// The lines of every script file in a folder.
std::vector<SourceLine> read_script(const std::filesystem::path& folder);

/// Turns the script into the rows of the table in src/dialogue/script.cpp. Whether the kinds and the
/// portraits that it names exist is left to the compiler, which is told each row's place in the script.
std::string compile_script(const std::vector<SourceLine>& lines);

}  // namespace mossbay::bake
