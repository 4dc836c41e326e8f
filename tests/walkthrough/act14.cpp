/*
 * Plays the police station act, in which the clown takes a uniform, steals a keycard and empties
 * the armoury, before control passes to Amanda for her flight. Some legs try a thing too early,
 * expect no prompt, and come back once the condition is met. pick_pocket_at takes the x at which
 * he waits for the sergeant, so the successful theft and three failures share it. break_the_lock
 * and wait_for_the_mirror are shared in the same way around the grate.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void leave_amanda_in_her_cell(Pilot& pilot) {
    watch_card(pilot, Kind::act14);
    pilot.notice("cell");
    pilot.read(Kind::amandadia2);
    pilot.wait_for(rm_chapter14out);
}

void take_hanks_uniform(Pilot& pilot) {
    pilot.use(Kind::cuffs);
    pilot.use(Kind::swat_smoke);
    // Two rounds of mashing with different end tests, so that the throttling can be noted halfway:
    // first the sprite with the tight chain, then the return of Kind::clown.
    pilot.mash(
        Key::e, [](const World& world) { return world.shows(Kind::clown_cuff, spr_clown_cuffs); },
        "the chain to tighten");
    pilot.notice("throttling");
    pilot.mash(
        Key::e, [](const World& world) { return world.exists(Kind::clown); }, "Hank to die");
    pilot.wait_for(Kind::swat_dead);
    pilot.walk_to(Kind::doors3);
    // The same door is tried twice. It must give no prompt before the body has been used, and
    // go_through passes it afterwards.
    pilot.expect(!pilot.prompted(), "no way in for a clown");
    pilot.walk_to(Kind::swat_dead);
    pilot.notice("body");
    pilot.answer();
    pilot.walk_to(740);
    pilot.notice("disguised");
    pilot.go_through(Kind::doors3);
}

void report_upstairs(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::diacop5);
    pilot.read(Kind::diacop5);
    pilot.walk_to(Kind::keycard);
    pilot.notice("sergeant");
    pilot.expect(!pilot.prompted(), "the card to be out of reach while the sergeant stands");
    pilot.use(Kind::stairs_down);
    pilot.wait(10);
    pilot.use(Kind::note);
    pilot.read(Kind::notedia);
    pilot.walk_into(Key::right, Kind::diahank);
    pilot.read(Kind::diahank);
    pilot.notice("office");
}

/// Goes downstairs, and waits at that x for the sergeant to come by.
void pick_pocket_at(Pilot& pilot, double x) {
    pilot.use(Kind::stairs_up);
    pilot.wait(10);
    pilot.walk_to(x);
    pilot.wait_until([](const World& world) { return world.first(Kind::sarge)->flipped; }, "him to turn");
    pilot.answer();
    // Holds for the failures as well: there the theft itself succeeds, and being seen is what goes
    // wrong. At 500 nobody sees it; 280 and 690 are the places of the two failures with a witness.
    pilot.expect(pilot.world().exists(Kind::keycard_ui), "the card");
    pilot.notice("theft");
}

void arm_himself(Pilot& pilot) {
    pick_pocket_at(pilot, 500);
    pilot.expect(!pilot.world().exists(Kind::alert), "nobody to see the theft");
    pilot.walk_to(1120);
    pilot.notice("lockers");
    pilot.use(Kind::celldoor5);
    pilot.notice("unlocked");
    pilot.go_through(Kind::celldoor5_2);
    pilot.use(Kind::weaponlocker);
    pilot.notice("locker");
    pilot.use(Kind::cknife);
    pilot.use(Kind::grenade);

    // What is forgotten can be fetched later.
    pilot.go_through(Kind::celldoor6);
    // A second visit: the goggles were left behind the first time, and the knife, taken then, must
    // not lie there again.
    pilot.go_through(Kind::celldoor5_2);
    pilot.expect(!pilot.world().exists(Kind::cknife), "the knife to stay taken");
    pilot.use(Kind::goggles);
    pilot.go_through(Kind::celldoor6);
}

void hunt_in_the_smoke(Pilot& pilot) {
    pilot.use(Kind::stairs_down);
    pilot.wait(10);
    pilot.walk_into(Key::right, Kind::diahank2);
    pilot.read(Kind::diahank2);
    pilot.wait(40);
    pilot.notice("grenade");
    pilot.wait_for(Kind::filter_ir);
    pilot.expect(!pilot.world().exists(Kind::stairs_up), "no way back downstairs");
    // Two men have to be caught and a press may miss, so the loop runs until the room changes. The
    // limit is 40 rounds, each with 25 of waiting besides the walk.
    for (int tries = 0; pilot.world().room() == rm_chapter14in; ++tries) {
        pilot.expect(tries < 40, "both men to be caught");
        pilot.walk_to(Kind::swat_ir);
        pilot.press(Key::e);
        pilot.wait(5);
        pilot.notice("infrared");
        pilot.wait(20);
    }
    pilot.read(Kind::amandadia3);
}

void break_the_lock(Pilot& pilot) {
    pilot.use(Kind::pipe);
    pilot.use(Kind::grate3);
    // Sixteen answers in all; the notice comes at index 3, which is the fourth blow.
    for (int blow = 0; blow < 16; ++blow) {
        pilot.answer();
        if (blow == 3) pilot.notice("blow");
    }
    pilot.wait_for(Kind::grate);
}

void leave_by_the_grate(Pilot& pilot) {
    // There is time to try the grate bare-handed first.
    pilot.walk_to(90);
    pilot.expect(!pilot.prompted(), "the lock to hold against bare hands");
    break_the_lock(pilot);
    pilot.notice("grate");
    pilot.go_through(Kind::grate);
}

void run_down_the_corridor(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::clown_npc);
    pilot.notice("ambush");
    // The fright roots a person to the spot for a moment.
    pilot.wait(20);
    pilot.walk_into(Key::right, Kind::amanda_trip);
    pilot.notice("trip");
    pilot.wait_for(Kind::amanda_playable);
    // Control comes back with amanda_playable, and the pause stands for the time a person needs to
    // notice it.
    pilot.wait(Pilot::reaction_time);
    pilot.notice("up again");
    pilot.go_through(Kind::elecdoor);
}

void reach_the_truck(Pilot& pilot) {
    pilot.walk_to(560);
    pilot.notice("roof");
    pilot.go_through(Kind::fireladder);
    pilot.walk_into(Key::right, Kind::amandadia4);
    pilot.read(Kind::amandadia4);
    pilot.notice("alley");
    pilot.read(Kind::amandadia5);
    pilot.wait(90);
    pilot.notice("the guard");
    pilot.wait(70);
    pilot.notice("his prisoner");
    pilot.wait_for(rm_chapter14road2);
    pilot.wait(100);
    pilot.notice("blood");
    pilot.wait_for_next_room();
}

void steal_before_stuart(Pilot& pilot) { pick_pocket_at(pilot, 280); }

void steal_before_the_officer(Pilot& pilot) { pick_pocket_at(pilot, 690); }

/// From as near to it as the card ever comes.
void steal_and_run_for_the_armoury(Pilot& pilot) {
    pick_pocket_at(pilot, 736);
    pilot.walk_until(
        Key::right, [](const World& world) { return world.exists(Kind::static_die); }, "the alarm");
    // Even from 736, he must still be more than 48 short of the armoury door when the alarm goes.
    pilot.expect(pilot.me().farther_than(48, Kind::celldoor5), "the armoury to be out of reach");
}

void wait_for_the_mirror(Pilot& pilot) {
    pilot.wait_for(Kind::shards);
    pilot.wait(20);
    pilot.notice("mirror");
}

void linger_at_the_open_grate(Pilot& pilot) {
    break_the_lock(pilot);
    wait_for_the_mirror(pilot);
    // The key comes after the shards have appeared, and so too late to leave by the open grate.
    pilot.press(Key::e);
}

// Takes the first step of run_down_the_corridor and then stands still; no key is pressed after the
// meeting.
void stop_in_the_corridor(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::clown_npc);
    pilot.wait_for(Kind::reddead);
}

}  // namespace

Act act14() {
    return {.first_room = rm_chapter14cell,
            .legs = {{"the cell", leave_amanda_in_her_cell},
                     {"Hank", take_hanks_uniform},
                     {"the station", report_upstairs},
                     {"the keycard", arm_himself},
                     {"the smoke", hunt_in_the_smoke},
                     {"the grate", leave_by_the_grate},
                     {"the corridor", run_down_the_corridor},
                     {"the truck", reach_the_truck}},
            .failures = {{"seen by Stuart", "the keycard", steal_before_stuart},
                         {"seen by the officer", "the keycard", steal_before_the_officer},
                         {"run for the armoury", "the keycard", steal_and_run_for_the_armoury},
                         {"mirror", "the grate", wait_for_the_mirror},
                         {"mirror at the open grate", "the grate", linger_at_the_open_grate},
                         {"caught", "the corridor", stop_in_the_corridor}}};
}

}  // namespace mossbay::walkthrough
