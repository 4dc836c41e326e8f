#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "bake/core/source.hpp"

namespace mossbay::bake {

enum class AssetType { sprite, sound, room };

/// The names by which the game's code knows the assets.
class Names {
public:
    /// Fails on a name that is malformed, taken, or hashes to the same id as another.
    void add(AssetType type, const std::string& name, const SourcePlace& place);
    /// Adds the name of each `[[room]]` table of a room file.
    void add_rooms(const std::vector<SourceLine>& lines);

    /// The text of names/assets.hpp.
    std::string header() const;
    /// The text of names/asset_names.hpp: every name, by type, for the game to find in the baked data. The
    /// rooms are in the order of play.
    std::string lists() const;

private:
    struct Asset {
        AssetType type;
        SourcePlace place;
    };

    std::map<std::string, Asset> assets_;
    std::vector<std::string> rooms_;  ///< In the order of play.
    std::map<std::uint32_t, std::string> names_by_id_;
};

}  // namespace mossbay::bake
