/*
 * Plays the tenth act in four legs: up the mast, past the crew, across the set to steal the
 * camera, and the lure that brings Clay to his death. Crossing the set rests on sneak_to, which
 * forecasts Clay's patrol from constants kept here and walks only when he cannot see the killer in
 * time. The lure starts at the sound board and needs a quick return to the costume rail. The three
 * failures each break one of these rules and share be_caught for their ending.
 */
#include <cmath>

#include "characters/habits.hpp"
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

/// The hiding places between the lift and the sound board, in the order they are reached.
constexpr double wings = 1180;
// Ordered from right to left, the way he crosses the set.
constexpr double flats[] = {1050, 910, 744};
constexpr double last_flat = 600;
constexpr double costume_rail = 452;

void climb_the_mast(Pilot& pilot) {
    watch_card(pilot, Kind::act10);
    pilot.walk_to(640);
    pilot.notice("station");
    pilot.walk_to(Kind::ladder_tower);
    pilot.expect(!pilot.prompted(), "the cage to be shut, and bare hands no use on its padlock");
    pilot.use(Kind::brick2);
    pilot.use(Kind::lock);
    // The ladder can be climbed only when the padlock is gone, so he waits for that and not merely
    // for the blow.
    pilot.wait_until_gone(Kind::lock);
    pilot.go_through(Kind::ladder_tower);
    pilot.walk_to(400);
    pilot.notice("roof");
    pilot.go_through(Kind::stairsdoor);
}

void overhear_the_plan(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::cameramandia);
    pilot.wait(60);
    pilot.notice("set");
    pilot.read(Kind::cameramandia);
    pilot.use(Kind::elevator_up);
    pilot.wait_for(Kind::cameraman2_patrol);
}

/// Waits until Clay cannot turn and see the killer before he has got to x, and goes there.
void sneak_to(Pilot& pilot, double x) {
    // These figures restate how the two men move and must be kept in step with the game, or the
    // forecast will send him out at the wrong moment.
    constexpr double own_pace = 4;
    constexpr double pace = 3;
    constexpr double sight = 180;
    constexpr double beat_left = 668;
    constexpr double beat_right = 1098;
    constexpr int shortest_pause = 15;
    constexpr int steps_under_cover = 6;
    const double from = pilot.me().x;
    // This is positive only for a walk to the left. From 1050 to 910 it gives 35 steps.
    const double steps = (from - x) / own_pace;
    const auto clear = [&](const World& /*world*/) {
        const Instance& clay = pilot.the(Kind::cameraman2_patrol);
        // Distance alone is enough if Clay is over 180 beyond the start, or could not come within
        // 180 of the goal even by walking right all the while. From 1180 to 1050 takes 32.5 steps,
        // in which he covers 97.5, so he must be left of 772.5.
        if (clay.x > from + sight || clay.x + steps * pace < x - sight) return true;
        // Clay must be past one end of the walk and heading away from it. While he stands still
        // this is false, and only distance can clear the way.
        const bool leaving = clay.hspeed > 0 ? clay.x > from : clay.hspeed < 0 && clay.x < x;
        const double to_turn = std::abs((clay.hspeed > 0 ? beat_right : beat_left) - clay.x) / pace;
        const double to_halt = clay.timers.at(index_of(patrol_halt));
        // Whichever comes first, the end of his beat or a halt with its shortest pause, must
        // outlast the walk less its last six steps. For 35 steps that is more than 29: walking
        // left at 800 he has 44 steps to the turn, so his halt must be over 14 away.
        return leaving && std::min(to_turn, to_halt + shortest_pause) > steps - steps_under_cover;
    };
    pilot.wait_until(clear, "Clay to look away", 20000);
    pilot.walk_to(x);
}

void steal_the_camera(Pilot& pilot) {
    sneak_to(pilot, wings);
    for (const double flat : flats) sneak_to(pilot, flat);
    pilot.notice("hidden");
    pilot.wait_until([&](const World&) { return pilot.the(Kind::cameraman2_patrol).x > 990; },
                     "Clay to reach the far end", 20000);
    pilot.use(Kind::camera_item);
    // No check is made for this stretch, because Clay was beyond 990 when the camera was fetched.
    pilot.walk_to(last_flat);
    sneak_to(pilot, costume_rail);
}

void lure_clay(Pilot& pilot) {
    pilot.use(Kind::soundboard);
    pilot.walk_to(costume_rail);
    pilot.wait_until([](const World& world) { return world.has(Kind::cameraman2_patrol, Var::kill, 1); },
                     "Clay to stop at the screen");
    pilot.walk_until(
        Key::left, [&](const World&) { return pilot.me().within(4, Kind::cameraman2_patrol); },
        "Clay's back");
    pilot.answer();
    // The mashing is split in two so that the notice falls while the count is 7; the second part
    // goes on until the camera display disappears.
    pilot.mash(
        Key::e, [](const World& world) { return world.has(Kind::clown_cam, Var::hp, 7); }, "seven blows");
    pilot.wait(3);
    pilot.notice("blow");
    pilot.mash(
        Key::e, [](const World& world) { return !world.exists(Kind::camera_ui); }, "the last blow");
    pilot.wait(20);
    pilot.notice("dead");
    pilot.wait_for(Kind::report4dia);
    // The invitation must be fully opaque before the monologue about it is read.
    pilot.expect(same(pilot.the(Kind::dateblood).alpha, 1), "the invitation on the wall");
    pilot.read(Kind::report4dia);
    pilot.wait_for_next_room();
}

void be_caught(Pilot& pilot) {
    pilot.read(Kind::cameramandia2);
    pilot.wait_for(Kind::alert);
    pilot.notice("caught");
}

void stand_on_the_set(Pilot& pilot) {
    // Stops at whichever comes first, Clay's words or x below 830, so he stands in the open and
    // does not cross the set.
    pilot.walk_until(
        Key::left,
        [&](const World& world) { return world.exists(Kind::cameramandia2) || pilot.me().x < 830; },
        "the middle of the set");
    be_caught(pilot);
}

void stay_at_the_board(Pilot& pilot) {
    pilot.use(Kind::soundboard);
    // The lure goes back to the costume rail at this point; staying is the whole mistake.
    be_caught(pilot);
}

void walk_past_clay(Pilot& pilot) {
    pilot.use(Kind::soundboard);
    pilot.walk_to(costume_rail);
    pilot.wait_until([](const World& world) { return world.has(Kind::cameraman2_patrol, Var::kill, 1); },
                     "Clay to stop at the screen");
    pilot.walk_into(Key::left, Kind::cameramandia2);
    be_caught(pilot);
    // The key presses that turn Clay's pages come while he is close enough to be attacked, and
    // they must not count as the answer that starts the kill.
    pilot.expect(!pilot.world().exists(Kind::clown_cam), "turning the page not to start the kill");
}

}  // namespace

Act act10() {
    return {.first_room = rm_chapter10out,
            .legs = {{"the mast", climb_the_mast},
                     {"the gallery", overhear_the_plan},
                     {"the set", steal_the_camera},
                     {"the lure", lure_clay}},
            .failures = {{"seen on the set", "the set", stand_on_the_set, "the set"},
                         {"walking past him", "the lure", walk_past_clay, "the set"},
                         {"seen at the board", "the lure", stay_at_the_board, "the set"}}};
}

}  // namespace mossbay::walkthrough
