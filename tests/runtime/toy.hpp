/*
 * Gives runtime tests a small game to play without files or a window. A test adds rules to the
 * catalog and may alter the assets, then calls start for a world, and run feeds that world the
 * keyboard's state step by step. Handlers made by note append to one shared log, whose text shows
 * what ran and in which order.
 */
#pragma once

#include <gtest/gtest.h>

#include "runtime/stores.hpp"
#include "runtime/world.hpp"

namespace mossbay::toy {

// The constants below are places in these two lists, so they must change together.
inline constexpr std::array<std::string_view, 5> kind_names{"parent", "cat", "dog", "wall", "bag"};
inline constexpr std::array<std::string_view, 2> variable_names{"count", "mood"};
inline constexpr Kind parent{0};
inline constexpr Kind cat{1};
inline constexpr Kind dog{2};
inline constexpr Kind wall{3};
inline constexpr Kind bag{4};
inline constexpr Var count{0};
inline constexpr Var mood{1};
inline constexpr auto four_frames = id_of<Sprite>("four");
inline constexpr auto two_frames = id_of<Sprite>("two");
inline constexpr auto tune = id_of<Sound>("tune");
inline constexpr auto menu = id_of<Room>("menu");
inline constexpr auto hall = id_of<Room>("hall");
inline constexpr auto yard = id_of<Room>("yard");

/// A game of five kinds and three rooms, whose rules each test writes.
class Toy : public testing::Test {
protected:
    Toy() {
        // The box reaches 10 to the left but 4 to the right, so mirroring it makes a difference.
        assets.sprites[four_frames] = {"four", 4, 20, 20, {10, 10}, {-10, -10, 4, 10}};
        assets.sprites[two_frames] = {"two", 2, 20, 20, {10, 10}, {-10, -10, 10, 10}};
        assets.sounds[tune] = {"tune", 3};
        const Views views{View{.visible = true, .follows = cat}, View{.width = 256, .height = 144}, View{}};
        assets.rooms = {{.id = menu, .name = "menu", .menu = true, .views = views},
                        {.id = hall, .name = "hall", .width = 1000, .remembered = true, .views = views},
                        {.id = yard, .name = "yard", .views = views}};
    }

    World& start(Room room = hall) {
        catalog.seal();
        return world_.emplace(catalog, assets, store, 1, room);
    }

    void run(int steps = 1) {
        for (int i = 0; i < steps; ++i) world_->step(keyboard.take());
    }

    Action note(const char* what) {
        return [this, what](Self& /*self*/) { log += std::string(what) + " "; };
    }

    Catalog catalog{kind_names, variable_names};
    Assets assets;
    MemoryStore store;
    Keyboard keyboard;
    std::string log;

private:
    // Empty until start, because the catalog must be sealed before the world is built.
    std::optional<World> world_;
};

}  // namespace mossbay::toy
