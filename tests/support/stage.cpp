/*
 * Builds the game's catalog and assets once, on first use, and runs worlds on them for tests. Each
 * Stage has its own store, world and keyboard, and key presses reach the world only when run takes
 * them for a step. Every step's sound changes are gathered at once, so that heard can count starts
 * over the whole run.
 */
#include "support/stage.hpp"

#include <algorithm>

#include "game.hpp"

namespace mossbay {
namespace {

// Must match a name in the list below, or the default stage would ask for a room that is not
// there.
constexpr auto empty_room = id_of<Room>("empty");

const Assets& assets_with_empty_rooms() {
    static const Assets assets = [] {
        // A copy, so that game_assets itself stays without the two extra rooms.
        Assets all = game_assets();
        const View close_up{.width = 256, .height = 144, .follows = Kind::playerpar};
        for (const char* name : {"empty", "empty too"}) {
            all.rooms.push_back(
                {.id = id_of<Room>(name),
                 .name = name,
                 .width = 2000,
                 .views = {View{.visible = true, .follows = Kind::playerpar}, close_up, close_up}});
        }
        return all;
    }();
    return assets;
}

}  // namespace

const Catalog& game_catalog() {
    static const Catalog catalog = make_catalog();
    return catalog;
}

const Assets& game_assets() {
    static const Assets assets = load_assets(MOSSBAY_DATA_DIR, game_catalog(), asset_names());
    return assets;
}

Stage::Stage(Room room, std::uint64_t seed)
    : world(game_catalog(), assets_with_empty_rooms(), store, seed, room == Room::none ? empty_room : room) {}

void Stage::run(int steps) {
    for (int i = 0; i < steps; ++i) {
        world.step(keyboard_.take());
        for (const SoundChange change : world.sound_changes()) {
            if (change.type == SoundChange::Type::start || change.type == SoundChange::Type::repeat)
                started_.push_back(change.sound);
        }
    }
}

void Stage::press(Key key) {
    // Both changes come before the single step, which therefore gets the whole tap at once.
    keyboard_.press(key);
    keyboard_.release(key);
    run();
}

void Stage::hold(Key key, int steps) {
    keyboard_.press(key);
    run(steps);
    keyboard_.release(key);
    run();
}

void Stage::lay_floor(Kind block) { world.create(block, {0, 208}).area = {0, 0, world.room_width(), 32}; }

int Stage::heard(Sound sound) const { return static_cast<int>(std::ranges::count(started_, sound)); }

Recorder Stage::screen() const {
    Recorder recorder;
    world.draw(recorder);
    return recorder;
}

}  // namespace mossbay
