/*
 * Builds the catalog, loads the assets against it, opens the saves and runs the world in a window;
 * a standard exception ends the program with a message and exit code 1.
 */
#include <exception>
#include <iostream>
#include <random>

#include "game.hpp"
#include "runtime/sdl/folders.hpp"
#include "runtime/sdl/window.hpp"
#include "runtime/stores.hpp"
#include "runtime/world.hpp"

int main() try {
    using namespace mossbay;
    // Each object is handed earlier ones, so this order matters; destruction runs the other way,
    // with the world first.
    const Catalog catalog = make_catalog();
    const Assets assets = load_assets(sdl::data_folder(), catalog, asset_names());
    FolderStore saves(sdl::saves_folder(), catalog, assets, std::cerr);
    World world(catalog, assets, saves, std::random_device()());
    sdl::play_in_window(world, "青苔湾凶案2");
    return 0;
} catch (const std::exception& error) {
    std::cerr << "mossbay: " << error.what() << '\n';
    return 1;
}
