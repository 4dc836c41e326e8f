/*
 * Plays the seventh act in five legs, from the bouncer at the door to the shot at the roulette
 * table, with three failures. Each failure shares its opening moves with the leg it spoils and
 * differs in the answer: the father freezes, presses too few times, or stops after the first shot.
 * The helpers meet_the_charge and shoot_divir hold those shared moves, so changing one changes
 * both a leg and a failure.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void get_past_the_bouncer(Pilot& pilot) {
    watch_card(pilot, Kind::act7);
    pilot.walk_to(440);
    pilot.notice("noodles");
    pilot.walk_to(800);
    pilot.notice("limousine");
    pilot.walk_into(Key::right, Kind::bouncerdia);
    pilot.read(Kind::bouncerdia);
    pilot.answer(pilot.spares() ? Key::f : Key::e);
    if (pilot.spares()) pilot.read(Kind::bouncerdia2);
    pilot.wait_for(Kind::dad);
    pilot.notice("bouncer");
    // Exactly one of the two must be true: the bouncer is remembered when he is shot, and not when
    // he is spared.
    pilot.expect(pilot.world().exists(Kind::bouncer_save) != pilot.spares(), "the choice to be remembered");
    pilot.go_through(Kind::clubdoor);
}

void outdraw_the_gunman(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::dadaim4);
    pilot.answer();
    pilot.wait(12);
    pilot.notice("gunman");
    pilot.wait_for(Kind::dad);
    pilot.go_through(Kind::door);
}

void freeze_before_the_gunman(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::dadaim4);
    // The prompt is left unanswered, the only difference from outdraw_the_gunman up to here.
    pilot.wait(45);
    pilot.notice("outdrawn");
    pilot.wait_for(Kind::daddie);
}

void meet_the_charge(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::dad_brace);
    pilot.wait(70);
    pilot.notice("charge");
    // Stops at the prompt without pressing anything, because one caller goes on to win the
    // struggle and the other to lose it.
    pilot.wait_for_prompt();
    pilot.notice("struggle");
}

void cross_the_dance_floor(Pilot& pilot) {
    meet_the_charge(pilot);
    pilot.wait(Pilot::reaction_time);
    // Presses until the sprite changes and not a set number of times, so it still wins if the
    // struggle needs more.
    pilot.mash(
        Key::e, [](const World& world) { return world.shows(Kind::mob2, spr_mob2_die); }, "the knife");
    pilot.wait(6);
    pilot.notice("stab");
    pilot.wait_for(Kind::dad);
    pilot.notice("cleared");
    // The breach is visited twice, first to see that it gives no prompt and then, with the
    // ammunition, to use it.
    pilot.walk_to(Kind::breach);
    pilot.expect(!pilot.prompted(), "no breach before he has reloaded");
    pilot.use(Kind::ammo);
    pilot.use(Kind::breach);
    pilot.wait(40);
    pilot.notice("ambush");
    pilot.wait_for(rm_chapter7back);
}

void give_way(Pilot& pilot) {
    meet_the_charge(pilot);
    // Twenty-nine presses have to fall short. If the struggle ever needed fewer, the stab waited
    // for below would not come.
    for (int presses = 0; presses < 29; ++presses) pilot.press(Key::e);
    pilot.wait_until([](const World& world) { return world.shows(Kind::dad_brace, spr_dad_dead); },
                     "the stab");
    pilot.wait(60);
    pilot.notice("stabbed");
}

void play_roulette(Pilot& pilot) {
    pilot.read(Kind::kenzodia);
    pilot.wait(100);
    pilot.notice("russian");
    // The count is read before each of his turns: 5 at the first and 3 at the second, so two
    // chambers go by between them, one for each player.
    for (const int chambers : {5, 3}) {
        pilot.wait_for_prompt();
        pilot.expect(pilot.the(Kind::magnum)[Var::hp] == chambers, "the players to take turns");
        pilot.answer();
    }
    pilot.read(Kind::kenzodia2);
}

void shoot_divir(Pilot& pilot) {
    pilot.answer();
    pilot.wait(16);
    pilot.notice("divir");
    // Ends with the father aiming again. As a failure it stops here, while turn_the_table answers
    // at once.
    pilot.wait_for(Kind::dadaim5);
}

void turn_the_table(Pilot& pilot) {
    shoot_divir(pilot);
    pilot.answer();
    pilot.wait(40);
    pilot.notice("bat");
    pilot.read(Kind::traitordia);
    pilot.wait_for_next_room();
}

}  // namespace

// The names in the failures repeat those of the legs, so renaming a leg means changing them here
// too.
Act act7() {
    return {.first_room = rm_chapter7out,
            .legs = {{"the bouncer", get_past_the_bouncer},
                     {"the bar", outdraw_the_gunman},
                     {"the dance floor", cross_the_dance_floor},
                     {"the roulette", play_roulette},
                     {"the last chamber", turn_the_table}},
            .failures = {{"gunman", "the bar", freeze_before_the_gunman, {}},
                         {"brace", "the dance floor", give_way, "the bar"},
                         {"bat", "the last chamber", shoot_divir, {}}}};
}

}  // namespace mossbay::walkthrough
