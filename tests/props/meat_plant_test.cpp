/*
 * Gets a butcher caught on a trap floor in rm_chapter8hall, then checks that a passing hook takes
 * him and at what depth he is drawn on the way. The killer is moved by setting his x, so no
 * walking time enters the step counts. Both tests wait 200 steps after the lever for the butcher
 * to reach the trap.
 */
#include <cmath>

#include "support/stage.hpp"

namespace mossbay {
namespace {

// Works in a room that holds a clown, a lever3 and a hidepar. The press has to come between the
// two moves, while he is still at the lever.
void pull_lever_and_hide(Stage& stage) {
    World& world = stage.world;
    world.first(Kind::clown)->x = world.first(Kind::lever3)->x;
    stage.press(Key::e);
    world.first(Kind::clown)->x = world.first(Kind::hidepar)->x + 22;
}

TEST(MeatPlant, TheNextHookTakesAButcherWhoseOwnHasGoneBy) {
    Stage stage(rm_chapter8hall);
    World& world = stage.world;
    stage.run(60);
    world.create(Kind::trap_floor, world.first(Kind::trap_spot)->position());
    world.first(Kind::hook2)->jump_to({370, 96});

    pull_lever_and_hide(stage);
    stage.run(200);
    ASSERT_TRUE(world.shows(Kind::butcher, spr_butcher_trap)) << "an empty hook drops nobody";

    pull_lever_and_hide(stage);
    // Carried past the carcasses that the killer hides behind, he is seen in front of them; further on he
    // hangs behind the killer, as the hooks do.
    const Instance* carcass = world.first(Kind::pig);
    bool hooked = false, in_front_of_carcass = false, behind_killer = false;
    for (int step = 0; step < 1400; ++step) {
        stage.run();
        const Instance* butcher = world.first(Kind::butcher);
        // The butcher is looked up afresh, as he may be gone, and his depth matters only while he
        // hangs.
        if (butcher == nullptr || !butcher->shows(spr_butcher_hang)) continue;
        hooked = true;
        if (std::abs(butcher->x - carcass->x) < 8) in_front_of_carcass = butcher->depth < carcass->depth;
        if (butcher->x < world.first(Kind::clown)->x - 100)
            behind_killer = butcher->depth > world.first(Kind::clown)->depth;
    }
    EXPECT_TRUE(hooked);
    EXPECT_TRUE(in_front_of_carcass);
    EXPECT_TRUE(behind_killer);
    EXPECT_TRUE(world.exists(Kind::killerdia));
}

TEST(MeatPlant, TheHookedButcherIsCarriedBehindAKillerStandingAtTheLever) {
    Stage stage(rm_chapter8hall);
    World& world = stage.world;
    stage.run(60);
    world.create(Kind::trap_floor, world.first(Kind::trap_spot)->position());
    pull_lever_and_hide(stage);
    stage.run(200);
    ASSERT_TRUE(world.shows(Kind::butcher, spr_butcher_trap));

    Instance* killer = world.first(Kind::clown);
    // This time he stays at the lever, so the hanging butcher is carried across him.
    killer->x = world.first(Kind::lever3)->x;
    stage.press(Key::e);
    int steps_past_him = 0;
    for (int step = 0; step < 600; ++step) {
        stage.run();
        const Instance* butcher = world.first(Kind::butcher);
        if (butcher == nullptr || !butcher->shows(spr_butcher_hang) || !butcher->touches(Kind::clown))
            continue;
        ++steps_past_him;
        ASSERT_GT(butcher->depth, killer->depth) << "drawn through the killer at x " << butcher->x;
    }
    // Shows that the depth was really compared on more than a passing step or two.
    EXPECT_GT(steps_past_him, 20);
    EXPECT_EQ(killer->depth, depths::player) << "the killer keeps his own depth once the hook has gone by";
}

}  // namespace
}  // namespace mossbay
