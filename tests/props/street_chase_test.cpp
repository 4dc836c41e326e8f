#include <bit>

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
    for (unsigned trips = 0; trips < 16; ++trips) {
        EXPECT_EQ(catches_amanda(trips), std::popcount(trips) < 3) << "trips " << trips;
    }
}

}  // namespace
}  // namespace mossbay
