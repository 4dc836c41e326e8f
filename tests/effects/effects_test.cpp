/*
 * Tests blood drops, marks that show under a lamp and the darkness around the player, each on its
 * own stage. The first two create instances by hand and watch them through references that stay
 * valid while kind or alpha changes. The darkness is judged from the recorded pictures, so the
 * view can be moved between looks without running a step.
 */
#include <algorithm>
#include <vector>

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
    // Five steps with the lamp bring 0.5, or 0.1 a step on average, and the five steps after the
    // lamp is gone must not change it.
    EXPECT_NEAR(near.alpha, 0.5, tolerance);
    EXPECT_EQ(far.alpha, 0);
}

TEST(DarkFilter, FillsTheViewWhereverItIsAndOpensOnlyWhereThePlayerStands) {
    Stage stage;
    World& world = stage.world;
    world.create(Kind::playerpar, {100, 168});
    world.create(Kind::filterdark);
    stage.run();
    View& view = world.view(0);
    // Let go of the player, so that the view stays where the loop puts it.
    view.follows.reset();
    const Box dark = game_assets().sprite(spr_light_circle).bounds();
    struct Case {
        double view_x;
        bool pool_seen;
    };
    for (const auto [view_x, pool_seen] : {Case{0, true}, Case{900, false}, Case{1480, false}}) {
        SCOPED_TRACE(view_x);
        view.x = view_x;
        std::vector<Recorder::Picture> copies;
        for (const Recorder::Picture& picture : stage.screen().pictures)
            if (picture.sprite == spr_light_circle) copies.push_back(picture);
        // Left and top edges count, right and bottom do not, so copies laid edge to edge leave no
        // gap.
        const auto covered = [&](Point spot) {
            return std::ranges::any_of(copies, [&](const Recorder::Picture& copy) {
                return copy.at.x + dark.left <= spot.x && spot.x < copy.at.x + dark.right &&
                       copy.at.y + dark.top <= spot.y && spot.y < copy.at.y + dark.bottom;
            });
        };
        for (int x = 0; x < screen_width; x += 16)
            for (int y = 0; y < screen_height; y += 16)
                EXPECT_TRUE(covered({1.0 * x, 1.0 * y})) << x << ", " << y;

        std::vector<Point> pools;
        for (const Recorder::Picture& copy : copies)
            if (copy.frame == 0) pools.push_back(copy.at);
        // With the view at 0 the pool is at 100 on the screen. At 900 the player would be at -800,
        // so no pool may be drawn.
        const std::vector<Point> expected =
            pool_seen ? std::vector{Point{100 - view_x, 168}} : std::vector<Point>{};
        EXPECT_EQ(pools, expected);
    }
}

}  // namespace
}  // namespace mossbay
