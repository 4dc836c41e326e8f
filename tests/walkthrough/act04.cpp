/*
 * Plays the fourth act in four legs: along the street, a first look at the walkway, cutting the
 * wire, and the flood that kills the welder. The second leg proves that the controls are dead, and
 * the last uses the same controls after the wire is cut. Each leg leaves him at the height the
 * next one expects, on the floor or on the walkway, so a leg that climbs up to look must also
 * climb back down.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void follow_the_gutter(Pilot& pilot) {
    watch_card(pilot, Kind::act4);
    pilot.expect(!pilot.world().exists(Kind::stage_music_dad), "the father's music to have ended");
    for (const double x : {200, 560, 1000}) {
        pilot.walk_to(x);
        pilot.notice("street");
    }
    pilot.go_through(Kind::ladder);
}

// The argument is the end he starts from: ladder_down takes him up from the floor, and ladder_up
// brings him back.
void climb(Pilot& pilot, Kind ladder_end) {
    pilot.use(ladder_end);
    pilot.wait(20);
}

/// He tries the walkway first, where nothing works yet and neither end lets him off.
void look_round(Pilot& pilot) {
    climb(pilot, Kind::ladder_down);
    for (const Kind dead : {Kind::lever, Kind::switch_}) {
        pilot.walk_to(dead);
        pilot.expect(!pilot.prompted(), "dead controls");
    }
    // Each arrow is held for 120, long enough to press against an end, and he must stay strictly
    // between 430 and 750.
    for (const Key arrow : {Key::right, Key::left}) {
        pilot.hold(arrow);
        pilot.wait(120);
        pilot.release(arrow);
        pilot.expect(pilot.me().x > 430 && pilot.me().x < 750, "the killer on the walkway");
    }
    climb(pilot, Kind::ladder_up);
}

void cut_the_wire(Pilot& pilot) {
    pilot.use(Kind::pliers);
    pilot.use(Kind::electrical);
    // He is back on the floor here, so the switch must give no prompt even with the wire cut and
    // him standing at its x.
    pilot.walk_to(Kind::switch_);
    pilot.expect(!pilot.prompted(), "the switch out of reach from the floor");
}

void flood_the_sump(Pilot& pilot) {
    climb(pilot, Kind::ladder_down);
    pilot.use(Kind::switch_);
    pilot.use(Kind::lever);
    pilot.wait(60);
    pilot.notice("flooding");
    pilot.wait(110);
    pilot.notice("looking-up");
    // Waits for the welder's state and not for a fixed time, so the notice below stays 40 after
    // the shock itself.
    pilot.wait_until([](const World& now) { return now.has(Kind::welder, Var::die, 1); }, "the shock");
    pilot.wait(40);
    pilot.notice("shock");
    pilot.wait_for(Kind::welder_dead);
    pilot.wait(60);
    pilot.notice("afloat");
    pilot.wait_for_next_room();
}

}  // namespace

Act act4() {
    return {.first_room = rm_chapter4out,
            .legs = {{"street", follow_the_gutter},
                     {"walkway", look_round},
                     {"wire", cut_the_wire},
                     {"flood", flood_the_sump}},
            .failures = {}};
}

}  // namespace mossbay::walkthrough
