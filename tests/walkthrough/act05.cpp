/*
 * Plays the fifth act in three legs: arriving, searching the scene and leaving past the press. The
 * search is ordered by what he carries, as the date can be examined only after the conversation
 * about the lamp.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void arrive(Pilot& pilot) {
    watch_card(pilot, Kind::act5);
    pilot.wait(60);
    pilot.notice("parked");
    pilot.walk_into(Key::left, Kind::diacop2);
    pilot.read(Kind::diacop2);
    pilot.go_through(Kind::arcadedoor3);
}

void examine(Pilot& pilot, Kind clue, Kind monologue) {
    pilot.use(clue);
    pilot.read(monologue);
}

void search(Pilot& pilot) {
    // The way out and the date are both tried before any clue is examined, because later in this
    // leg each of them has to work.
    pilot.walk_to(Kind::arcadedoor2);
    pilot.expect(!pilot.prompted(), "no way out before the search");
    pilot.walk_to(Kind::date);
    pilot.expect(!pilot.prompted(), "the date to be hidden without the lamp");
    examine(pilot, Kind::victim1corpse, Kind::corpse2dia);
    examine(pilot, Kind::message, Kind::message_dia);
    examine(pilot, Kind::hammerblood, Kind::hammer_dia);
    pilot.read(Kind::uvdia);
    pilot.walk_to(Kind::message);
    pilot.notice("lamp");
    examine(pilot, Kind::date, Kind::coordinates_dia);
    // Checked only after the date, the last of the four clues examined here.
    pilot.expect(pilot.screen().says("回到车内。"), "the search to be over");
    pilot.go_through(Kind::arcadedoor4);
}

void leave(Pilot& pilot) {
    pilot.read(Kind::report2dia);
    pilot.walk_to(760);
    pilot.notice("van");
    pilot.go_through(Kind::owncar_exit);
}

}  // namespace

Act act5() {
    return {.first_room = rm_chapter5out, .legs = {{"street", arrive}, {"search", search}, {"press", leave}}};
}

}  // namespace mossbay::walkthrough
