/*
 * Plays the ninth act, a walk through the places of the seventh, in four legs. What lies in the
 * street depends on the earlier acts, so the first leg works out whether the bouncer was shot and
 * checks the world against it before anything else.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void examine(Pilot& pilot, Kind clue, Kind monologue) {
    pilot.use(clue);
    pilot.read(monologue);
}

void meet_stuart(Pilot& pilot) {
    // Both parts are needed: if the run never went through the seventh act, nobody was shot,
    // whatever the pilot's choice. The check below then insists that there is no body, and the
    // examination of it is skipped.
    const bool bouncer_shot = pilot.has_been_in(rm_chapter7out) && !pilot.spares();
    pilot.expect(pilot.world().exists(Kind::bouncer_body) == bouncer_shot,
                 "a body only if the father left one");
    watch_card(pilot, Kind::act9);
    pilot.walk_to(520);
    pilot.notice("shutters");
    pilot.walk_into(Key::right, Kind::diacop3);
    pilot.read(Kind::diacop3);
    if (bouncer_shot) examine(pilot, Kind::bouncer_body, Kind::bodydia);
    pilot.go_through(Kind::clubdoor);
}

void follow_the_bodies(Pilot& pilot) {
    examine(pilot, Kind::mob1_body, Kind::body2dia);
    examine(pilot, Kind::mob2_body, Kind::body3dia);
    pilot.go_through(Kind::door);
}

void question_divir(Pilot& pilot) {
    pilot.walk_to(Kind::wrongway);
    // A room change would need a moment to happen, so the room is checked only after this wait.
    pilot.wait(10);
    pilot.expect(pilot.world().room() == rm_chapter9back, "no way out before Divir has spoken");
    examine(pilot, Kind::mob3_body, Kind::body4dia);
    examine(pilot, Kind::magnum_int, Kind::pistoldia);
    pilot.wait(30);
    pilot.notice("alive");
    pilot.read(Kind::kenzodia3);
    pilot.walk_out(Key::left);
}

void get_past_the_press(Pilot& pilot) {
    pilot.read(Kind::report3dia);
    pilot.notice("press");
    pilot.use(Kind::owncar_exit);
    pilot.wait_for_next_room();
}

}  // namespace

Act act9() {
    return {.first_room = rm_chapter9out,
            .legs = {{"the street", meet_stuart},
                     {"the club", follow_the_bodies},
                     {"the back room", question_divir},
                     {"the press", get_past_the_press}}};
}

}  // namespace mossbay::walkthrough
