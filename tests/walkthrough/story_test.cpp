/*
 * Replays each act from 1 to 20 once for every listed failure and each of three seeds, and expects
 * it to be won after the reload. The run with seed 2 spares, the others do not.
 */
#include "walkthrough/story.hpp"

#include "support/stage.hpp"

namespace mossbay::walkthrough {
namespace {

class EachAct : public testing::TestWithParam<std::size_t> {
protected:
    static const Act& act() { return acts()[GetParam()]; }
};

TEST_P(EachAct, IsWonAfterEveryWayOfFailing) {
    for (const Failure& failure : act().failures) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            // A new store for each run keeps checkpoints of an earlier one out.
            MemoryStore store;
            World world(game_catalog(), game_assets(), store, seed, act().first_room);
            Pilot pilot(world, seed == 2);
            EXPECT_NO_THROW(play(pilot, act(), failure)) << failure.name << ", seed " << seed;
        }
    }
}

// The end of the range is exclusive, so 21 makes act 20 the last.
INSTANTIATE_TEST_SUITE_P(Walkthrough, EachAct, testing::Range<std::size_t>(1, 21),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mossbay::walkthrough
