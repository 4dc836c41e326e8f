#include "runtime/assets.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "runtime/room_file.hpp"

namespace mossbay {
namespace {

namespace fs = std::filesystem;

constexpr int samples_per_step = 22050 / steps_per_second;

template <typename ReadRow>
void read_table(const fs::path& file, ReadRow read_row) {
    std::ifstream table(file);
    if (!table) throw std::runtime_error("cannot read " + file.string());
    int number = 0;
    for (std::string line; std::getline(table, line);) {
        ++number;
        std::istringstream row(line);
        read_row(row);
        if (!row) throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": damaged row");
    }
}

}  // namespace

const SpriteInfo& Assets::sprite(Sprite id) const {
    static const SpriteInfo blank;
    const auto found = sprites.find(id);
    return found == sprites.end() ? blank : found->second;
}

const SoundInfo& Assets::sound(Sound id) const {
    static const SoundInfo silence;
    const auto found = sounds.find(id);
    return found == sounds.end() ? silence : found->second;
}

const RoomPlan* Assets::find_room(Room id) const {
    const auto found = std::ranges::find(rooms, id, &RoomPlan::id);
    return found == rooms.end() ? nullptr : &*found;
}

Assets load_assets(const std::string& folder, const Catalog& catalog) {
    const fs::path root(folder);
    Assets assets{.folder = folder};
    read_table(root / "sprites.tsv", [&](std::istream& row) {
        SpriteInfo info;
        row >> info.name >> info.frames >> info.width >> info.height >> info.origin.x >> info.origin.y >>
            info.box.left >> info.box.top >> info.box.right >> info.box.bottom >> info.columns;
        assets.sprites.emplace(id_of<Sprite>(info.name), info);
    });
    read_table(root / "sounds.tsv", [&](std::istream& row) {
        std::string name;
        int samples = 0;
        row >> name >> samples;
        assets.sounds.emplace(id_of<Sound>(name), SoundInfo{name, std::max(1, samples / samples_per_step)});
    });

    std::vector<fs::path> files;
    std::error_code no_folder;
    for (const auto& entry : fs::directory_iterator(root / "rooms", no_folder)) {
        if (entry.path().extension() == ".toml") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    for (const fs::path& file : files) read_rooms(file, catalog, assets);
    if (assets.rooms.empty()) throw std::runtime_error("no rooms in " + (root / "rooms").string());
    return assets;
}

}  // namespace mossbay
