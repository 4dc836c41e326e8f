/*
 * Plays the third act in four legs, plus one failure in which the father does not fire. The shell
 * count links the legs: the shot on the quay lowers it, and the ammunition at the breach restores
 * it. The leg in the hold and the failure both begin with break_in and part right after it, one
 * answering at once and the other never. The last leg branches on whether the pilot spares people.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

// Reads the counter's own instance, so call it only while shells_ui exists; by the end of the act
// it is gone.
int shells(const Pilot& pilot) { return pilot.the(Kind::shells_ui)[Var::shells]; }

void load_the_shotgun(Pilot& pilot) {
    watch_card(pilot, Kind::act3);
    pilot.read(Kind::daddia);
    pilot.wait(50);
    pilot.notice("racking");
    pilot.wait_for(rm_chapter3out);
}

void shoot_the_lookout(Pilot& pilot) {
    pilot.walk_to(480);
    pilot.notice("quay");
    pilot.use(Kind::thug);
    pilot.answer();
    pilot.wait(6);
    pilot.notice("shot");
    pilot.wait(40);
    pilot.notice("beheaded");
    pilot.wait_for(Kind::dad);
    // A full gun holds six, as break_in checks after the ammunition, so one shot leaves 5.
    pilot.expect(shells(pilot) == 5, "one shell spent");
    pilot.go_through(Kind::shipdoor);
}

void break_in(Pilot& pilot) {
    pilot.walk_to(Kind::breach);
    pilot.expect(!pilot.prompted(), "no way in without the ammunition");
    pilot.use(Kind::ammo);
    pilot.expect(shells(pilot) == 6, "a full gun");
    pilot.use(Kind::breach);
    pilot.expect(!pilot.world().exists(Kind::darkness), "the hold in view");
}

void storm_the_hold(Pilot& pilot) {
    break_in(pilot);
    pilot.answer();
    pilot.wait_for(Kind::thug2upper);
    pilot.wait(5);
    pilot.notice("cut-in-two");
    pilot.wait(40);
    pilot.notice("fallen");
    const Instance& door = pilot.the(Kind::breached_door);
    // Sprite and angle are checked together, so a broken door still standing at angle 0 would
    // fail.
    pilot.expect(door.shows(spr_breach_door) && same(door.angle, -90), "the door flat on the deck");
    pilot.wait_for(Kind::dad);
    pilot.go_through(Kind::door);
}

void question_kyle(Pilot& pilot) {
    pilot.read(Kind::bossdia);
    // Sparing takes the other key and brings a second conversation, which must be read before the
    // act can move on.
    pilot.answer(pilot.spares() ? Key::f : Key::e);
    if (pilot.spares()) pilot.read(Kind::bossdia2);
    pilot.wait(60);
    pilot.notice("answered");
    pilot.wait_for(rm_chapter4out);
    const World& world = pilot.world();
    // Counting is stricter than asking whether it exists: when he spares, two of them would fail
    // as surely as none.
    pilot.expect(world.count(Kind::boss_save) == (pilot.spares() ? 1 : 0), "the choice remembered");
    pilot.expect(!world.exists(Kind::shotgun_ui) && !world.exists(Kind::shells_ui), "the gun left behind");
}

void hold_fire(Pilot& pilot) {
    // The blunder breaks in by itself, so it has to start where the hold leg starts, which is the
    // leg named in its before field.
    break_in(pilot);
    pilot.wait_for(Kind::daddie);
    pilot.wait(20);
    pilot.notice("shot-down");
}

}  // namespace

Act act3() {
    return {.first_room = rm_chapter3home,
            .legs = {{"home", load_the_shotgun},
                     {"quay", shoot_the_lookout},
                     {"hold", storm_the_hold},
                     {"cabin", question_kyle}},
            .failures = {{.name = "outdrawn", .before = "hold", .blunder = hold_fire, .resume = {}}}};
}

}  // namespace mossbay::walkthrough
