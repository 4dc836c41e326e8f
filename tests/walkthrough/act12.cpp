/*
 * Plays the rectory act: the killer fetches a lockpick, slips past a priest who dozes and wakes,
 * arms himself and lies in wait. Both crossings of the study hang on wait_for_a_nap, and several
 * blunders repeat the first steps of a leg and then stop halfway. tread_on_the_twig builds its
 * play from a direction, so that one function covers both ways past the twig.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

/// Just out of the priest's range on either side of his armchair.
constexpr double landing = 264;
constexpr double bedroom = 576;
constexpr double hides = 526;

// The twig is met from both sides, on the way to the shed and on the way back, hence the arrow.
// The walk ends within 12 of it, before he would step on it, and the answer then deals with it.
void move_the_twig(Pilot& pilot, Key arrow) {
    pilot.walk_until(
        arrow, [&](const World&) { return pilot.me().within(12, Kind::twig); }, "the twig");
    pilot.answer();
}

void arrive(Pilot& pilot) { watch_card(pilot, Kind::act12); }

void fetch_the_lockpick(Pilot& pilot) {
    pilot.walk_to(560);
    pilot.notice("church");
    pilot.walk_to(Kind::door4);
    pilot.expect(!pilot.prompted(), "the rectory to be locked");
    pilot.notice("rectory");
    move_the_twig(pilot, Key::right);
    pilot.go_through(Kind::door);
    pilot.use(Kind::lockpick);
    // He comes back to the shed twice after taking the lockpick, since a room entered again might
    // set it out anew. With the first entry that makes three, and there must still be one
    // lockpick_ui at the end.
    for (int visit = 0; visit < 2; ++visit) {
        pilot.go_through(Kind::door3exit);
        pilot.go_through(Kind::door);
        pilot.expect(!pilot.world().exists(Kind::lockpick), "no second lockpick in the shed");
    }
    pilot.go_through(Kind::door3exit);
    pilot.expect(pilot.world().exactly_one(Kind::lockpick_ui), "one lockpick in hand");
}

void break_in(Pilot& pilot) {
    move_the_twig(pilot, Key::left);
    pilot.go_through(Kind::door4);
}

void take_stairs(Pilot& pilot, Kind end) {
    pilot.use(end);
    pilot.wait(4);
}

void wait_for_a_nap(Pilot& pilot) {
    // Sees him awake before asking for sleep. Without this first wait a nap that is nearly over
    // could satisfy the second, and the walk that follows might outlast it.
    pilot.wait_until([](const World& world) { return world.shows(Kind::priest, spr_priest); }, "him to wake");
    pilot.wait_until([](const World& world) { return world.shows(Kind::priest, spr_priest_sleep); },
                     "a snore");
    pilot.wait(Pilot::reaction_time);
}

void pass_the_priest(Pilot& pilot) {
    take_stairs(pilot, Kind::stairs_down);
    pilot.walk_to(landing);
    wait_for_a_nap(pilot);
    pilot.notice("asleep");
    // From 264 to 576 is 312 in one go, and the whole of it has to fit into the nap that has just
    // begun.
    pilot.walk_to(bedroom);
}

/// The cellar gives him nothing to do until he has a weapon, and lets him out again.
void look_into_the_cellar(Pilot& pilot) {
    take_stairs(pilot, Kind::stairs2_up);
    pilot.walk_into(Key::right, Kind::killerdia2);
    pilot.read(Kind::killerdia2);
    pilot.walk_to(Kind::victim);
    pilot.expect(!pilot.prompted(), "the gag to stay on while he is unarmed");
    take_stairs(pilot, Kind::stairs2_down);
}

void take_the_crucifix(Pilot& pilot) {
    pilot.use(Kind::cloth_rack);
    pilot.use(Kind::crucifix);
    // The way back crosses the same stretch from the other side, so it needs a fresh nap of its
    // own.
    pilot.walk_to(bedroom);
    wait_for_a_nap(pilot);
    take_stairs(pilot, Kind::stairs_up);
}

void ungag_the_captive(Pilot& pilot) {
    take_stairs(pilot, Kind::stairs2_up);
    pilot.wait(40);
    pilot.notice("dark");
    pilot.walk_into(Key::right, Kind::killerdia2);
    pilot.read(Kind::killerdia2);
    pilot.notice("cellar");
    pilot.use(Kind::victim);
}

void kill_the_priest(Pilot& pilot) {
    pilot.walk_to(hides);
    pilot.wait_until_gone(Kind::turner);
    pilot.notice("priest");
    pilot.use(Kind::priest2);
    // The labels fit a count that starts at 50 and loses one with each stab: 44 after six, 20
    // after thirty.
    pilot.mash(
        Key::e, [](const World& world) { return world.has(Kind::clown_cross, Var::hp, 44); }, "six stabs");
    pilot.wait(3);
    pilot.notice("stab");
    pilot.mash(
        Key::e, [](const World& world) { return world.has(Kind::clown_cross, Var::hp, 20); }, "thirty stabs");
    pilot.wait_until([](const World& world) { return world.shows(Kind::priest2, spr_priest_stab2); },
                     "him to sag");
    pilot.notice("sagging");
    pilot.mash(
        Key::e, [](const World& world) { return world.shows(Kind::priest2, spr_priest_dead); }, "his death");
    pilot.wait_for(Kind::clown);
    pilot.use(Kind::dog_run);
    pilot.wait(20);
    pilot.notice("dog");
    pilot.read(Kind::killerdia3);
    pilot.wait_for_next_room();
}

Play tread_on_the_twig(Key arrow) {
    // Captures by value, because the returned play runs after arrow has gone out of scope.
    return [=](Pilot& pilot) {
        pilot.walk_into(arrow, Kind::dialoguepar);
        pilot.wait(20);
        pilot.notice("barking");
    };
}

void be_shot(Pilot& pilot) {
    pilot.wait_for(Kind::clowndie);
    pilot.wait(2);
    pilot.notice("shot");
}

// Begins just as pass_the_priest does, then halts at 330, between landing and bedroom, until he is
// shot.
void dawdle_before_the_priest(Pilot& pilot) {
    take_stairs(pilot, Kind::stairs_down);
    pilot.walk_to(landing);
    wait_for_a_nap(pilot);
    pilot.walk_to(330);
    be_shot(pilot);
}

void try_the_cellar_first(Pilot& pilot) {
    look_into_the_cellar(pilot);
    dawdle_before_the_priest(pilot);
}

void run_for_the_stairs(Pilot& pilot) { pilot.walk_into(Key::left, Kind::clowndie); }

void dawdle_behind_the_priest(Pilot& pilot) {
    pilot.walk_until(
        Key::left, [&](const World&) { return pilot.me().within(110, Kind::priest); }, "his range");
    be_shot(pilot);
    pilot.expect(pilot.the(Kind::priest).flipped, "the priest to fire towards the killer");
}

}  // namespace

// The last value of a failure names a leg too, and it can lie further back than the one the
// failure precedes: "running for the stairs" is set before "the priest" but ends with "the study".
Act act12() {
    return {.first_room = rm_chapter12out,
            .legs = {{"the card", arrive},
                     {"the shed", fetch_the_lockpick},
                     {"the door", break_in},
                     {"the study", pass_the_priest},
                     {"the bedroom", take_the_crucifix},
                     {"the cellar", ungag_the_captive},
                     {"the priest", kill_the_priest}},
            .failures = {{"twig", "the shed", tread_on_the_twig(Key::right), "the shed"},
                         {"twig on the way back", "the door", tread_on_the_twig(Key::left), "the shed"},
                         {"before the armchair", "the study", dawdle_before_the_priest, "the study"},
                         {"behind the armchair", "the bedroom", dawdle_behind_the_priest, "the study"},
                         {"cellar first", "the study", try_the_cellar_first, "the study"},
                         {"running for the stairs", "the priest", run_for_the_stairs, "the study"},
                         {"not hidden", "the priest", be_shot, "the study"}}};
}

}  // namespace mossbay::walkthrough
