/*
 * Plays the funhouse act: a cop is trapped, gets off a boat by cutting wires, wins a key at a
 * shooting gallery and collects a costume to reach Amanda. The gallery is played by a loop that
 * looks at the targets afresh each turn; win_the_key and the "three-sheriffs" failure use that
 * loop with different quarry and end tests. The costume legs go back and forth between rooms, and
 * check on the way that taken things stay taken.
 */
#include <cmath>

#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void find_a_way_in(Pilot& pilot) {
    watch_card(pilot, Kind::act17);
    pilot.read(Kind::parkdia);
    for (const double x : {430, 850, 1200}) {
        pilot.walk_to(x);
        pilot.notice("outside");
    }
    pilot.go_through(Kind::ladder);

    for (const Key arrow : {Key::up, Key::right, Key::down, Key::right, Key::up}) {
        // Turns the arrow into a step of 8, with y growing downwards: up gives (0, -8), right (8,
        // 0) and down (0, 8). The walk ends when that step is blocked.
        const Point ahead{8.0 * (arrow == Key::right), 8.0 * ((arrow == Key::down) - (arrow == Key::up))};
        pilot.walk_until(
            arrow, [&](const World& /*now*/) { return !pilot.me().is_free(ahead); }, "a bend in the duct");
        pilot.notice("duct");
    }
    pilot.walk_out(Key::right);
}

void walk_into_the_trap(Pilot& pilot) {
    pilot.walk_to(230);
    pilot.notice("unlit");
    pilot.walk_to(330);
    pilot.notice("lit");
    pilot.walk_into(Key::right, Kind::cagedia);
    pilot.read(Kind::cagedia);
    pilot.wait(24);
    pilot.notice("bat");
    pilot.wait_for(rm_chapter17tunnel);
    pilot.read(Kind::tunneldia);
}

void cut(Pilot& pilot, Kind panel, int wire) {
    constexpr int time_to_think = 75;
    pilot.wait_for(panel);
    pilot.wait(time_to_think);
    // The choice starts on wire 1, so wire 3 takes two presses down and wire 1 none.
    for (int at = 1; at < wire; ++at) pilot.press(Key::down);
    pilot.notice("wires");
    pilot.press(Key::e);
    pilot.wait(10);
    pilot.notice("cut");
}

/// Two wrong guesses, made at leisure, still leave time for the wire that counts.
void leave_the_boat(Pilot& pilot) {
    // spares() picks between two routes through the first two panels, 2 and 3 or 1 and 2; the
    // third takes wire 3 in both.
    cut(pilot, Kind::wire1, pilot.spares() ? 2 : 1);
    cut(pilot, Kind::wire2, pilot.spares() ? 3 : 2);
    cut(pilot, Kind::wire3, 3);
    pilot.expect(pilot.the(Kind::duck_cop).shows(spr_duckcop), "the saw still ahead");
    pilot.wait_for(Kind::cop);
    pilot.go_through(Kind::door);
    pilot.read(Kind::cowbydia);
    pilot.walk_to(Kind::lock2);
    pilot.expect(!pilot.prompted(), "a locked door");
    pilot.go_through(Kind::gun);
}

// Presses no key, so it serves as the whole of the "dithering" failure and as the end of the
// "wrong-wires" one.
void be_sawn(Pilot& pilot) {
    for (const Sprite stage : {spr_duckcop2, spr_duckcop3}) {
        pilot.wait_until([&](const World& /*now*/) { return pilot.the(Kind::duck_cop).shows(stage); },
                         "the saw");
        pilot.wait(20);
        pilot.notice("sawn");
    }
}

void cut_the_wrong_wires(Pilot& pilot) {
    for (const Kind panel : {Kind::wire1, Kind::wire2, Kind::wire3}) cut(pilot, panel, 1);
    be_sawn(pilot);
}

/// The standing target of that kind that is nearest to the middle of the booth.
const Instance* next_target(const World& world, Kind kind) {
    const Instance* nearest = nullptr;
    for (const Instance* each : world.instances(kind)) {
        // Targets with no sideways speed are passed over. Of the rest the smallest distance from
        // 256 wins, so 300 (44 away) beats 200 (56 away); with none left the result is null, and
        // the caller just waits.
        if (same(each->hspeed, 0)) continue;
        if (nearest == nullptr || std::abs(each->x - 256) < std::abs(nearest->x - 256)) nearest = each;
    }
    return nearest;
}

/// Keeps the sight in the middle, changes rows, and fires when only the quarry is under it.
void shoot(Pilot& pilot, Kind quarry, Kind spared, const Pilot::Test& done) {
    const World& world = pilot.world();
    for (int turns = 0; !done(world); ++turns) {
        // Bounds the loop, since the right target may not come under the sight.
        pilot.expect(turns < 5 * Pilot::patience, "the end of the shooting");
        const Instance& sight = pilot.the(Kind::crosshair);
        const Instance* target = next_target(world, quarry);
        // Rows are matched before the shot. The arrow is held for a wait of 1 and then the targets
        // are looked at again, so the sight does not run far past the row.
        if (target != nullptr && std::abs(target->y - sight.y) > 8) {
            const Key arrow = target->y > sight.y ? Key::down : Key::up;
            pilot.hold(arrow);
            pilot.wait(1);
            pilot.release(arrow);
        } else if (target != nullptr && std::abs(target->x - sight.x) < 8 && !sight.touches(spared)) {
            // Notices now and then instead of at each shot, at scores such as 2, 14 and 26.
            if (world.score % 12 == 2) pilot.notice("shooting");
            pilot.press(Key::e);
            // Skips the pause when that shot has met the end test.
            if (!done(world)) pilot.wait(Pilot::steps_between_presses);
        } else {
            pilot.wait(1);
        }
    }
}

void shoot_three_sheriffs(Pilot& pilot) {
    shoot(pilot, Kind::bandit_game, Kind::sherrif_game, [](const World& now) { return now.score >= 3; });
    // Quarry and spared change places: sheriffs are shot until hp is 0. win_the_key finds hp at 3
    // in a new game, which fits one for each of three sheriffs.
    shoot(pilot, Kind::sherrif_game, Kind::bandit_game,
          [](const World& now) { return now.has(Kind::crosshair, Var::hp, 0); });
    pilot.notice("knives");
}

void win_the_key(Pilot& pilot) {
    const World& world = pilot.world();
    pilot.expect(world.score == 0 && world.has(Kind::crosshair, Var::hp, 3), "a new game");
    shoot(pilot, Kind::bandit_game, Kind::sherrif_game,
          [](const World& now) { return now.room() == rm_chapter17gallery; });
    pilot.expect(!world.exists(Kind::gun) && !world.exists(Kind::clown_npc3) && pilot.me().x > 300,
                 "the booth as it was left, but for its host");
    pilot.use(Kind::keys2);
    pilot.use(Kind::lock2);
    pilot.expect(world.room() == rm_chapter17gallery, "one press to unlock, another to leave");
    pilot.go_through(Kind::grey_exit3);
}

/// The funhouse is crossed at once, for he left it standing in its exit.
void return_to_town(Pilot& pilot) {
    pilot.go_through(Kind::door);
    pilot.wait_for(rm_chapter17town);
}

/// He comes back once without the torso, and forgets an arm altogether.
void gather_the_costume(Pilot& pilot) {
    const World& world = pilot.world();
    pilot.walk_to(Kind::grey_exirt4);
    pilot.expect(!pilot.prompted(), "no way to Amanda yet");
    pilot.notice("dark");
    pilot.walk_into(Key::right, Kind::dialoguepar);
    pilot.read(Kind::mascotdia);
    pilot.go_through(Kind::door);

    pilot.walk_to(240);
    pilot.notice("funhouse");
    pilot.walk_to(Kind::wrongway2);
    pilot.expect(world.room() == rm_chapter17funhouse, "no way on without the head");
    pilot.use(Kind::head);
    pilot.walk_out(Key::right);
    // The torso and leg2 are still missing after this, so the stage below gives no prompt yet.
    for (const Kind part : {Kind::arm1, Kind::leg1, Kind::arm2}) pilot.use(part);
    pilot.go_through(Kind::grey_exit3);

    pilot.walk_to(Kind::reporter_cross);
    pilot.expect(!pilot.prompted() && !world.exists(Kind::filterdark),
                 "the lit stage, and nothing to do there");
    return_to_town(pilot);
    pilot.expect(!world.exists(Kind::arm1) && world.exactly_one(Kind::head_ui), "the town as it was left");
    pilot.use(Kind::torso);
    pilot.go_through(Kind::grey_exit3);
}

void dress_the_reporter(Pilot& pilot) {
    pilot.use(Kind::reporter_cross);
    pilot.answer();
    pilot.read(Kind::mascotdia2);
    // Runs from 1 to 5, which makes six answers with the one before the dialogue.
    for (int worn = 1; worn < 6; ++worn) pilot.answer();
    pilot.wait(20);
    pilot.notice("dressed");
    pilot.wait_until_gone(Kind::clown_npc4);

    return_to_town(pilot);
    // leg2 is fetched after the dressing, and its leg2_ui must be gone once he has passed
    // grey_exit3 again.
    pilot.use(Kind::leg2);
    pilot.go_through(Kind::grey_exit3);
    pilot.expect(!pilot.world().exists(Kind::leg2_ui), "no piece of the costume left over");
    // The way that gave no prompt in gather_the_costume is open now.
    pilot.go_through(Kind::grey_exirt4);
}

void free_amanda(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::cagedia2);
    pilot.read(Kind::cagedia2);
    pilot.go_through(Kind::grey_exit5);
    pilot.walk_to(330);
    pilot.notice("gate");
    pilot.use(Kind::grey_exirt4);
    pilot.wait_for(rm_chapter17stage);
    pilot.wait(120);
    pilot.notice("stage");
    pilot.read(Kind::killerdia6);
    pilot.wait_for_next_room();
}

}  // namespace

Act act17() {
    return {.first_room = rm_chapter17out,
            .legs = {{"entrance", find_a_way_in},
                     {"cage", walk_into_the_trap},
                     {"boat", leave_the_boat},
                     {"gallery", win_the_key},
                     {"costume", gather_the_costume},
                     {"dressing", dress_the_reporter},
                     {"amanda", free_amanda}},
            .failures = {{"wrong-wires", "boat", cut_the_wrong_wires, {}},
                         {"dithering", "boat", be_sawn, {}},
                         {"three-sheriffs", "gallery", shoot_three_sheriffs, {}}}};
}

}  // namespace mossbay::walkthrough
