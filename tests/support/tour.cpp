/*
 * Gathers snapshots while the walkthrough plays an act, and makes random key input for tests
 * without a script. The collector is told of rooms and steps by the pilot, and counts down to its
 * next snapshot.
 */
#include "support/tour.hpp"

#include <cstdlib>
#include <utility>

namespace mossbay {

std::vector<Snapshot> moments_of(std::size_t act) {
    struct Collector : walkthrough::Onlooker {
        void room_entered(const World& /*world*/) override { steps_to_next = 2; }
        void stepped(const World& world, const Keys& /*keys*/) override {
            // The exchange stores the new state and yields the old one, so this is true only on
            // the step in which view 1 turns visible.
            const bool zooms_in = !std::exchange(close_up, world.view(1).visible) && close_up;
            // The countdown comes first so that it runs on every step. Set to 2 on entering a
            // room, it lets the second step through.
            if (--steps_to_next > 0 && !zooms_in) return;
            moments.push_back(world.snapshot());
            steps_to_next = 130;
        }

        std::vector<Snapshot> moments;
        int steps_to_next = 0;
        bool close_up = false;
    } collector;

    const walkthrough::Act& played = walkthrough::acts().at(act);
    MemoryStore store;
    World world(game_catalog(), game_assets(), store, 1, played.first_room);
    walkthrough::Pilot pilot(world, false, &collector);
    play(pilot, played);
    return collector.moments;
}

int soak_factor() {
    const char* factor = std::getenv("MOSSBAY_SOAK");  // NOLINT(concurrency-mt-unsafe)
    return factor == nullptr ? 1 : std::stoi(factor);
}

Keys Monkey::next_keys() {
    for (std::size_t index = 0; index < key_count; ++index) {
        const auto key = static_cast<Key>(index);
        const bool walks = key == Key::left || key == Key::right;
        const int steps_up = key == Key::e ? 6 : 50;
        if (keyboard_.is_down(key)) {
            // Walking keys are let go far more rarely, so that the monkey gets somewhere between
            // its turns.
            if (random_.one_in(walks ? 40 : 3)) keyboard_.release(key);
        } else if (random_.one_in(key == Key::escape ? 1500 : steps_up)) {
            keyboard_.press(key);
        }
    }
    return keyboard_.take();
}

}  // namespace mossbay
