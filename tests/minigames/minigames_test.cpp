/*
 * Plays three small games on a stage by sending keys and steps, then reads back lives, hp, score,
 * sounds and the text on the screen. The checks sit on exact step counts, so an added press or run
 * moves what they see.
 */
#include "support/stage.hpp"

namespace mossbay {
namespace {

/// A box of its own, so that the test does not depend on how the thing is drawn.
constexpr Box body{-8, -8, 8, 8};

TEST(ArcadeCabinet, TwoEnemiesAtOnceCostOneLifeAndTheLastLifeEndsTheGame) {
    Stage stage;
    World& world = stage.world;
    for (const Kind kind : {Kind::stage_music, Kind::hud_arcade}) world.create(kind);
    world.create(Kind::arcade_player, {128, 96}).area = body;
    for (const int lives : {2, 1, 0}) {
        // The player at 128 spans 120 to 136, and the enemies span 112 to 128 and 128 to 144, so
        // both reach him in the same round, and that may cost one life, not two.
        for (const double x : {120, 136}) world.create(Kind::enemy, {x, 96}).area = body;
        stage.run(62);
        EXPECT_EQ(world.lives, lives);
    }
    EXPECT_TRUE(stage.screen().says("游戏结束！"));
    EXPECT_EQ(world.score, 0);
    EXPECT_EQ(stage.heard(msc_stage1), 0) << "the act's music played over the cabinet's";
}

TEST(PaddleGame, WhispersOnTimeAndEndsWhateverTheScore) {
    Stage stage;
    for (const Kind kind : {Kind::hud_pong, Kind::pong_start}) stage.world.create(kind);
    stage.press(Key::e);
    stage.run(1300);
    EXPECT_TRUE(stage.screen().says("做吧，比利"));
    stage.run(199);
    EXPECT_FALSE(stage.screen().says("做吧，比利"));
    const int laments = stage.heard(snd_arc_lose);
    stage.run();
    EXPECT_GT(stage.heard(snd_arc_lose), laments);
}

TEST(ShootingGallery, ThreeSheriffsStartItOver) {
    Stage stage;
    World& world = stage.world;
    world.create(Kind::crosshair, {200, 100}).area = body;
    // Saved while hp is untouched, for the game starts over from here once hp has reached 0.
    save_checkpoint(world);
    stage.run();
    for (const int lives : {2, 1, 0}) {
        for (int twin = 0; twin < 2; ++twin) world.create(Kind::sherrif_game, {200, 100}).area = body;
        stage.press(Key::e);
        stage.run(10);
        EXPECT_TRUE(world.has(Kind::crosshair, Var::hp, lives));
    }
    stage.run(50);
    EXPECT_TRUE(world.has(Kind::crosshair, Var::hp, 3));
}

}  // namespace
}  // namespace mossbay
