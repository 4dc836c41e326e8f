/*
 * Plays short scenes in Toy's world and checks the order of a step's phases, movement and views,
 * and what survives a change of room or a load. Tests define rules and alter rooms first, then
 * start the world, place instances and run steps. The results are read from the log, from the
 * world itself or, for drawing, from a Recorder passed to the step. Changes of room and loads take
 * effect in a step, so a run follows each before its result is checked.
 */
#include "runtime/painter.hpp"
#include "runtime/toy.hpp"
#include "walkthrough/recorder.hpp"

namespace mossbay::toy {
namespace {

using Step = Toy;
using Motion = Toy;
using Rooms = Toy;

// The cat's handlers are defined in exactly the reverse of the order they should run in, so the
// order of definition cannot make the log right by accident.
TEST_F(Step, RunsItsPhasesInOrder) {
    catalog.define(cat)
        .sprite(two_frames)
        .on_animation_end(note("animation"))
        .on_end_step(note("end"))
        .on_touch(dog, [this](Self& self, Instance& /*dog*/) { note("touch")(self); })
        .on_step(note("step"))
        .on_release(Key::e, note("release"))
        .on_press(Key::e, note("press"))
        .on_hold(Key::e, note("hold"))
        .on_timer(Timer{1}, note("one"));
    catalog.define(dog).sprite(two_frames).on_timer(Timer{0}, note("zero"));
    World& world = start();
    Instance& older = world.create(cat);
    // A timer of 0.2 runs out in the first step just as one of 1 does. The dog's timer 0 still
    // comes before the cat's timer 1, though the cat is older: timers go by number first.
    older.set_timer(Timer{1}, 0.2);
    // This is the last of two frames, so the step's advance ends the animation.
    older.frame = 1;
    world.create(dog).set_timer(Timer{0}, 1);
    keyboard.press(Key::e);
    // Both events come before the step takes the keys, so that one step sees the key held, pressed
    // and released.
    keyboard.release(Key::e);
    run();
    EXPECT_EQ(log, "zero one hold press release step touch end animation ");
}

TEST_F(Step, WhatIsMadeOrChangedWaitsForTheNextPhaseAndWhatIsDestroyedIsGone) {
    catalog.define(bag).on_press(Key::e, [](Self& self) {
        self.world().all(cat).become(dog);
        self.world().create(dog);
        self.world().destroy(wall);
        EXPECT_EQ(self.world().count(wall), 0);
    });
    catalog.define(cat).on_press(Key::e, note("cat"));
    catalog.define(wall).on_press(Key::e, note("wall")).on_destroy(note("destroyed"));
    catalog.define(dog).on_press(Key::e, note("dog")).on_step(note("step"));
    World& world = start();
    // The bag comes first so that it acts before the cat and the wall answer the same key. The log
    // then has no cat, wall or dog: the two dogs, one changed and one new, first act in the step
    // phase.
    for (const Kind kind : {bag, cat, wall}) world.create(kind);
    keyboard.press(Key::e);
    run();
    EXPECT_EQ(log, "destroyed step step ");
}

TEST_F(Step, AWorldThatHoldsAllItCanMakesNothingMoreUntilThereIsRoom) {
    // As a flood of makers in a made-up snapshot would, the cat fills the world in a few steps.
    int born = 0;
    catalog.define(cat).on_step([](Self& self) { self.create(1000, dog); });
    catalog.define(dog).on_create([&born](Self& /*self*/) { ++born; });
    World& world = start();
    world.create(cat);
    // With 1000 dogs a step, this is enough steps to reach the limit and then ask for more. The
    // cat takes one place, which leaves population_limit - 1 for dogs.
    run(population_limit / 1000 + 2);
    EXPECT_EQ(world.count(dog), population_limit - 1);
    EXPECT_EQ(born, population_limit - 1);

    // A full world still returns an instance, but one that is not alive. Changing it, creating
    // from it or destroying it must do nothing, and no creation handler runs for it.
    Instance& extra = world.create(dog);
    EXPECT_FALSE(extra.alive());
    extra.become(cat);
    extra.create(wall);
    extra.destroy();
    EXPECT_EQ(world.count(dog), population_limit - 1);
    EXPECT_EQ(world.count(cat) + world.count(wall), 1);

    // Ten places come free and the cat's next thousand fills just those, so births rise from
    // population_limit - 1 to population_limit + 9.
    for (int i = 0; i < 10; ++i) world.first(dog)->destroy();
    run();
    EXPECT_EQ(world.count(dog), population_limit - 1);
    EXPECT_EQ(born, population_limit + 9);
}

TEST_F(Step, ATimerSetByAnEarlierTimerCountsFromTheNextStep) {
    // Timer 0 runs out in step 1 and replaces the dog's 1 with 2 before timer 1 has its turn. That
    // step does not count, so the 2 runs down in steps 2 and 3, and the note comes in step 3.
    catalog.define(cat).on_timer(Timer{0}, [](Self& self) { self.world().all(dog).set_timer(Timer{1}, 2); });
    catalog.define(dog).on_timer(Timer{1}, note("dog"));
    World& world = start();
    world.create(cat).set_timer(Timer{0}, 1);
    world.create(dog).set_timer(Timer{1}, 1);
    run(2);
    EXPECT_EQ(log, "");
    run();
    EXPECT_EQ(log, "dog ");
}

TEST_F(Step, AFormChangeKeepsStateAndAgeButNotTimersOrSprite) {
    catalog.define(parent).on_step(note("inherited")).on_end_step(note("replaced"));
    catalog.define(cat).sprite(four_frames).depth(5).on_destroy(note("destroyed"));
    catalog.define(dog)
        .parent(parent)
        .sprite(two_frames)
        .depth(9)
        .on_timer(Timer{0}, note("timer"))
        .on_end_step(note("own"));
    World& world = start();
    Instance& animal = world.create(cat);
    world.create(dog);
    animal[mood] = 7;
    // Frame 3 exists in the sprite of four. In the dog's sprite of two it comes round to 3 - 2 =
    // 1, which is checked below.
    animal.hold(3);
    animal.set_timer(Timer{0}, 1);
    animal.become_without_creation(dog);
    // The changed animal is the same object, is found through its new parent kind and still comes
    // before the dog made after it.
    EXPECT_EQ(world.first(parent), &animal);
    EXPECT_EQ(world.count(cat), 0);
    run();
    // Both dogs inherit the step handler, while their own end step replaces the parent's. Neither
    // the old timer nor the cat's destruction handler leaves a note.
    EXPECT_EQ(log, "inherited inherited own own ");
    EXPECT_TRUE(animal.at_frame(two_frames, 1));
    EXPECT_EQ(animal[mood], 7);
    EXPECT_EQ(animal.depth, 5);
}

TEST_F(Step, AStopBeatsAStartAndARestartAtTheEndIsARepeat) {
    using Type = SoundChange::Type;
    catalog.define(cat).on_step([](Self& self) { self.world().keep_playing(tune); });
    World& world = start();
    world.create(cat);
    std::vector<SoundChange::Type> heard;
    for (int step = 0; step < 5; ++step) {
        // The stop is asked for before the step in which the cat asks for the tune again, and it
        // still wins. Five steps give four changes, so one step passes with nothing to report.
        if (step == 4) world.stop(tune);
        run();
        for (const SoundChange change : world.sound_changes()) heard.push_back(change.type);
    }
    EXPECT_EQ(heard, (std::vector{Type::start, Type::hold, Type::repeat, Type::stop}));
    EXPECT_FALSE(world.playing(tune));
}

TEST_F(Step, DrawsByDepthThroughTheShownViewAndLeavesChanceAlone) {
    assets.rooms[1].layers = {{.sprite = two_frames, .at = {120, 60}, .depth = 3}};
    catalog.define(dog).sprite(four_frames).depth(9).on_draw([](const Self& /*self*/, Painter& painter) {
        painter.random(1);
    });
    catalog.define(bag).sprite(four_frames);
    World& world = start();
    world.create(bag, {130, 60});
    world.create(dog, {110, 60});
    world.view(1) = {.x = 100, .y = 50, .width = 256, .height = 144, .visible = true};
    Recorder screen;
    world.step({}, &screen);
    ASSERT_EQ(screen.pictures.size(), 3U);
    // Deeper things are drawn first: the dog at 9, the layer at 3, then the bag. The view is shown
    // at twice its size, so the dog at 110 appears at (110 - 100) * 2 = 20, and the others follow
    // at 40 and 60.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(screen.pictures[i].at, (Point{20.0 + 20.0 * static_cast<double>(i), 20}));
    // The draw handler asked the painter for a random number, yet the world's own sequence is
    // still at its beginning.
    EXPECT_EQ(world.random(1), Random(1).up_to(1));
}

TEST_F(Step, ACloseUpOpenedInAStepIsDrawnWhereTheNextStepTakesIt) {
    // The dog is a camera that moves on in the end step, after the views have followed it.
    assets.rooms[1].views[1].follows = dog;
    catalog.define(dog).on_end_step([](Self& self) { self.x += 100; });
    catalog.define(cat).on_step([](Self& self) { self.world().view(1).visible = true; });
    catalog.define(bag).sprite(four_frames);
    World& world = start();
    world.create(dog, {300, 100});
    world.create(bag, {400, 100});
    run();
    world.create(cat, {0, 0});
    std::vector<Point> seen;
    for (int i = 0; i < 2; ++i) {
        Recorder screen;
        world.step({}, &screen);
        ASSERT_EQ(screen.pictures.size(), 1U);
        seen.push_back(screen.pictures[0].at);
    }
    // In the step that opens the view, it has followed the dog to 400 and stands at 400 - 128 =
    // 272. The dog then moves to 500, so the next step takes the view to 372. Drawn from there,
    // the bag is at (400 - 372) * 2 = 56 both times; drawn from 272 it would first jump in from
    // 256.
    EXPECT_EQ(seen, (std::vector{Point{56, 144}, Point{56, 144}}));
    EXPECT_EQ(world.view(1).x, 372);
}

TEST_F(Motion, BoxesMirrorAndASharedEdgeIsNoOverlap) {
    catalog.define(cat).sprite(four_frames);
    catalog.define(wall).box({0, -50, 10, 50}).solid();
    World& world = start();
    Instance& animal = world.create(cat, {100, 100});
    EXPECT_FALSE(animal.within(1e9, wall));
    world.create(wall, {110, 100});
    // The cat's box ends at 100 + 4 = 104 and the wall begins at 110. Mirrored, the box ends at
    // 110 and shares that edge, so it does not touch until it moves by 1.
    EXPECT_EQ(animal.distance_to(wall), 6);
    EXPECT_TRUE(animal.is_free({6, 0}));
    animal.flipped = true;
    EXPECT_FALSE(animal.touches(wall));
    EXPECT_FALSE(animal.is_free({1, 0}));
}

TEST_F(Motion, AThrownThingLandsOnTopAndABallComesBack) {
    catalog.define(wall).box({0, 0, 400, 32}).solid();
    catalog.define(cat).sprite(two_frames).on_touch(wall, [](Self& self, Instance& /*floor*/) {
        self.vspeed = self.gravity = 0;
        self.friction = 0.5;
        self.settle(10);
    });
    catalog.define(dog).sprite(two_frames).on_touch(wall, [](Self& self, Instance& floor) {
        self.bounce_off(floor);
    });
    World& world = start();
    world.create(wall, {0, 200});
    Instance& thrown = world.create(cat, {50, 50});
    thrown.hspeed = 2;
    thrown.gravity = 1;
    Instance& ball = world.create(dog, {200, 180});
    ball.hspeed = 1;
    ball.vspeed = 7;
    run(40);
    // Falling 1 + 2 + ... + 16 = 136 brings the cat to 186, and 17 more would put it inside the
    // floor, so it rests at 190 with its box ending at 200. The slide after the 17 steps of 2 adds
    // 2 + 1.5 + 1 + 0.5 = 5.
    EXPECT_EQ(thrown.position(), (Point{50 + 17 * 2 + 5, 190}));
    // The second step meets the floor and leaves the ball at 190. The other 38 carry it up by 7
    // each, while x gains 1 in all 40.
    EXPECT_EQ(ball.position(), (Point{240, 190 - 38 * 7}));
}

TEST_F(Motion, LeavingFiresOnceAndNotForWhatWasNeverInside) {
    catalog.define(dog).sprite(two_frames).on_leave_view(note("view")).on_leave_room(note("room"));
    World& world = start();
    world.create(dog, {500, 100}).hspeed = 100;
    // Above the room from the start, this dog must add nothing to the log.
    world.create(dog, {500, -100});
    run(20);
    EXPECT_EQ(log, "view room ");
}

TEST_F(Motion, AViewFollowsAtItsSpeedInsideTheRoomAndHoldsTheFloor) {
    assets.rooms[1].height = 600;
    assets.rooms[1].floors = {208, 432};
    World& world = start();
    world.create(cat, {990, 388});
    world.view(0).hspeed = 10;
    run();
    // The height comes from the floor below the cat and not from the cat itself: the floor at 432
    // is kept 208 under the view's corner, just as the floor at 208 would be with the corner at 0.
    EXPECT_EQ(world.view(0).corner(), (Point{10, 224}));
    run(100);
    EXPECT_EQ(world.view(0).x, 488);
}

TEST_F(Rooms, ARememberedRoomComesBackUntilTheMenuForgetsIt) {
    assets.rooms[1].placements = {{.kind = cat, .at = {1, 2}, .depth = 4}};
    catalog.define(cat)
        .on_create(note("create"))
        .on_room_start(note("start"))
        .on_room_end(note("end"))
        .on_destroy(note("destroy"));
    catalog.define(bag).survives();
    World& world = start();
    world.create(bag);
    (*world.first(cat))[mood] = 3;
    world.go_to_next_room();
    // The first request of a step stands, so this one is ignored and the world goes to the yard.
    world.go_to(menu);
    run();
    EXPECT_EQ(world.room(), yard);
    EXPECT_FALSE(world.exists(cat));
    world.go_to_previous_room();
    run();
    // Leaving a remembered room destroys nothing, and coming back creates nothing: the cat gets a
    // second start and keeps its mood.
    EXPECT_EQ(log, "create start end start ");
    EXPECT_TRUE(world.has(cat, mood, 3));
    EXPECT_EQ(world.count(bag), 1);

    for (const Room expected : {yard, menu, hall}) {
        world.go_to_next_room();
        run();
        EXPECT_EQ(world.room(), expected);
    }
    // Passing through the menu dropped the remembered hall, so the cat is placed afresh, with no
    // mood and the depth of its placement.
    EXPECT_TRUE(world.has(cat, mood, 0));
    EXPECT_EQ(world.first(cat)->depth, 4);
}

TEST_F(Rooms, AFullWorldBringsBackOfARoomOnlyTheOldestThatFitAndPlacesNothingMore) {
    assets.rooms[2].placements = {{.kind = dog}, {.kind = dog}, {.kind = wall}};
    catalog.define(cat).survives();
    World& world = start();
    for (int i = 0; i < 10; ++i) world.create(dog)[mood] = i;
    world.go_to(yard);
    run();
    // The yard's three placements already take up room, so the last three of these attempts fail.
    // Back in the hall, those three places go to the first three of its ten dogs.
    for (int i = 0; i < population_limit; ++i) world.create(cat);
    EXPECT_EQ(world.count(cat), population_limit - 3);
    world.go_to(hall);
    run();
    EXPECT_EQ(world.count(cat), population_limit - 3);
    std::vector<int> moods;
    for (const InstanceState& instance : world.snapshot().current.instances) {
        if (instance.kind == dog) moods.push_back(instance[mood]);
    }
    EXPECT_EQ(moods, (std::vector<int>{0, 1, 2}));

    world.destroy(dog);
    world.create(cat);
    world.create(cat);
    world.go_to(yard);
    run();
    // Three places were free and two went to cats, so one is left. The yard's first placement, a
    // dog, takes it, and the second dog and the wall are not made.
    EXPECT_EQ(world.count(cat), population_limit - 1);
    EXPECT_EQ(world.count(dog), 1);
    EXPECT_EQ(world.count(wall), 0);
}

TEST_F(Rooms, ASaveAtRoomStartFollowsAllStartsAndALoadKeepsProgress) {
    assets.rooms[2].placements = {{.kind = cat}, {.kind = dog}};
    catalog.define(cat).on_room_start([](Self& self) { self.world().save("here"); });
    catalog.define(dog).on_room_start([](Self& self) { ++self[count]; });
    catalog.define(bag).survives().keeps_progress();
    World& world = start();
    world.create(bag);
    world.go_to(yard);
    run();
    world.go_to(menu);
    run();
    world.all(bag).set(mood, 1);
    EXPECT_FALSE(world.load("elsewhere"));
    EXPECT_TRUE(world.load("here"));
    run();
    EXPECT_EQ(world.room(), yard);
    // The cat asks for the save before the dog's start has raised the count. A save made at once
    // would have held 0.
    EXPECT_TRUE(world.has(dog, count, 1));
    // The mood was set after the save, and the bag's kind keeps its progress through a load.
    EXPECT_TRUE(world.has(bag, mood, 1));
}

}  // namespace
}  // namespace mossbay::toy
