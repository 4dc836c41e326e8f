/*
 * Plays the eighth act in four legs: opening the freight door, laying the trap, luring the butcher
 * into it and sending him to the grinder. The conveyor lever is used twice, first to draw him in
 * and then to bring the hook to him. Waits follow the butcher's sprites, since each stage of his
 * end shows as a new one. Two failures begin at the lure and end with the killer dead by a
 * cleaver.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void wait_for_butcher(Pilot& pilot, Sprite pose, std::string_view what) {
    pilot.wait_until([=](const World& world) { return world.shows(Kind::butcher, pose); }, what);
}

void open_the_freight_door(Pilot& pilot) {
    watch_card(pilot, Kind::act8);
    pilot.walk_to(640);
    pilot.notice("quay");
    pilot.walk_to(Kind::button);
    // The same switch is used a moment later with the keys, so only the missing key may hold back
    // the prompt here.
    pilot.expect(!pilot.prompted(), "the switch to need its key");
    pilot.use(Kind::keys);
    pilot.use(Kind::button);
    pilot.go_through(Kind::freightdoor2);
}

void set_the_trap(Pilot& pilot) {
    // The trap has to be picked up before its spot can be used.
    pilot.use(Kind::trap);
    pilot.use(Kind::trap_spot);
    pilot.walk_to(400);
    pilot.expect(player_hidden(pilot.world()), "the plastic wall to hide him");
    pilot.notice("silhouette");
}

void lure_the_butcher(Pilot& pilot) {
    pilot.use(Kind::lever3);
    pilot.wait(24);  // There must be time to think.
    // He must hide after pulling the lever; stay_at_the_lever leaves out this walk and ends with a
    // cleaver.
    pilot.walk_to(Kind::hidepar);
    wait_for_butcher(pilot, spr_butcher_trap, "the trap to spring");
    pilot.wait(20);
    pilot.notice("trapped");
    // The next leg pulls the same lever to start the conveyor, so it has to be off by now.
    pilot.expect(pilot.the(Kind::lever3)[Var::pump] == 0, "the butcher to have stopped the conveyor");
    pilot.expect(pilot.the(Kind::hook2).x > pilot.the(Kind::butcher).x, "his hook to be still to come");
}

void grind_him(Pilot& pilot) {
    pilot.use(Kind::lever3);
    wait_for_butcher(pilot, spr_butcher_hang, "the hook to take him");
    pilot.wait(30);
    pilot.notice("hooked");
    // A smaller y is higher on the screen, so falling below 130 means the hook has climbed the
    // slope.
    pilot.wait_until([&](const World& /*now*/) { return pilot.the(Kind::hook2).y < 130; }, "the slope");
    pilot.notice("rising");
    wait_for_butcher(pilot, spr_butcher_die, "the drop");
    // The three looks come after waits of 58, 116 and 174 in all.
    for (int look = 0; look < 3; ++look) {
        pilot.wait(58);
        pilot.notice("grinder");
    }
    pilot.read(Kind::killerdia);
    pilot.wait_for_next_room();
}

void stay_at_the_lever(Pilot& pilot) {
    pilot.use(Kind::lever3);
    pilot.wait_for(Kind::cleaver);
    pilot.wait(8);
    pilot.notice("cleaver");
    pilot.wait_for(Kind::clowndie);
}

/// The first cleaver is thrown at a killer behind him, and misses. The next one does not.
void come_out_too_soon(Pilot& pilot) {
    pilot.use(Kind::lever3);
    pilot.walk_to(Kind::hidepar);
    // Being more than 20 to the right of the killer means the butcher has gone past the hiding
    // place.
    pilot.wait_until([&](const World& /*now*/) { return pilot.the(Kind::butcher).x > pilot.me().x + 20; },
                     "the butcher to pass");
    pilot.walk_into(Key::left, Kind::cleaver);
    // Kept as a number because the butcher moves on. It serves twice below, to prove that he has
    // walked further and to pick where the killer stands.
    const double thrown_from = pilot.the(Kind::butcher).x;
    pilot.walk_to(Kind::hidepar);
    wait_for_butcher(pilot, spr_butcherw, "him to walk on");
    pilot.wait(2);
    pilot.expect(pilot.the(Kind::butcher).x > thrown_from, "him to be on his way again");
    pilot.walk_into(Key::left, Kind::cleaver);
    // Had the first cleaver been thrown from 500, he would now walk to 650, towards the butcher
    // and not back into hiding.
    pilot.walk_to(thrown_from + 150);
    pilot.wait_for(Kind::clowndie);
}

}  // namespace

Act act8() {
    return {.first_room = rm_chapter8out,
            .legs = {{"the quay", open_the_freight_door},
                     {"the trap", set_the_trap},
                     {"the lure", lure_the_butcher},
                     {"the grinder", grind_him}},
            .failures = {{"cleaver", "the lure", stay_at_the_lever, "the trap"},
                         {"second cleaver", "the lure", come_out_too_soon, "the trap"}}};
}

}  // namespace mossbay::walkthrough
