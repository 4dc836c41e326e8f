/*
 * Collects the asset names and generates two C++ headers from them. Rooms too go through `add`, so
 * a name reaches either header only after the checks on prefix, characters, duplicates and hash.
 * Rooms are also kept in `rooms_`, because the map sorts by name and would lose their order. A
 * header holds just the names added before it was asked for.
 */
#include "bake/driver/names.hpp"

#include <algorithm>

namespace mossbay::bake {
namespace {

struct Convention {
    std::string id_type;
    std::string list;
    std::vector<std::string> prefixes;
};

// A type that is neither sprite nor sound gets the room's convention, so a new type needs a line
// of its own here. The first prefix also appears in the error message of `add`, as in
// `snd_old_well`.
Convention convention_of(AssetType type) {
    if (type == AssetType::sprite) return {"Sprite", "sprite_names", {"spr_"}};
    if (type == AssetType::sound) return {"Sound", "sound_names", {"snd_", "msc_", "amb_"}};
    return {"Room", "room_names", {"rm_"}};
}

/// 32-bit FNV-1a, as the game's `id_of`.
std::uint32_t id_of(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    // Without the cast, a byte from 0x80 up could be sign-extended where `char` is signed and flip
    // the upper 24 bits of the hash.
    for (const char byte : name) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    return hash;
}

/// Chinese characters are as good in an identifier as letters are.
bool fits_identifier(unsigned char byte) { return std::isalnum(byte) || byte == '_' || byte >= 0x80; }

}  // namespace

void Names::add(AssetType type, const std::string& name, const SourcePlace& place) {
    const std::vector<std::string> prefixes = convention_of(type).prefixes;
    const auto begins_name = [&](const std::string& prefix) { return name.starts_with(prefix); };
    if (std::ranges::none_of(prefixes, begins_name) || !std::ranges::all_of(name, fits_identifier)) {
        throw SourceError(place, "'" + name + "' is not a name like " + prefixes.front() + "old_well");
    }
    if (const auto [first, added] = assets_.emplace(name, Asset{type, place}); !added) {
        throw SourceError(place, name + " is already made at " + first->second.place.to_string());
    }
    // An equal name was refused just above, so an id that is taken here belongs to a different
    // name.
    if (const auto [first, added] = names_by_id_.emplace(id_of(name), name); !added) {
        throw SourceError(place, name + " hashes to the same id as " + first->second + "; rename one");
    }
}

// Only the first `name` line after a `[[room]]` header counts; those of tables nested further down
// are passed over.
void Names::add_rooms(const std::vector<SourceLine>& lines) {
    bool awaiting_name = false;
    for (const SourceLine& line : lines) {
        if (line.text == "[[room]]") {
            awaiting_name = true;
        } else if (awaiting_name && line.word(0) == "name") {
            const std::string& quoted = line.word(2);
            // A lone quote must be refused, as `size() - 2` would wrap round.
            if (quoted.size() < 2 || quoted.front() != '"') line.fail("expected name = \"rm_...\"");
            add(AssetType::room, quoted.substr(1, quoted.size() - 2), line.place);
            rooms_.push_back(quoted.substr(1, quoted.size() - 2));
            awaiting_name = false;
        }
    }
}

std::string Names::header() const {
    std::string text =
        "// Written by mossbay-bake from assets/.\n"
        "#pragma once\n\n#include \"runtime/ids.hpp\"\n\nnamespace mossbay {\n\n";
    for (const auto& [name, asset] : assets_) {
        text += "inline constexpr auto " + name;
        text += " = id_of<" + convention_of(asset.type).id_type + ">";
        text += "(\"" + name + "\");\n";
    }
    return text + "\n}  // namespace mossbay\n";
}

std::string Names::lists() const {
    std::string text =
        "// Written by mossbay-bake from assets/.\n"
        "#pragma once\n\n#include <array>\n#include <string_view>\n\nnamespace mossbay {\n";
    const auto list = [&](AssetType type, const std::vector<std::string>& names) {
        text += "\ninline constexpr std::array<std::string_view, " + std::to_string(names.size()) + "> " +
                convention_of(type).list + "{\n";
        for (const std::string& name : names) text += "    \"" + name + "\",\n";
        text += "};\n";
    };
    for (const AssetType type : {AssetType::sprite, AssetType::sound}) {
        std::vector<std::string> names;
        for (const auto& [name, asset] : assets_) {
            if (asset.type == type) names.push_back(name);
        }
        list(type, names);
    }
    // `assets_` holds the rooms as well, but sorted by name, so this list comes from `rooms_`.
    list(AssetType::room, rooms_);
    return text + "\n}  // namespace mossbay\n";
}

}  // namespace mossbay::bake
