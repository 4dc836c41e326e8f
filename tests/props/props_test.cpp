/*
 * Puts single props into a world with one player and checks what a press, a bolt or a man standing
 * on them sets going. Most tests go through use(), which carries the hero to the prop and presses
 * there; he stays on the spot until he is moved, which matters for plates that have to be held.
 * Distances between props keep their small boxes apart, so a press reaches the one meant.
 */
#include "support/stage.hpp"

namespace mossbay {
namespace {

/// Everything has the same small box here, so that the tests do not depend on the pictures.
class Props : public testing::Test, public Stage {
protected:
    Instance& place(Kind kind, Point at) {
        Instance& thing = world.create(kind, at);
        thing.area = {-8, -8, 8, 8};
        return thing;
    }

    void use(const Instance& thing) {
        hero.jump_to(thing.position());
        press(Key::e);
    }

    // Compares with the count taken at set-up, so once true it stays true; a test has to check for
    // false before the press that should leave.
    bool left_room() const { return world.entries() > entries_; }

    Instance& hero = place(Kind::playerpar, {0, 100});

private:
    int entries_ = world.entries();
};

TEST_F(Props, AGateOpensOnlyWhenItsObstacleIsGoneAndNotOnTheSamePress) {
    const Instance& grate = place(Kind::grate, {300, 100});
    place(Kind::laundry, {300, 100});
    use(grate);
    // The laundry lies on the same spot and takes this press. It needs the 40 steps to get out of
    // the way before the grate can be used.
    EXPECT_FALSE(left_room());
    run(40);
    use(grate);
    EXPECT_TRUE(left_room());
}

TEST_F(Props, StairsMoveThePlayerOnceAndAreDeadWithoutTheirOtherEnd) {
    const Instance& top = place(Kind::stairs_up, {300, 50});
    Instance& foot = place(Kind::stairs_down, {200, 250});
    use(top);
    run(3);
    EXPECT_EQ(hero.position(), foot.position());

    foot.destroy();
    use(top);
    run(3);
    EXPECT_EQ(hero.position(), top.position());
    // Still the one sound from the first climb, so the press without a foot did nothing at all.
    EXPECT_EQ(heard(snd_ladder), 1);
}

TEST_F(Props, TheDumpsterIsClimbedOnlyOnceItHasStopped) {
    const Instance& bin = place(Kind::bin, {600, 100});
    use(bin);
    run(60);
    // About 60 steps after the push the bin is still on its way, and this press must not be saved
    // up for when it stops.
    use(bin);
    EXPECT_FALSE(left_room());
    run(30);
    use(bin);
    EXPECT_TRUE(left_room());
}

TEST_F(Props, TheSewersControlsWorkOnlyInOrder) {
    const Instance& box = place(Kind::electrical, {200, 100});
    const Instance& power = place(Kind::switch_, {300, 100});
    const Instance& lever = place(Kind::lever, {400, 100});
    const Instance& welder = place(Kind::welder, {900, 100});
    place(Kind::sewerwater, {900, 200});
    place(Kind::live_wire, {900, 180});
    // Without the piers_ui none of the three may respond.
    for (const Instance* control : {&box, &power, &lever}) use(*control);
    world.create(Kind::piers_ui);
    // The box is opened here, which uses up the piers_ui, but the power was tried before it and
    // has to be tried again; until then the last lever is dead.
    for (const Instance* control : {&lever, &power, &box, &lever}) use(*control);
    EXPECT_EQ(heard(snd_power), 0);
    EXPECT_FALSE(world.exists(Kind::piers_ui));

    use(power);
    use(lever);
    run(130);
    // The welder dies between 130 and 150 steps after the lever, not at once.
    EXPECT_EQ(welder[Var::die], 0);
    run(20);
    EXPECT_EQ(welder[Var::die], 1);
}

TEST_F(Props, AHookStoppedOnTheSlopeStaysOnTheRail) {
    Instance& lever = place(Kind::lever3, {100, 100});
    const Instance& hook = place(Kind::hook, {820, 160});
    place(Kind::rail_rise, {800, 160});
    place(Kind::trap_floor, {1500, 100});
    use(lever);
    run(50);
    hero.x = 1000;  // Out of the butcher's sight, or he would stop to throw.
    // A walking butcher put at the lever stops the line; he is removed again so that he does not
    // act on it further.
    place(Kind::butcher, lever.position()).show(spr_butcherw);
    run();
    world.destroy(Kind::butcher);
    const Point stopped = hook.position();
    // Makes sure that the hook had begun to climb, or the check for rest would be made on level
    // rail.
    ASSERT_LT(stopped.y, 160);
    run(20);
    EXPECT_EQ(hook.position(), stopped);

    use(lever);
    run(10);
    EXPECT_LT(hook.y, stopped.y);
    // On the slope the hook rises as far as it goes left, so the two differences must agree.
    EXPECT_NEAR(stopped.x - hook.x, stopped.y - hook.y, 0.01);
}

TEST_F(Props, ThePoweredBridgeNeedsAManOnThePlateUntilItsBoxIsBroken) {
    const Instance& plate = place(Kind::switch3, {200, 100});
    const Instance& barrier = place(Kind::red2, {400, 100});
    place(Kind::bridge2, {500, 100});
    Instance& box = place(Kind::electrical3, {700, 100});
    use(plate);
    run(88);
    EXPECT_TRUE(barrier.solid);
    run();
    EXPECT_FALSE(barrier.solid);

    hero.x = barrier.x;
    run(10);
    EXPECT_FALSE(barrier.solid) << "it must not rise under him";
    // Clear of both the plate at 200 and the barrier at 400, so nothing holds it down any longer.
    hero.x = 300;
    run(2);
    EXPECT_TRUE(barrier.solid);

    use(plate);
    // The spent frame stands for the broken box; stepping off the plate must no longer raise the
    // barrier.
    box.hold(spent_frame);
    hero.x = 300;
    run(10);
    EXPECT_FALSE(barrier.solid);
}

TEST_F(Props, ASecondBoltInTheCogDoesNotRaiseThePortcullisAgain) {
    const Instance& cog = place(Kind::cog2, {500, 100});
    const Instance& bars = place(Kind::castlebars, {800, 200});
    for (int shot = 0; shot < 2; ++shot) {
        // A bolt set down at rest in the cog counts as a shot that has hit. The bars rise from 200
        // to 100 on the first, and the second must leave them there.
        place(Kind::bolt, cog.position()).halt();
        run(210);
        EXPECT_NEAR(bars.y, 100, 1);
    }
    EXPECT_EQ(world.count(Kind::stuck_bolt), 2);
}

TEST_F(Props, AMissedCogIsATargetAgainOnceTheAimEnds) {
    Instance& cog = place(Kind::cog, {500, 100});
    Instance& crosshair = place(Kind::crosshair2, cog.position());
    cog[Var::使用] = 0;
    run(5);
    EXPECT_EQ(cog[Var::使用], 0);
    crosshair.destroy();
    run(2);
    EXPECT_EQ(cog[Var::使用], 1);
}

TEST_F(Props, TheRideRollsOnlyWithBothPlatesHeldAtOnce) {
    const Instance& first = place(Kind::switch2, {200, 100});
    const Instance& second = place(Kind::switch2, {400, 100});
    const Instance& car = place(Kind::ride4, {1500, 100});
    use(first);
    hero.x = 300;
    // He steps off the first plate before using the second, so the two are never down together.
    run();
    use(second);
    run(5);
    EXPECT_EQ(car.hspeed, 0);

    place(Kind::dadafk, second.position());
    use(first);
    // Once both plates have been held the car keeps gathering speed, though the hero has walked
    // off his.
    hero.x = 300;
    run(99);
    EXPECT_NEAR(car.hspeed, -5, 0.06);
}

TEST_F(Props, AWirePanelTakesOneCutAndAWrongOneSpeedsTheBoatUp) {
    const Instance& boat = place(Kind::duck_cop, {100, 200});
    const double drift = boat.hspeed;
    world.create(Kind::wire1);
    // The first e cuts; the second finds the panel used up, so one cut is heard and the boat keeps
    // its speed.
    for (const Key key : {Key::up, Key::down, Key::e, Key::down, Key::e}) press(key);
    run(30);
    EXPECT_EQ(heard(snd_cut), 1);
    EXPECT_EQ(boat.hspeed, drift);
    EXPECT_TRUE(boat.running(timers::duck_cop_next_panel));

    world.create(Kind::wire3);
    press(Key::e);
    run(30);
    EXPECT_EQ(boat.hspeed, drift + 1);
    EXPECT_FALSE(boat.running(timers::duck_cop_free));
}

}  // namespace
}  // namespace mossbay
