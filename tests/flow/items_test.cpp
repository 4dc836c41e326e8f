/*
 * Sets up small scenes with place(), which gives each thing the same box, and presses keys to test
 * picking up, stealing and changing characters. Near, touching and between are decided by the x
 * positions, since all that is placed stands at y 168. The tests then read back the kinds, the
 * inventory and the alarms.
 */
#include "support/stage.hpp"

namespace mossbay {
namespace {

/// With a box of its own, so that the test does not depend on how the thing is drawn.
Instance& place(Stage& stage, Kind kind, double x) {
    Instance& thing = stage.world.create(kind, {x, 168});
    thing.area = {-10, -30, 10, 40};
    return thing;
}

TEST(Pickup, IsHighlightedFromAfarButTakenOnlyByTouchAndRaisesTheMusic) {
    Stage stage;
    World& world = stage.world;
    world.create(Kind::stage_music);
    Instance& killer = place(stage, Kind::playerpar, 100);
    const Instance& hammer = place(stage, Kind::hammer, 170);
    // The killer's box ends at 110 and the hammer's begins at 160: near enough to highlight, too
    // far to take.
    stage.press(Key::e);
    EXPECT_TRUE(hammer.at_frame(highlighted_frame));
    EXPECT_FALSE(stage.screen().says("锤子"));
    EXPECT_FALSE(holds(world, Kind::hammer_ui));

    // Now the boxes, 150 to 170 and 160 to 180, overlap.
    killer.x = 160;
    EXPECT_TRUE(stage.screen().says("锤子"));
    stage.press(Key::e);
    EXPECT_TRUE(holds(world, Kind::hammer_ui));
    EXPECT_FALSE(world.exists(Kind::hammer));
    EXPECT_TRUE(world.playing(msc_stage2));
    EXPECT_FALSE(world.playing(msc_stage1));
}

TEST(Keycard, IsStolenUnseenOnlyBetweenTheTwoOfficers) {
    // The officers are at 400 and 800: the theft at 600 raises no alarm, those at 200 and 1000
    // raise one each, and the card is taken in all three cases.
    for (const auto& [x, alarms] : {std::pair{200, 1}, {600, 0}, {1000, 1}}) {
        Stage stage;
        place(stage, Kind::cop1_5, 400);
        place(stage, Kind::copnpc, 800);
        place(stage, Kind::sarge, x);
        stage.world.all(Kind::sarge).set_flipped(false);
        place(stage, Kind::keycard, x);
        place(stage, Kind::playerpar, x);
        stage.press(Key::e);
        EXPECT_TRUE(holds(stage.world, Kind::keycard_ui)) << x;
        EXPECT_EQ(stage.world.count(Kind::alert), alarms) << x;
    }
}

TEST(CharacterSwitch, HandsOverOnlyToATwinWhoIsThere) {
    Stage stage;
    World& world = stage.world;
    world.create(Kind::switcher);
    const Instance& detective = place(stage, Kind::cop, 100);
    stage.press(Key::two);
    EXPECT_EQ(detective.kind, Kind::cop);

    // Whoever is played is drawn in front of the one left standing, however often they change over.
    const Instance& father = place(stage, Kind::dadafk, 200);
    stage.press(Key::two);
    // The swap changes the kinds in place, so each reference still means the same person.
    EXPECT_EQ(detective.kind, Kind::copafk);
    EXPECT_EQ(father.kind, Kind::dad);
    EXPECT_LT(father.depth, detective.depth);
    stage.press(Key::one);
    EXPECT_EQ(detective.kind, Kind::cop);
    EXPECT_EQ(father.kind, Kind::dadafk);
    EXPECT_LT(detective.depth, father.depth);
}

}  // namespace
}  // namespace mossbay
