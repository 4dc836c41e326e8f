/*
 * Plays acts 7 and 8 in a fresh world, once killing and once sparing, and expects the bouncer's
 * body and the splatter only after the killing. Act 9 then continues in the same world.
 */
#include "support/stage.hpp"
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

TEST(Nightclub, TheDetectiveFindsTheBouncerOnlyIfTheFatherShotHim) {
    for (const bool spares : {false, true}) {
        Stage stage(rm_chapter7out);
        Pilot pilot(stage.world, spares);
        play(pilot, act7());
        play(pilot, act8());
        EXPECT_EQ(stage.world.exists(Kind::bouncer_body), !spares);
        EXPECT_EQ(stage.world.exists(Kind::splatter), !spares);
        EXPECT_FALSE(stage.world.exists(Kind::bouncer_save));
        EXPECT_NO_THROW(play(pilot, act9()));
    }
}

}  // namespace
}  // namespace mossbay::walkthrough
