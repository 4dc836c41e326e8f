#pragma once

#include <string>

namespace mossbay::sdl {

/// The baked data, found from the executable's place: ../share/mossbay, built or installed.
std::string data_folder();

/// The user's folder for saved games. If it cannot be made, saving there fails and says so.
std::string saves_folder();

}  // namespace mossbay::sdl
