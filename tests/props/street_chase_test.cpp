/*
 * Plays the same chase in two ways, once with the trips laid down beforehand and once with one
 * imperfect press for each obstacle. The first fixes the rule that two trips are forgiven and
 * three are not, and the second that the timing is fair to a person. A run ends when amandadia or
 * got_away appears.
 */
#include <bit>
#include <random>

#include "support/stage.hpp"

namespace mossbay {
namespace {

/// Runs the chase, tripping over the obstacles whose bits are set and jumping the others.
bool catches_amanda(unsigned trips) {
    Stage stage(rm_chapter13chase);
    World& world = stage.world;
    for (int step = 0; step < 900; ++step) {
        if (world.exists(Kind::amandadia)) return true;
        if (world.exists(Kind::got_away)) return false;
        // Obstacles already passed, which is also the number of the one coming up and so its bit
        // in trips. With trips 5, binary 101, he trips over the first and third and jumps the
        // others.
        unsigned behind_him = 0;
        for (const Kind kind : {Kind::trash_block, Kind::bench2}) {
            for (const Instance& obstacle : world.all(kind)) {
                if (obstacle[Var::fall] == 1 && obstacle[Var::使用] == 0) ++behind_him;
            }
        }
        if ((trips >> behind_him & 1U) == 0 && step % 4 == 0) {
            stage.press(Key::e);
        } else {
            stage.run();
        }
    }
    ADD_FAILURE() << "the chase never ended";
    return false;
}

TEST(StreetChase, ForgivesAnyTwoTripsAndNoThree) {
    // Four obstacles give 16 patterns, so each mix of trips is tried.
    for (unsigned trips = 0; trips < 16; ++trips) {
        EXPECT_EQ(catches_amanda(trips), std::popcount(trips) < 3) << "trips " << trips;
    }
}

/// One press for each obstacle, meant for the middle of its prompt, and up to a tenth of a second out.
bool catches_amanda_by_eye(std::mt19937& nerves) {
    constexpr double aim = 14;
    constexpr double stride = 5;
    constexpr int time_to_notice = 6;
    Stage stage(rm_chapter13chase);
    World& world = stage.world;
    int seen_for = 0;
    double gap = 0;
    while (!world.exists(Kind::amandadia) && !world.exists(Kind::got_away)) {
        const Instance* ahead = nullptr;
        for (const Kind kind : {Kind::trash_block, Kind::bench2}) {
            for (const Instance& obstacle : world.all(kind)) {
                if (obstacle[Var::使用] == 1) ahead = &obstacle;
            }
        }
        seen_for = ahead != nullptr ? seen_for + 1 : 0;
        // Drawn once for each obstacle: the remainder less 3 lies from -3 to 3, so a draw of 0
        // strides keeps the aim of 14 and one of 3 presses early, at 29.
        if (seen_for == 1) gap = aim + stride * (static_cast<int>(nerves() % 7) - 3);
        // A count above time_to_notice means that an obstacle is in sight, so ahead is not null
        // here.
        if (seen_for > time_to_notice && ahead->within(gap, Kind::playerpar)) {
            gap = -1;
            stage.press(Key::e);
        } else {
            stage.run();
        }
    }
    return world.exists(Kind::amandadia);
}

TEST(StreetChase, IsMostlyWonBySomeoneWhoJumpsByEye) {
    // A fixed seed gives the same draws in every run, so the number of wins does not vary by
    // chance.
    std::mt19937 nerves(1);
    int wins = 0;
    for (int attempt = 0; attempt < 40; ++attempt) wins += catches_amanda_by_eye(nerves) ? 1 : 0;
    EXPECT_GE(wins, 28);
}

}  // namespace
}  // namespace mossbay
