#include "support/stage.hpp"

namespace mossbay {
namespace {

TEST(Watchman, AKillerWhoBacksIntoHimTurnsRoundToStrike) {
    Stage stage;
    stage.world.create(Kind::mace_ui);
    stage.world.create(Kind::guard, {300, 168});
    Instance& killer = stage.world.create(Kind::clown, {276, 164});
    turn_player(stage.world, facing_left);
    stage.run(2);
    stage.press(Key::e);
    ASSERT_TRUE(stage.world.exists(Kind::clown_mace));
    EXPECT_FALSE(killer.flipped);
}

TEST(Butcher, TheKillerStaysTurnedToTheGrinder) {
    Stage stage(rm_chapter8hall);
    stage.world.all(Kind::grinder).set_timer(timers::grinder_finish, 1);
    stage.run(10);
    EXPECT_TRUE(player(stage.world)->flipped);
}

TEST(Butcher, WalksOnIntoTheTrapAfterMissingAKillerBehindHim) {
    Stage stage(rm_chapter8hall);
    World& world = stage.world;
    world.all(Kind::trap_spot).create(Kind::trap_floor);
    player(world)->x = 700;
    world.first(Kind::butcher)->x = 800;
    world.all(Kind::butcher).show(spr_butcherw).set_hspeed(3);
    stage.run(2);
    ASSERT_TRUE(world.shows(Kind::butcher, spr_butcher_throw));
    stage.hold(Key::left, 200);
    EXPECT_TRUE(world.shows(Kind::butcher, spr_butcher_trap));
}

}  // namespace
}  // namespace mossbay
