#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/room_plan.hpp"

namespace mossbay {

class Catalog;

struct SpriteInfo {
    std::string name;
    int frames = 0;
    int width = 0;
    int height = 0;
    Point origin;
    Box box;          ///< About the origin; empty if the sprite collides with nothing.
    int columns = 1;  ///< Frames to a row of the sheet.

    Box bounds() const { return {-origin.x, -origin.y, width - origin.x, height - origin.y}; }
};

struct SoundInfo {
    std::string name;
    int steps = 0;
};

/// What the rules need to know of the baked data: sizes, lengths and rooms, but no pixel or sample.
struct Assets {
    std::string folder;
    std::unordered_map<Sprite, SpriteInfo> sprites;
    std::unordered_map<Sound, SoundInfo> sounds;
    std::vector<RoomPlan> rooms;  ///< In the order of play; the game starts in the first.

    /// `none` has no frames, no size and no length.
    const SpriteInfo& sprite(Sprite id) const;
    const SoundInfo& sound(Sound id) const;
    const RoomPlan* find_room(Room id) const;
};

/// The assets that the code was built with, the rooms in the order of play. The baked data holds each of
/// them, and no others.
struct AssetNames {
    std::span<const std::string_view> sprites;
    std::span<const std::string_view> sounds;
    std::span<const std::string_view> rooms;
};

/// Reads the tables and the rooms, and checks every number in them, and each sheet and sound against its
/// row. Throws std::runtime_error, with one line that says what is missing or wrong and where.
Assets load_assets(const std::string& folder, const Catalog& catalog, const AssetNames& names);

}  // namespace mossbay
