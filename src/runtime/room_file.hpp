#pragma once

#include <filesystem>

namespace mossbay {

class Catalog;
struct Assets;
struct AssetNames;

/// Adds the rooms of a file (see assets/rooms/README.md) to the assets, whose sprites they may name. Each
/// room is one of the names, and each number lies within what a room can hold.
/// Throws std::runtime_error naming file and line.
void read_rooms(const std::filesystem::path& file, const Catalog& catalog, const AssetNames& names,
                Assets& assets);

}  // namespace mossbay
