/*
 * Plays the first act as four legs, each a function that drives the game through the Pilot and
 * stops where the next one starts. The function act1 gives the first room and lists the legs in
 * playing order. The legs pass nothing to each other directly, so swapping two of them would leave
 * a leg looking for things in the wrong room.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void take_the_call(Pilot& pilot) {
    watch_card(pilot, Kind::act1);
    pilot.wait_until([](const World& world) { return world.shows(Kind::phone, spr_phone_ring); },
                     "the telephone");
    pilot.notice("ringing");
    pilot.read(Kind::phonedia);
    pilot.wait_for(rm_chapter1out);
}

void go_up_to_the_flat(Pilot& pilot) {
    pilot.walk_to(620);
    pilot.notice("cordon");
    pilot.go_through(Kind::door);
    pilot.use(Kind::elevator);
    // The comparison is exact, so the lift has to put him on precisely the same y as the
    // policeman, not merely near it.
    pilot.expect(pilot.me().y == pilot.the(Kind::cop1).y, "the lift to reach Stuart's floor");
    pilot.notice("landing");
    pilot.walk_into(Key::right, Kind::diacop1);
    pilot.read(Kind::diacop1);
    pilot.go_through(Kind::door);
}

void examine(Pilot& pilot, Kind clue, Kind monologue) {
    // Walking and answering are separate steps here so that the notice falls between them, while
    // he stands at the clue and has not yet set off its monologue.
    pilot.walk_to(clue);
    pilot.notice("clue");
    pilot.answer();
    pilot.read(monologue);
}

void search_the_flat(Pilot& pilot) {
    pilot.walk_to(Kind::door_open2);
    pilot.expect(!pilot.prompted(), "no way out before the search");
    examine(pilot, Kind::struggle, Kind::struggledia);
    examine(pilot, Kind::corpse, Kind::corpsedia);
    examine(pilot, Kind::knifeblock, Kind::knifedia);
    // This monologue follows the knife block's with no walk or answer in between, and the print is
    // examined only after it.
    pilot.read(Kind::uvdia);
    examine(pilot, Kind::uvprint, Kind::printdia);
    pilot.expect(!pilot.world().exists(Kind::pocketlight), "the lamp to be put away");
    pilot.go_through(Kind::door_open2);
}

void get_past_the_press(Pilot& pilot) {
    pilot.read(Kind::reportdia);
    pilot.notice("press");
    pilot.use(Kind::owncar_exit);
    pilot.wait_for_next_room();
}

}  // namespace

Act act1() {
    return {.first_room = rm_chapter1home,
            .legs = {{"the call", take_the_call},
                     {"Gull Court", go_up_to_the_flat},
                     {"the flat", search_the_flat},
                     {"the press", get_past_the_press}}};
}

}  // namespace mossbay::walkthrough
