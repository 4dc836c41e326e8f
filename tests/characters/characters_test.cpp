/*
 * Puts people on a bare stage at chosen distances, advances the world step by step, and reads back
 * their kinds, pictures, variables and positions. The fixture inherits the world, the stepping and
 * the key presses from `Stage`, and GoogleTest builds a new one for each test. Timers are
 * sometimes set to 1 to skip a long wait.
 */
#include "support/stage.hpp"

namespace mossbay {
namespace {

class Characters : public testing::Test, public Stage {
protected:
    /// Standing on the floor with a box 20 px wide, whatever the pictures are.
    Instance& place(Kind kind, double x) {
        Instance& placed = world.create(kind, {x, 168});
        // The box reaches 10 px to either side of x, so the distances in the tests can be worked
        // out from the positions alone.
        placed.area = {-10, -36, 10, 40};
        return placed;
    }
};

TEST_F(Characters, AKillFromBehindNeedsTheWeaponTheSideAndTheFacing) {
    struct Approach {
        double x;
        int viewdir;
        int hammers;
        bool kills;
    };
    place(Kind::victim1, 500)[Var::dia] = 0;
    // Both of the first two approaches face away from the victim at 500. From 476, facing him, no
    // hammer and two hammers fail alike. The approach that kills comes last, so one victim serves
    // for them all.
    for (const Approach& approach : {Approach{476, facing_left, 1, false},
                                     {524, facing_right, 1, false},
                                     {476, facing_right, 0, false},
                                     {476, facing_right, 2, false},
                                     {476, facing_right, 1, true}}) {
        // Hammers left from the approach before would add to the next one's count.
        world.destroy({Kind::clown, Kind::hammer_ui});
        place(Kind::clown, approach.x)[Var::viewdir] = approach.viewdir;
        for (int i = 0; i < approach.hammers; ++i) world.create(Kind::hammer_ui);
        press(Key::e);
        EXPECT_EQ(world.exists(Kind::clown_hammer), approach.kills) << approach.x << ' ' << approach.hammers;
    }
}

TEST_F(Characters, APatrolNeverSlipsPastItsTurnMarkers) {
    place(Kind::turner, 460);
    place(Kind::turner, 540);
    const Instance& walker = place(Kind::mob4_corn, 500);
    double leftmost = walker.x;
    double rightmost = walker.x;
    for (int step = 0; step < 50000; ++step) {
        run();
        leftmost = std::min(leftmost, walker.x);
        rightmost = std::max(rightmost, walker.x);
    }
    // The markers' boxes end at 470 and begin at 530. With 10 px on either side of the walker, he
    // touches them at 480 and 520.
    EXPECT_NEAR(leftmost, 480, 6);
    EXPECT_NEAR(rightmost, 520, 6);
}

TEST_F(Characters, TheCameramanSeesOnlyAheadAndWithinRange) {
    Instance& cameraman = place(Kind::cameraman2_patrol, 500);
    Instance& killer = place(Kind::playerpar, 440);
    run();
    killer.x = 670;
    run();
    EXPECT_EQ(cameraman[Var::alert], 0);
    // One pixel decides: 670 is 170 px ahead and out of sight, 669 is 169 px ahead and seen. The
    // earlier 440 was closer, but behind him.
    killer.x = 669;
    run(200);
    EXPECT_EQ(world.count(Kind::cameramandia2), 1);
    EXPECT_EQ(cameraman.x, 500);
}

TEST_F(Characters, AGunmanFiresSixtyStepsAfterNoticingUnlessShot) {
    for (const bool shot : {true, false}) {
        Instance& gunman = place(Kind::mob1, 500);
        Instance& father = place(Kind::playerpar, 441);
        // After 60 steps the father is still aiming; the next step brings the shot, unless the
        // gunman already shows his dying picture. The father changes kind in place, so the
        // reference stays good.
        run(60);
        ASSERT_EQ(father.kind, Kind::dadaim4);
        if (shot) gunman.show(spr_mob1die);
        run();
        EXPECT_EQ(father.kind, shot ? Kind::dadaim4 : Kind::daddie);
        // Both are removed so that the second round starts with one gunman and one father.
        gunman.destroy();
        father.destroy();
    }
}

TEST_F(Characters, AManThrownByTheDogLandsOnce) {
    lay_floor(Kind::ground_block);
    const Instance& divir = place(Kind::divir3, 500);
    place(Kind::dog5, 400);
    run(60);
    ASSERT_TRUE(divir.shows(spr_divir_bit));
    EXPECT_NEAR(divir.y, 168 + 12, 5);
    // He has landed by now, so any later change of position would mean a second fall.
    const Point lying = divir.position();
    run(30);
    EXPECT_EQ(divir.position(), lying);
}

TEST_F(Characters, TheSparedMinionsScreamEndsWithHim) {
    Instance& minion = place(Kind::minion4, 500);
    // The beep is due on the next step. He still screams after 40 steps and is blown up and silent
    // after 42.
    minion.set_timer(timers::minion4_beep, 1);
    run(40);
    EXPECT_TRUE(world.playing(snd_long_scream));
    run(2);
    EXPECT_TRUE(minion.shows(spr_minion4_blown));
    EXPECT_FALSE(world.playing(snd_long_scream));
}

TEST_F(Characters, TheVestsBlastBurnsWhereItWentOffAndThenClears) {
    Instance& minion = place(Kind::minion4, 500);
    minion.set_timer(timers::minion4_beep, 1);
    run(36);
    EXPECT_FALSE(world.exists(Kind::vest_blast));
    run(2);
    ASSERT_TRUE(world.exists(Kind::vest_blast));
    // The position is copied because the blast is gone by the end of the test.
    const Point burning = (*world.all(Kind::vest_blast).begin()).position();
    EXPECT_NEAR(burning.x, minion.x, 1);
    EXPECT_LT(burning.y, minion.y);
    run(40);
    EXPECT_TRUE(minion.shows(spr_minion4_blown));
    EXPECT_FALSE(world.exists(Kind::vest_blast));
}

TEST_F(Characters, TheReporterIsDressedInSixPartsWithOneSceneBetween) {
    const Instance& reporter = place(Kind::reporter_cross2, 500);
    run(20);
    press(Key::e);
    press(Key::e);
    run(30);
    EXPECT_EQ(reporter.frame, 1);
    // This has to hold before the loop below pages through the scene with the key.
    ASSERT_TRUE(world.exists(Kind::mascotdia2));
    while (world.exists(Kind::mascotdia2)) press(Key::e);
    for (int part = 2; part <= 6; ++part) {
        run(30);
        press(Key::e);
        EXPECT_EQ(reporter.frame, part);
    }
    // The exit is placed after the sixth part, and must open for a reporter who is fully dressed.
    const Instance& exit = place(Kind::grey_exirt4, 100);
    run(60);
    EXPECT_TRUE(exit.shows(spr_greydooropen));
    EXPECT_FALSE(world.exists(Kind::killview));
}

TEST_F(Characters, NobodySeesTheMothersBodyAtTheFootOfTheStairsBeforeSheFalls) {
    world.create(Kind::pong_changes);
    world.go_to(rm_chapter18house);
    run(2);
    const View foot_of_the_stairs{.y = 224, .visible = true};
    // Draws the world without advancing it and reports whether the body and the young father were
    // drawn, in that order.
    const auto seen = [&] {
        Recorder recorder;
        world.draw(recorder, foot_of_the_stairs);
        return std::pair{recorder.shows(spr_momdead), recorder.shows(spr_dadyoung)};
    };
    const std::pair neither{false, false};
    EXPECT_EQ(seen(), neither);
    run(50);
    ASSERT_TRUE(world.exists(Kind::momdia2));
    while (world.exists(Kind::momdia2)) press(Key::e);

    Instance& mother = *world.all(Kind::mom2).begin();
    Instance& boy = *world.all(Kind::playerpar).begin();
    // The boy stands 22 px to her right and faces left, towards her, so that the key acts on her.
    boy.jump_to(mother.position() + Point{22, 0});
    boy[Var::viewdir] = facing_left;
    run();
    EXPECT_EQ(seen(), neither);
    press(Key::e);
    ASSERT_TRUE(mother.shows(spr_momfall));
    // Checked at each step of the fall, as a body drawn for a single step too early would be seen.
    while (world.exists(Kind::mom2)) {
        EXPECT_EQ(seen(), neither);
        run();
    }
    EXPECT_EQ(seen(), (std::pair{true, true}));
}

}  // namespace
}  // namespace mossbay
