#pragma once

#include "bake/core/job.hpp"

namespace mossbay::bake {

/// Writes the frames as one PNG, left to right and then down. Returns the fields that follow the name
/// in sprites.tsv: frames, width, height, origin x and y, box left, top, right and bottom, columns.
std::string write_sheet(const std::filesystem::path& file, const Sheet& sheet);

/// The sheet's painted words in one field without blanks, joined by `;`, or `-` for none. A run is
/// FRAME:LEFT,TOP,RIGHT,BOTTOM,ACROSS,DOWN,TURNED,SIZE,CROSSED LEFT,TOP,RIGHT,BOTTOM,CROSSED PIXELS,TEXT,
/// with blanks and those marks in the text written as %XX.
std::string words_field(const Sheet& sheet);
/// The rows of words.tsv for that field: the name, then a run's fields in that order, the text as it is.
std::string words_rows(const std::string& name, const std::string& field);

/// The inverse of `write_sheet`.
Sheet read_sheet(const std::filesystem::path& file, const std::string& fields);

/// Writes a 16-bit WAV. Returns the field that follows the name in sounds.tsv: the number of samples.
std::string write_sound(const std::filesystem::path& file, const Samples& samples);

}  // namespace mossbay::bake
