#pragma once

#include "bake/core/job.hpp"

namespace mossbay::bake {

/// Writes the frames as one PNG, left to right and then down. Returns the fields that follow the name
/// in sprites.tsv: frames, width, height, origin x and y, box left, top, right and bottom, columns.
std::string write_sheet(const std::filesystem::path& file, const Sheet& sheet);

/// The inverse of `write_sheet`.
Sheet read_sheet(const std::filesystem::path& file, const std::string& fields);

/// Writes a 16-bit WAV. Returns the field that follows the name in sounds.tsv: the number of samples.
std::string write_sound(const std::filesystem::path& file, const Samples& samples);

}  // namespace mossbay::bake
