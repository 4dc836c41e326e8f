/*
 * Plays the subway act: the killer follows twins onto a train, bursts one with an extinguisher and
 * hunts the other to the conductor and into the tunnel. The approach to the first twin is worked
 * out from where he stands at that moment, and the legs wait for sprites and kinds to appear
 * before they act. Both failures start at the chase and end in let_him_go, once from a standstill
 * and once after a pursuit.
 */
#include <cmath>

#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void follow_the_twins(Pilot& pilot) {
    watch_card(pilot, Kind::act16);
    pilot.read(Kind::killerdia4);
    pilot.wait(150);
    pilot.notice("stairs");
    pilot.wait_until_gone(Kind::dialoguepar);
    pilot.go_through(Kind::subway_stairs);

    pilot.walk_to(500);
    pilot.notice("platform");
    pilot.wait_for(Kind::traindoor);
    // Allows less than 2 to either side, so 619 passes and 622 does not.
    pilot.expect(std::abs(pilot.the(Kind::traindoor).x - 620) < 2, "the door to open where the twins wait");
    pilot.walk_to(Kind::traindoor);
    pilot.expect(!pilot.prompted(), "the twins to board first");
    pilot.notice("train");
    pilot.go_through(Kind::traindoor);
}

void burst_the_first_twin(Pilot& pilot) {
    pilot.use(Kind::ext);
    pilot.walk_to(pilot.the(Kind::jock2_2).x - 100);
    pilot.wait_until([](const World& now) { return now.shows(Kind::jock1_2, spr_jock1); },
                     "the twins to stop");
    // Reads the twin's x again, because he may have moved since the first approach; the killer
    // closes from 100 short of him to 32.
    pilot.walk_to(pilot.the(Kind::jock2_2).x - 32);
    pilot.answer();
    pilot.answer();
    pilot.wait(4);
    pilot.notice("blow");
    pilot.answer();
    // Three notices 90 apart cover the swelling, 270 in all, before the burst is awaited.
    for (int stage = 0; stage < 3; ++stage) {
        pilot.wait(90);
        pilot.notice("swelling");
    }
    pilot.wait_for(Kind::jock_burst);
    pilot.wait(20);
    pilot.notice("burst");
    pilot.wait_for(Kind::clown);
}

void chase_the_second(Pilot& pilot) {
    // A person takes a while to see that he must run.
    pilot.wait(40);
    for (const double x : {800, 1100, 1440}) {
        pilot.walk_to(x);
        pilot.notice("chase");
    }
    pilot.expect(pilot.the(Kind::brakes).at_frame(1), "the brake to be pulled");
    pilot.wait_for(Kind::traindoor2);
    pilot.wait(20);
    pilot.notice("doors");
    pilot.walk_out(Key::right);
}

void run_him_down(Pilot& pilot) {
    pilot.walk_until(
        Key::right, [&](const World& /*now*/) { return pilot.prompted(); }, "the conductor");
    pilot.answer();
    pilot.wait(8);
    pilot.notice("punch");
    pilot.wait_for(rm_chapter16tunnel);
    pilot.wait_for_prompt();
    pilot.notice("headlight");
    pilot.answer();
    pilot.wait_until([](const World& now) { return now.shows(Kind::jock_run, spr_jock_crush); },
                     "the impact");
    pilot.wait(8);
    pilot.notice("impact");
    pilot.wait(50);
    pilot.notice("windscreen");
    pilot.wait_for_next_room();
}

// Presses nothing: the twin gets away because the killer stays where he is.
void let_him_go(Pilot& pilot) {
    pilot.wait_for(Kind::got_away2);
    pilot.wait_for_load();
}

/// On his heels from the first step, and then no further.
void give_up_on_his_heels(Pilot& pilot) {
    pilot.walk_until(
        Key::right,
        [&](const World& /*now*/) {
            // Stands inside the test so that the lead is checked each time the walk asks whether
            // to stop, not just at the end.
            pilot.expect(pilot.me().x < pilot.the(Kind::jock1_2).x, "the twin to stay ahead");
            return pilot.me().x > 1000;
        },
        "the second carriage");
    let_him_go(pilot);
}

}  // namespace

Act act16() {
    return {.first_room = rm_chapter16out,
            .legs = {{"the station", follow_the_twins},
                     {"the extinguisher", burst_the_first_twin},
                     {"the chase", chase_the_second},
                     {"the cab", run_him_down}},
            .failures = {{"escape", "the chase", let_him_go, {}},
                         {"escape from close behind", "the chase", give_up_on_his_heels, {}}}};
}

}  // namespace mossbay::walkthrough
