#pragma once

#include <string>

namespace mossbay::sdl {

/// The baked data, found from the executable's place: ../share/mossbay, built or installed.
std::string data_folder();

/// The user's folder for saved games: $XDG_DATA_HOME/mossbay, or else ~/.local/share/mossbay.
std::string saves_folder();

}  // namespace mossbay::sdl
