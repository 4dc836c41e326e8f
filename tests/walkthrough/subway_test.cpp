/*
 * Plays act 16 up to the chase, stands still for 0, 25 or 50 steps, then holds Right until another
 * room is entered. The conductor must be there.
 */
#include "support/stage.hpp"
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

TEST(SubwayChase, IsWonByWalkingOnWhetherHeSetsOffAtOnceOrLate) {
    for (const int hesitation : {0, 25, 50}) {
        MemoryStore store;
        World world(game_catalog(), game_assets(), store, 1, rm_chapter16out);
        Pilot pilot(world, false);
        for (const Leg& leg : acts()[16].legs) {
            // Stops short of the chase leg, which the wait and the walk below replace.
            if (leg.name == "the chase") break;
            leg.play(pilot);
        }
        pilot.wait(hesitation);
        EXPECT_NO_THROW(pilot.walk_out(Key::right)) << hesitation;
        EXPECT_TRUE(world.exists(Kind::conductor)) << hesitation;
    }
}

}  // namespace
}  // namespace mossbay::walkthrough
