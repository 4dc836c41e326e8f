/*
 * Plays the detective's act, from the trailer park through a search to a chase on foot. The chase
 * is built from two small plays, jump and trip, which watch the state of the world to know when to
 * act, and run_her_down strings them together. The two failures start at the same leg and differ
 * in whether he jumps once before he loses her.
 */
#include <functional>

#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void cross_the_trailer_park(Pilot& pilot) {
    watch_card(pilot, Kind::act13);
    pilot.walk_into(Key::right, Kind::diacop4);
    pilot.read(Kind::diacop4);
    pilot.walk_into(Key::right, Kind::report5dia);
    pilot.read(Kind::report5dia);
    pilot.go_through(Kind::door);
}

void search_the_trailer(Pilot& pilot) {
    pilot.use(Kind::investigation);
    pilot.read(Kind::investigation_dia);
    pilot.wait_until([](const World& world) { return world.shows(Kind::lamp2, spr_lamp2angle); },
                     "the lamp to fall");
    pilot.wait(6);
    pilot.notice("bolts");
    pilot.read(Kind::runner_dia);
    // Kept from before the run, since me().x is read again after the wait of 20: from 200 he must
    // have got past 300.
    const double board = pilot.me().x;
    pilot.wait(20);
    pilot.expect(pilot.me().x > board + 100, "the detective to run for the door");
    pilot.wait_for(rm_chapter13chase);
}

bool in_the_way(const World& world) {
    for (const Kind kind : {Kind::trash_block, Kind::bench2}) {
        for (const Instance* obstacle : world.instances(kind)) {
            // One obstacle with the value 1 is enough. With none in the room both lists are empty
            // and the answer is false.
            if ((*obstacle)[Var::使用] == 1) return true;
        }
    }
    return false;
}

/// The prompt is too brief to wait for. He sees the thing come down, and taps the key until he is over it.
void jump(Pilot& pilot) {
    pilot.wait_until(in_the_way, "something to be knocked down");
    pilot.wait(Pilot::reaction_time);
    // The same test, turned round, ends the mashing: he keeps tapping until no obstacle holds the
    // value 1 any more.
    pilot.mash(Key::e, std::not_fn(in_the_way), "the jump");
    pilot.wait(3);
    pilot.expect(pilot.me().shows(spr_copjump), "a jump");
    pilot.notice("jump");
}

void trip(Pilot& pilot) {
    pilot.wait_until([](const World& world) { return world.shows(Kind::coprun2, spr_copstumble); }, "a trip");
    pilot.notice("trip");
    // Waits for the stumble to end, or the next play would start while he is still down.
    pilot.wait_until([](const World& world) { return !world.shows(Kind::coprun2, spr_copstumble); },
                     "his feet");
}

void run_her_down(Pilot& pilot) {
    // One trip among the four obstacles is allowed, and she is still caught.
    for (const auto meet_obstacle : {jump, trip, jump, jump}) meet_obstacle(pilot);
    pilot.wait_until([](const World& world) { return world.has(Kind::coprun2, Var::run, 0); },
                     "the dead end");
    pilot.wait(30);
    pilot.notice("cornered");
    pilot.read(Kind::amandadia);
    pilot.wait_for_next_room();
}

void lose_her(Pilot& pilot) {
    pilot.wait_for(Kind::got_away);
    pilot.wait(20);
    pilot.notice("gone");
}

/// The three trips that cost least: as late as they can come.
void lose_her_late(Pilot& pilot) {
    jump(pilot);
    lose_her(pilot);
}

}  // namespace

Act act13() {
    return {.first_room = rm_chapter13out,
            .legs = {{"the trailer park", cross_the_trailer_park},
                     {"the trailer", search_the_trailer},
                     {"the chase", run_her_down}},
            .failures = {{.name = "never jumps", .before = "the chase", .blunder = lose_her},
                         {.name = "trips thrice", .before = "the chase", .blunder = lose_her_late}}};
}

}  // namespace mossbay::walkthrough
