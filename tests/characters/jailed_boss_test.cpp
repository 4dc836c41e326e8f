/*
 * Plays the prison act through with the pilot, with the boss spared or not and with a death or
 * without, and counts how often the scene with him ends.
 */
#include "support/stage.hpp"
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

struct Meetings : Onlooker {
    void scene_ended(std::string_view name, int /*pages*/) override {
        count += name == "bossdiajail" ? 1 : 0;
    }

    int count = 0;
};

TEST(JailedBoss, IsMetOnlyIfSparedAndIsStillThereAfterADeath) {
    const Act& prison = acts()[11];
    for (const bool spared : {false, true}) {
        for (const bool dies : {false, true}) {
            Stage stage(prison.first_room);
            if (spared) stage.world.create(Kind::boss_save);
            Meetings meetings;
            Pilot pilot(stage.world, spared, &meetings);
            if (dies) {
                play(pilot, prison, prison.failures.front());
            } else {
                play(pilot, prison);
            }
            // Unless spared he is not met at all; if the act is replayed after a death, he is met
            // a second time.
            EXPECT_EQ(meetings.count, !spared ? 0 : dies ? 2 : 1);
            // Whether or not it was created above, the mark of his being spared must be gone by
            // the end of the act.
            EXPECT_FALSE(stage.world.exists(Kind::boss_save));
        }
    }
}

}  // namespace
}  // namespace mossbay::walkthrough
