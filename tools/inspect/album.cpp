/*
 * Saves pictures of a running world as numbered PNG files: surveys of a whole room, screen by
 * screen, and close-ups of the current view. room_entered starts the count of steps afresh, and
 * stepped decides from that count, the visible views and the keys when to take either. The number
 * leads the file name, so pictures sort in the order of events.
 */
#include "inspect/album.hpp"

#include <filesystem>

#include "runtime/stores.hpp"

namespace mossbay::inspect {
namespace {

/// Nothing covers the room: no card, fade, cut or scene.
bool in_plain_sight(const World& world) {
    const auto scenes = world.instances(Kind::dialoguepar);
    if (std::ranges::any_of(scenes, [](const Instance* scene) { return scene->kind != Kind::dialoguepar; }))
        return false;
    return std::ranges::none_of(world.snapshot().current.instances, [](const InstanceState& instance) {
        return instance.depth <= depths::card && above(instance.alpha, 0) && instance.kind != Kind::vhsline;
    });
}

}  // namespace

Album::Album(std::string folder, const Assets& assets) : folder_(std::move(folder)), photograph_(assets) {
    std::filesystem::create_directories(folder_);
}

void Album::room_entered() {
    // Rooms and close-ups share one count, so a room's survey sorts before the close-ups taken in
    // it.
    room_number_ = ++count_;
    steps_in_room_ = 0;
    surveyed_ = false;
}

void Album::stepped(const World& world, const Keys& keys) {
    // The first survey is replaced by a clear one, if the room ever allows it.
    if (++steps_in_room_ % 15 == 0 && !surveyed_) {
        surveyed_ = in_plain_sight(world);
        // Step 15 is surveyed even if covered, and step 330 again if no clear moment came before.
        // The file names go by room_number_, so a later survey overwrites the earlier one.
        if (surveyed_ || steps_in_room_ == 15 || steps_in_room_ == 330) survey(world);
    }

    if (world.view(0).visible && !world.view(1).visible && !world.view(2).visible) {
        // Renewed while view 0 alone is visible, so the close-up comes on the eighth step after
        // that ends, if no key is pressed.
        steps_to_close_up_ = 8;
    } else if (keys.pressed.any() && steps_to_close_up_ < 20) {
        // A key press brings the picture forward to at most 4 steps away, but not in the first
        // steps after a close-up, when the wait is still 20 or more.
        steps_to_close_up_ = std::min(steps_to_close_up_, 4);
    } else if (--steps_to_close_up_ <= 0) {
        take(world, "closeup");
        steps_to_close_up_ = 30;
    }
}

void Album::take(const World& world, std::string_view what) {
    world.draw(photograph_.canvas());
    save(world, ++count_, what);
}

void Album::survey(const World& world) {
    View view = world.view(0);
    // Without floors the rows are rounded up: a height of 500 with views of 240 gives 3.
    const std::vector<double>& floors = world.plan().floors;
    const int rows = floors.empty() ? (world.plan().height + view.height - 1) / view.height
                                    : static_cast<int>(floors.size());
    int screen = 0;
    for (int row = 0; row < rows; ++row) {
        const double top = floors.empty() ? row * view.height : floors[static_cast<std::size_t>(row)] - 208;
        // Held inside the room, so the last row overlaps the one before it instead of showing what
        // lies beyond. The outer max puts a room smaller than the view at 0.
        view.y = std::max(0.0, std::min(top, world.room_height() - view.height));
        for (int left = 0; left < world.plan().width; left += view.width) {
            view.x = std::max(0, std::min(left, world.plan().width - view.width));
            // Filters, parallax and the HUD go by view 0, so a copy of the world is looked at from here.
            Snapshot state = world.snapshot();
            state.current.views[0] = view;
            // The copy gets a store of its own, apart from that of the world being played.
            MemoryStore unused;
            World copy(world.catalog(), world.assets(), unused, 0, world.room());
            copy.restore(state);
            copy.draw(photograph_.canvas(), view);
            save(world, room_number_, "room-" + std::to_string(++screen));
        }
    }
}

void Album::save(const World& world, int number, std::string_view what) {
    // Pads to four digits: 7 becomes 10007, and without its first digit 0007.
    const std::string padded = std::to_string(10000 + number).substr(1);
    photograph_.save(folder_ + "/" + padded + "-" + world.plan().name + "-" + std::string(what) + ".png");
}

}  // namespace mossbay::inspect
