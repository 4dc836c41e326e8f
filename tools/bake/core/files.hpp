#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mossbay::bake {

std::string read_file(const std::filesystem::path& file);

/// Makes the folder if need be. The file appears whole or not at all.
void write_file(const std::filesystem::path& file, std::string_view bytes);

/// Leaves a file that already holds these bytes untouched, so that nothing is rebuilt on its account.
void update_file(const std::filesystem::path& file, std::string_view bytes);

/// A fresh temporary folder, removed with all it holds at the end of the scope.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace mossbay::bake
