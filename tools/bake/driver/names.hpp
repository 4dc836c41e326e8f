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

private:
    struct Asset {
        AssetType type;
        SourcePlace place;
    };

    std::map<std::string, Asset> assets_;
    std::map<std::uint32_t, std::string> names_by_id_;
};

}  // namespace mossbay::bake
