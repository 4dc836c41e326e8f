// mossbay-inspect: looks at the game without a window.

#include <charconv>
#include <iostream>

#include "game.hpp"
#include "inspect/album.hpp"
#include "inspect/listings.hpp"
#include "runtime/sdl/folders.hpp"
#include "runtime/stores.hpp"
#include "walkthrough/story.hpp"

namespace mossbay::inspect {
namespace {

using Arguments = std::span<const std::string>;

constexpr const char* usage =
    "usage: mossbay-inspect kinds | sprites | sounds | rooms\n"
    "       mossbay-inspect shot ROOM STEPS FILE.png\n"
    "       mossbay-inspect walkthrough [--seed N] [--spare] [--shots DIR] [--act N [--fail NAME]]";

// The whole text must be digits: "12x" stops at the x, short of the end, and is refused. Empty
// text, a minus sign and a value too big for size_t are refused too.
std::size_t number_in(const std::string& text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("not a number: " + text);
    return value;
}

void shoot(const Catalog& catalog, const Assets& assets, const std::string& room, std::size_t steps,
           const std::string& file) {
    // An unknown name stops here, before a world is built or a picture made.
    if (assets.find_room(id_of<Room>(room)) == nullptr) throw std::runtime_error("no room named " + room);
    MemoryStore store;
    // The seed is fixed at 1, so the same room and step count start from the same seed each time.
    World world(catalog, assets, store, 1, id_of<Room>(room));
    sdl::Photograph photograph(assets);
    if (steps == 0) world.draw(photograph.canvas());
    // Only the last step is given a canvas. With 3 steps, the passes at 3 and 2 get a null pointer
    // and the pass at 1 draws; with 0 the loop is skipped, hence the separate draw above.
    for (; steps > 0; --steps) world.step({}, steps == 1 ? &photograph.canvas() : nullptr);
    photograph.save(file);
}

class Reporter : public walkthrough::Onlooker {
public:
    void room_entered(const World& world) override {
        std::cout << "room " << world.plan().name << '\n';
        if (album) album->room_entered();
    }
    void scene_ended(std::string_view name, int pages) override {
        std::cout << "scene " << name << ' ' << pages << '\n';
    }
    void stepped(const World& world, const Keys& keys) override {
        if (album) album->stepped(world, keys);
    }
    void noticed(const World& world, std::string_view what) override {
        if (album) album->take(world, what);
    }

    // Empty unless --shots is given; the callbacks then print their lines but save no pictures.
    std::optional<Album> album;
};

void walk(const Catalog& catalog, const Assets& assets, Arguments options) {
    std::uint64_t seed = 1;
    bool spares = false;
    const walkthrough::Act* act = nullptr;
    std::string failure;
    Reporter reporter;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string& option = options[i];
        // An option that needs a value but comes last fails its test and falls through to the
        // usage error, so the ++i below never runs past the end.
        const bool has_value = i + 1 < options.size();
        if (option == "--spare") {
            spares = true;
        } else if (option == "--seed" && has_value) {
            seed = number_in(options[++i]);
        } else if (option == "--shots" && has_value) {
            reporter.album.emplace(options[++i], assets);
        } else if (option == "--act" && has_value) {
            const std::size_t number = number_in(options[++i]);
            // Acts are counted from zero, so the number of acts is itself already out of range.
            if (number >= walkthrough::acts().size()) throw std::runtime_error("no such act");
            act = &walkthrough::acts()[number];
        } else if (option == "--fail" && has_value && act != nullptr) {
            failure = options[++i];
        } else {
            throw std::runtime_error(usage);
        }
    }

    MemoryStore store;
    // Without an act the world is given Room::none and the whole story is played; with one it
    // starts in that act's first room.
    World world(catalog, assets, store, seed, act == nullptr ? Room::none : act->first_room);
    walkthrough::Pilot pilot(world, spares, &reporter);
    if (act == nullptr) return play_story(pilot);
    if (failure.empty()) return play(pilot, *act);
    // The name is looked up only in the chosen act's own failures, once all options are read.
    const auto found = std::ranges::find(act->failures, failure, &walkthrough::Failure::name);
    if (found == act->failures.end()) throw std::runtime_error("the act has no failure named " + failure);
    play(pilot, *act, *found);
}

void run(Arguments arguments) {
    // Checked first, because the later tests read arguments[0] and loading would be wasted work.
    if (arguments.empty()) throw std::runtime_error(usage);
    const Catalog catalog = make_catalog();
    const Assets assets = load_assets(sdl::data_folder(), catalog, asset_names());
    // Matches the command and the exact number of values after it. "shot" with two values matches
    // nothing and ends in the usage error.
    const auto asked = [&](std::string_view command, std::size_t values) {
        return arguments[0] == command && arguments.size() == values + 1;
    };
    if (asked("kinds", 0)) return list_kinds(catalog, std::cout);
    if (asked("sprites", 0)) return list_sprites(assets, std::cout);
    if (asked("sounds", 0)) return list_sounds(assets, std::cout);
    if (asked("rooms", 0)) return list_rooms(assets, std::cout);
    if (asked("shot", 3)) return shoot(catalog, assets, arguments[1], number_in(arguments[2]), arguments[3]);
    if (arguments[0] != "walkthrough") throw std::runtime_error(usage);
    walk(catalog, assets, arguments.subspan(1));
}

}  // namespace
}  // namespace mossbay::inspect

int main(int count, char** arguments) try {
    // Skips the program name. The temporary vector lives until run returns, which keeps the span
    // over it valid.
    mossbay::inspect::run(std::vector<std::string>(arguments + 1, arguments + count));
    return 0;
} catch (const std::exception& error) {
    // Flushes the lines already listed so that they come out ahead of the error message.
    std::cout.flush();
    std::cerr << "mossbay-inspect: " << error.what() << '\n';
    return 1;
}
