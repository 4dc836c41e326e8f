/*
 * Plays the prison act by driving a Pilot through the game and checking the World at chosen
 * moments. The functions that act11() lists as legs run on from one another: each starts where its
 * predecessor stopped, so their order matters. Several blunders are the opening steps of a leg,
 * cut off before the key press that the leg goes on to make, and so a leg and its failure share
 * one helper.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void be_arrested(Pilot& pilot) {
    watch_card(pilot, Kind::act11);
    pilot.read(Kind::daddia2);
    pilot.wait_for(Kind::detdia);
    pilot.read(Kind::detdia);
    pilot.wait(10);
    pilot.notice("grave");
    pilot.wait_for(rm_chapter11cell);
}

void wait_for_the_gates(Pilot& pilot) {
    pilot.read(Kind::daddia3);
    pilot.read(Kind::guard2dia);
    pilot.notice("cell");
    pilot.wait_for(Kind::dadjail);
    pilot.notice("gates");
    pilot.walk_to(Kind::stairs_up);
    pilot.notice("gallery");
    pilot.answer();
    pilot.wait(30);
    // The check on alpha comes after the wait of 30, so a figure that is still partly transparent
    // by then fails it.
    pilot.expect(pilot.the(Kind::prisoner5).alpha == 1, "the day room to be peopled");
    pilot.notice("day room");
    pilot.walk_into(Key::right, Kind::daddia4);
    pilot.read(Kind::daddia4);
    pilot.notice("television");
}

/// Kyle is here only if he left his ship alive.
void meet_the_first_knife(Pilot& pilot) {
    if (pilot.world().exists(Kind::bossjail)) {
        pilot.walk_into(Key::right, Kind::bossdiajail);
        pilot.read(Kind::bossdiajail);
        pilot.notice("Kyle");
    }
    // Stops at the brace with no key pressed. take_the_knife goes on from here with a blow, while
    // the "first knife" failure uses this function as it stands.
    pilot.walk_into(Key::right, Kind::dadbrace);
}

void strike(Pilot& pilot, std::string_view moment) {
    pilot.answer();
    pilot.wait(3);
    pilot.notice(moment);
}

void take_the_knife(Pilot& pilot) {
    meet_the_first_knife(pilot);
    strike(pilot, "smack");
    pilot.wait_for(Kind::dadjail);
    pilot.expect(pilot.world().shows(Kind::prisoner6fall, spr_prisoner6dead), "the attacker to have landed");
    pilot.expect(pilot.world().exactly_one(Kind::knife_ui), "his knife");
    pilot.notice("floored");
    pilot.walk_out(Key::right);
}

void meet_divirs_men(Pilot& pilot) {
    pilot.walk_to(350);
    pilot.notice("beatings");
    pilot.walk_into(Key::right, Kind::prisoner9dia);
    pilot.read(Kind::prisoner9dia);
}

void fight_through_to_martin(Pilot& pilot) {
    meet_divirs_men(pilot);
    // Two answers are needed here, one for the man in front and one for the man behind;
    // miss_the_man_behind gives just the first.
    strike(pilot, "stab");
    strike(pilot, "throw");
    pilot.wait_for(Kind::dadjail);
    // take_the_knife asked for exactly one knife_ui; after the throw there must be none.
    pilot.expect(!pilot.world().exists(Kind::knife_ui), "the knife to be gone");
    pilot.notice("showers");
    pilot.walk_to(1020);
    pilot.notice("Jeff");
    pilot.walk_into(Key::right, Kind::guard2dia2);
    pilot.read(Kind::guard2dia2);
    pilot.wait(50);
    pilot.notice("Martin");
    pilot.read(Kind::martindia);
    pilot.wait_for(rm_chapter11riot);
}

// Stops at hide_cell without answering. What the caller does next decides the outcome: hide()
// presses the key, run_from_the_line turns back, and the "SWAT line" failure does nothing more.
void meet_the_line(Pilot& pilot) {
    pilot.read(Kind::guard2dia3);
    pilot.notice("lockdown");
    pilot.walk_to(720);
    pilot.notice("volley");
    pilot.walk_to(Kind::hide_cell);
}

// Waits for dadjail before it returns, so both callers can move at once: slip_past_the_line to the
// right and out, overtake_the_line to the left and into dadjaildie.
void hide(Pilot& pilot) {
    meet_the_line(pilot);
    pilot.answer();
    pilot.wait(40);
    pilot.notice("hidden");
    pilot.wait_for(Kind::dadjail);
}

void slip_past_the_line(Pilot& pilot) {
    hide(pilot);
    pilot.walk_out(Key::right);
}

void walk_up_to_prompt(Pilot& pilot) {
    pilot.walk_until(
        Key::right, [&pilot](const World&) { return pilot.prompted(); }, "someone in the way");
}

void cross_the_yard(Pilot& pilot) {
    walk_up_to_prompt(pilot);
    strike(pilot, "knock-out");
    pilot.wait_for(Kind::shield_item);
    pilot.walk_to(390);
    pilot.notice("shield");
    pilot.walk_until(
        Key::left, [](const World& now) { return now.shows(Kind::dadjail, spr_dadjailw2); },
        "a step back behind the shield");
    pilot.walk_into(Key::right, Kind::prisoner14dia);
    pilot.expect(pilot.world().shows(Kind::prisoner8, spr_prisoner8shot), "the stabber to have been shot");
    pilot.read(Kind::prisoner14dia);
    walk_up_to_prompt(pilot);
    pilot.answer();
    pilot.wait(20);
    pilot.notice("choice");
    // Both branches lead back to dadjail, so the steps after the choice are shared. Sparing takes
    // Key::f; the other branch answers without naming a key and has one more dialogue to read.
    if (pilot.spares()) {
        pilot.answer(Key::f);
    } else {
        strike(pilot, "bash");
        pilot.read(Kind::prisoner14dia2);
        pilot.notice("thanked");
    }
    pilot.wait_for(Kind::dadjail);
    // Compares two truths, so it fails both ways: with spares() true the sprite must be showing,
    // and with spares() false it must not be.
    pilot.expect(pilot.world().shows(Kind::prisoner13, spr_prisoner13) == pilot.spares(),
                 "the brute to stand only if spared");
    pilot.walk_to(1040);
    pilot.notice("under fire");
    pilot.go_through(Kind::door);
}

void escape(Pilot& pilot) {
    pilot.walk_to(Kind::laundry);
    pilot.notice("laundry");
    pilot.answer();
    pilot.wait(40);
    pilot.notice("grate");
    pilot.go_through(Kind::grate);
    pilot.walk_to(Kind::truck2_exit);
    pilot.notice("truck");
    pilot.answer();
    pilot.expect(!pilot.world().exists(Kind::shield_ui), "the shield to stay behind");
    pilot.wait_for_next_room();
}

void miss_the_man_behind(Pilot& pilot) {
    meet_divirs_men(pilot);
    pilot.answer();
}

void run_from_the_line(Pilot& pilot) {
    meet_the_line(pilot);
    pilot.walk_into(Key::left, Kind::dadjaildie);
}

void overtake_the_line(Pilot& pilot) {
    hide(pilot);
    pilot.walk_into(Key::left, Kind::dadjaildie);
}

}  // namespace

// The before strings repeat leg names, so a renamed leg has to be renamed there too. Three of the
// six failures start at "the riot".
Act act11() {
    return {.first_room = rm_chapter11graveyard,
            .legs = {{"the grave", be_arrested},
                     {"the cell", wait_for_the_gates},
                     {"the day room", take_the_knife},
                     {"the showers", fight_through_to_martin},
                     {"the riot", slip_past_the_line},
                     {"the yard", cross_the_yard},
                     {"the drain", escape}},
            .failures = {{.name = "first knife", .before = "the day room", .blunder = meet_the_first_knife},
                         {.name = "knife in front", .before = "the showers", .blunder = meet_divirs_men},
                         {.name = "knife behind", .before = "the showers", .blunder = miss_the_man_behind},
                         {.name = "SWAT line", .before = "the riot", .blunder = meet_the_line},
                         {.name = "following the line", .before = "the riot", .blunder = overtake_the_line},
                         {.name = "running back", .before = "the riot", .blunder = run_from_the_line}}};
}

}  // namespace mossbay::walkthrough
