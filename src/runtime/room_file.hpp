#pragma once

#include <filesystem>

namespace mossbay {

class Catalog;
struct Assets;

/// Adds the rooms of a file (see assets/rooms/README.md) to the assets, whose sprites they may name.
/// Throws std::runtime_error naming file and line.
void read_rooms(const std::filesystem::path& file, const Catalog& catalog, Assets& assets);

}  // namespace mossbay
