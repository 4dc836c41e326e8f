/*
 * Reads and writes whole files as raw bytes and reports failures as exceptions. Writing goes
 * through a temporary neighbour, and updating compares the old contents first so that unchanged
 * files keep their time stamps.
 */
#include "bake/core/files.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mossbay::bake {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void write_file(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The partial file sits in the same folder, so the rename stays within one file system and
    // replaces the target in one step.
    const fs::path partial = file.string() + ".partial";
    std::ofstream out(partial, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so a full disk shows in the test below, before the rename.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
    fs::rename(partial, file);
}

void update_file(const fs::path& file, std::string_view bytes) {
    if (!fs::exists(file) || read_file(file) != bytes) write_file(file, bytes);
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "mossbay-bake-XXXXXX").string();
    // `mkdtemp` replaces the X's in `pattern` itself with the name it chose.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so failures to remove are dropped.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace mossbay::bake
