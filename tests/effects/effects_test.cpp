#include "support/stage.hpp"

namespace mossbay {
namespace {

TEST(Gore, ADropBecomesAStainThatComesToRestAndItsSprayIsGone) {
    Stage stage;
    const Instance& drop = stage.world.create(Kind::drop, {500, 150});
    stage.run(7);
    EXPECT_EQ(stage.world.count(Kind::drop_small), 5);
    EXPECT_EQ(drop.kind, Kind::drop);
    stage.run(20);
    EXPECT_EQ(drop.kind, Kind::blood);
    EXPECT_EQ(drop.speed(), 0);
    EXPECT_EQ(drop.frame_speed, 0);
    EXPECT_FALSE(stage.world.exists(Kind::drop_small));
}

TEST(UvDecal, ComesUpNearTheLampAndStaysAsItIsWithoutIt) {
    Stage stage;
    World& world = stage.world;
    world.create(Kind::playerpar, {100, 168});
    const Instance& near = world.create(Kind::uvprint, {110, 168});
    const Instance& far = world.create(Kind::uvsplatter, {400, 168});
    stage.run(5);
    EXPECT_EQ(near.alpha, 0);

    world.create(Kind::pocketlight);
    stage.run(5);
    world.destroy(Kind::pocketlight);
    stage.run(5);
    EXPECT_NEAR(near.alpha, 0.5, tolerance);
    EXPECT_EQ(far.alpha, 0);
}

}  // namespace
}  // namespace mossbay
