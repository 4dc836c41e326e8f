#include "support/stage.hpp"

namespace mossbay {
namespace {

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
    stage.run(300);
    ASSERT_TRUE(world.shows(Kind::butcher, spr_butcher_hang));
    EXPECT_GT(world.first(Kind::butcher)->depth, world.first(Kind::clown)->depth)
        << "he hangs behind the killer";
    stage.run(1100);
    EXPECT_TRUE(world.exists(Kind::killerdia));
}

}  // namespace
}  // namespace mossbay
