#include "support/stage.hpp"

namespace mossbay {
namespace {

/// Breaks into the hold, having dawdled at the door, and fires so many steps into the charge.
bool survives_the_hold(int dawdling, int steps_to_fire) {
    Stage stage(rm_chapter3in);
    stage.world.destroy(Kind::ammo);
    stage.hold(Key::right, 200);
    stage.run(dawdling);
    stage.press(Key::e);
    stage.run(steps_to_fire - 1);
    stage.press(Key::e);
    stage.run(45);
    return stage.world.exists(Kind::thug2upper) && !stage.world.exists(Kind::daddie);
}

// The thug's clock starts when his picture loops, so the time allowed depends on when the door gives.
TEST(Ship, TheChargeAlwaysLeavesTwentyStepsToFire) {
    for (int dawdling = 0; dawdling < 18; ++dawdling) {
        EXPECT_TRUE(survives_the_hold(dawdling, 50)) << dawdling;
        EXPECT_TRUE(survives_the_hold(dawdling, 69)) << dawdling;
        EXPECT_FALSE(survives_the_hold(dawdling, 92)) << dawdling;
    }
}

}  // namespace
}  // namespace mossbay
