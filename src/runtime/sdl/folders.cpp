#include "runtime/sdl/folders.hpp"

#include <filesystem>

#include "runtime/sdl/handles.hpp"

namespace mossbay::sdl {

std::string data_folder() {
    const auto programs = own(SDL_GetBasePath(), "cannot find the program's own folder");
    return (std::filesystem::path(programs.get()) / "../share/mossbay").lexically_normal();
}

std::string saves_folder() {
    const Owned<char> folder(SDL_GetPrefPath("", "mossbay"));
    return folder ? std::filesystem::path(folder.get()).parent_path() : "/nonexistent";
}

}  // namespace mossbay::sdl
