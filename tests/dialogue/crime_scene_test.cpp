/*
 * Solves one crime scene in all six orders of its three clues, each time on a fresh stage driven
 * by a Pilot. Before each clue the print is tried and must open nothing. Once the three monologues
 * are read, uvdia follows, the print can be used and the way out leads on.
 */
#include <algorithm>
#include <array>

#include "support/stage.hpp"
#include "walkthrough/pilot.hpp"

namespace mossbay {
namespace {

TEST(FirstCrimeScene, IsSolvedInAnyOrderAndEachClueCountsOnce) {
    std::array<std::pair<Kind, Kind>, 3> clues{{{Kind::corpse, Kind::corpsedia},
                                                {Kind::knifeblock, Kind::knifedia},
                                                {Kind::struggle, Kind::struggledia}}};
    // next_permutation stops after the last order in sequence, so unsorted clues would skip some
    // orders.
    std::ranges::sort(clues);
    do {
        Stage stage(rm_chapter1in);
        walkthrough::Pilot pilot(stage.world, false);
        for (const auto& [clue, monologue] : clues) {
            // The print cannot be found ahead of its turn.
            pilot.walk_to(pilot.the(Kind::uvprint).x + 20);
            pilot.press(Key::e);
            ASSERT_FALSE(in_dialogue(stage.world));
            pilot.use(clue);
            pilot.read(monologue);
        }
        pilot.read(Kind::uvdia);
        pilot.use(Kind::uvprint);
        pilot.read(Kind::printdia);
        // Pressing at each clue again must not count it a second time.
        for (const auto& [clue, monologue] : clues) {
            pilot.walk_to(clue);
            pilot.press(Key::e);
        }
        EXPECT_TRUE(stage.world.has(Kind::clues, Var::线索, 0));
        // What only the lamp shows has faded by the time it is put away.
        for (const Instance& drops : stage.world.all(Kind::uvsplatter)) EXPECT_NEAR(drops.alpha, 0, 0.01);
        pilot.go_through(Kind::door_open2);
        EXPECT_EQ(stage.world.room(), rm_chapter1out2);
    } while (std::ranges::next_permutation(clues).found);
}

}  // namespace
}  // namespace mossbay
