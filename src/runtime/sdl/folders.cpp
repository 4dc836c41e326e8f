#include "runtime/sdl/folders.hpp"

#include <filesystem>

#include "runtime/sdl/handles.hpp"

namespace mossbay::sdl {

std::string data_folder() {
    const auto programs = own(SDL_GetBasePath(), "cannot find the program's own folder");
    return (std::filesystem::path(programs.get()) / "../share/mossbay").lexically_normal();
}

std::string saves_folder() {
    // The desktop's place for a program's data, which the store makes when it first saves.
    const char* data = SDL_getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/') return std::filesystem::path(data) / "mossbay";
    const char* home = SDL_getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "/") / ".local/share/mossbay";
}

}  // namespace mossbay::sdl
