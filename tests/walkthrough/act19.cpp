/*
 * Plays act 19 in nine legs and adds six blunders that end in the father's death. Legs and
 * blunders share their openings, such as meet_the_followers and draw_out_the_gunslinger, so that
 * both reach a danger by the same moves and differ only in the response. Those helpers therefore
 * stop just before the moment of choice. Where pilot.spares() is consulted, one leg serves both
 * the sparing and the killing run, with its own key, timing or final sprite for each.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

// The steps pass before the notice, so the number is the delay between the preceding action and
// the moment to be noticed.
void glance(Pilot& pilot, int steps, std::string_view what) {
    pilot.wait(steps);
    pilot.notice(what);
}

void cross_the_park(Pilot& pilot) {
    watch_card(pilot, Kind::act19);
    for (const double x : {430, 900, 1300}) {
        pilot.walk_to(x);
        pilot.notice("midway");
    }
    pilot.walk_to(Kind::entrance);
    // The entrance is tried before the ammunition is taken and used after it, which shows that the
    // ammunition is what opens it.
    pilot.expect(!pilot.prompted(), "no way in without the ammunition");
    pilot.notice("house-of-mirrors");
    pilot.use(Kind::ammo);
    pilot.expect(pilot.world().exactly_one(Kind::shotgun_ui), "the gun in his hands");
    pilot.go_through(Kind::entrance);
}

void shoot_the_reflections(Pilot& pilot) {
    pilot.walk_to(270);
    pilot.notice("mirrors");
    pilot.walk_into(Key::right, Kind::dadaim12);
    glance(pilot, 30, "reflections");
    pilot.read(Kind::killerdia7);
    // Here whole is the number of mirrors that must remain after the shot: 2, then 1, then 0.
    // Comparing for equality on each pass catches a shot that breaks none or several at the shot
    // itself, not at the end.
    for (int whole = 2; whole >= 0; --whole) {
        pilot.answer();
        glance(pilot, 6, "glass");
        pilot.expect(pilot.world().count(Kind::mirror_target) == whole, "one mirror to a shot");
    }
    pilot.wait_for(Kind::dad);
    pilot.go_through(Kind::mirrorexit);
}

// Waits at the end until Kind::dad exists again, so that callers can go straight on with reading
// or walking.
void shoot_the_knife_minion(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::minion);
    glance(pilot, 20, "ambush");
    pilot.answer();
    glance(pilot, 6, "thrown");
    pilot.wait_for(Kind::dad);
}

// Stops without answering the second encounter: duck_between_them answers it, stand_upright lets
// it run.
void meet_the_followers(Pilot& pilot) {
    shoot_the_knife_minion(pilot);
    pilot.read(Kind::daddia10);
    pilot.walk_into(Key::right, Kind::minion2);
}

void duck_between_them(Pilot& pilot) {
    meet_the_followers(pilot);
    // Two answers are needed, 14 steps apart: the first ducks, the second shoots. The blast is
    // then checked on minion3, the follower behind.
    pilot.answer();
    glance(pilot, 14, "ducked");
    pilot.answer();
    pilot.expect(pilot.the(Kind::minion3).shows(spr_miniondead), "the one behind killed by the blast");
    glance(pilot, 20, "both-down");
    pilot.wait_for(Kind::dad);
    pilot.go_through(Kind::door);
}

void hear_the_plea(Pilot& pilot) {
    pilot.walk_to(460);
    pilot.notice("weeping");
    pilot.walk_into(Key::right, Kind::dadaim15);
    pilot.read(Kind::miniondia);
    pilot.answer(pilot.spares() ? Key::f : Key::e);
    // The two answers play out at different lengths, so the notice comes after 68 steps in the
    // sparing run and after 10 in the other.
    glance(pilot, pilot.spares() ? 68 : 10, "answered");
    pilot.wait_for(Kind::dad);
    pilot.expect(pilot.the(Kind::minion4).shows(pilot.spares() ? spr_minion4_blown : spr_minion4die),
                 "the boy dead either way");
    pilot.walk_out(Key::right);
}

// Loads before touching the breach; the caller chooses which breach and deals with what lies
// behind it.
void break_in(Pilot& pilot, Kind breach) {
    pilot.use(Kind::ammo);
    pilot.notice("loaded");
    pilot.use(breach);
}

void push_the_cart(Pilot& pilot) {
    break_in(pilot, Kind::breach2);
    pilot.wait_for(Kind::dad);
    pilot.use(Kind::hotdogs);
    // The key stays down through the notice and the wait for dadaim16, which keeps him pushing
    // under fire. It has to be released before the answer, or he would go on walking into the
    // steps that follow.
    pilot.hold(Key::right);
    glance(pilot, 110, "under-fire");
    pilot.wait_for(Kind::dadaim16);
    pilot.release(Key::right);
    glance(pilot, 10, "run-dry");
    pilot.answer();
    // Waits for act_save to appear and then to vanish. A check for its absence alone could pass
    // before it had come up.
    pilot.wait_for(Kind::act_save);
    pilot.wait_until_gone(Kind::act_save);
}

// Stops as minion6 appears. The leg goes on to take cover, while two blunders use the same spot to
// run on or to stand still.
void draw_out_the_gunslinger(Pilot& pilot) {
    pilot.go_through(Kind::westdoor3);
    shoot_the_knife_minion(pilot);
    pilot.walk_into(Key::right, Kind::minion6);
}

void win_the_west(Pilot& pilot) {
    draw_out_the_gunslinger(pilot);
    glance(pilot, 12, "gunslinger");
    pilot.use(Kind::icecreams);
    glance(pilot, 60, "pinned-down");
    pilot.answer();
    pilot.wait_for(Kind::dad);
    pilot.walk_to(Kind::westdoor);
    pilot.notice("stage-post");
    pilot.go_through(Kind::westdoor);
}

void enter_the_wizard(Pilot& pilot) {
    pilot.walk_to(500);
    pilot.notice("wizard");
    pilot.use(Kind::board2);
    pilot.answer();
    pilot.wait_for(Kind::dad);
    pilot.go_through(Kind::wizard);
}

void charge_the_armour(Pilot& pilot) {
    break_in(pilot, Kind::breach);
    glance(pilot, 40, "silhouette");
    // The sparing run simply lets the moment pass. Both runs then wait for Kind::dad, and the
    // sprite of the armour tells which way it went.
    if (!pilot.spares()) pilot.answer();
    pilot.wait_for(Kind::dad);
    pilot.expect(pilot.the(Kind::armorblack).shows(pilot.spares() ? spr_armorsuit : spr_armorshot),
                 "only a suit of armour");
    glance(pilot, 2, "armour");
    pilot.go_through(Kind::castledoor2);
}

void see_his_face(Pilot& pilot) {
    break_in(pilot, Kind::breach3);
    pilot.wait_until([](const World& now) { return now.exists(Kind::dadcarry); },
                     "the killer's hand before the charge is armed", 45);
    glance(pilot, 20, "seized");
    pilot.wait_until_gone(Kind::turner);
    glance(pilot, 30, "held");
    pilot.read(Kind::killerdia8);
    glance(pilot, 80, "mask-off");
    glance(pilot, 50, "unmasked");
    pilot.read(Kind::killerdia9);
    pilot.wait_for_next_room();
    // Asked only after the room has changed, so the loss has to carry over into the next room.
    pilot.expect(!pilot.world().exists(Kind::shotgun_ui), "the gun lost");
}

void fall(Pilot& pilot) {
    pilot.wait_for(Kind::daddie);
    glance(pilot, 25, "fallen");
}

/// He makes for the way out, and tries it even as he falls.
void run_for_it(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::daddie);
    pilot.press(Key::e);
    glance(pilot, 25, "fallen");
}

void stand_upright(Pilot& pilot) {
    meet_the_followers(pilot);
    fall(pilot);
    // With no answer given, both attacks reach him. The fall was noticed 25 steps after it began,
    // so a frame of 24 or more shows that it ran through once; a second fall started by the knife
    // would have set the frame back.
    pilot.expect(pilot.the(Kind::minion3).shows(spr_minionstab) && pilot.me().frame >= 24,
                 "one fall, though the knife comes after the blast");
}

void run_past_the_machine_gun(Pilot& pilot) {
    break_in(pilot, Kind::breach2);
    run_for_it(pilot);
}

// Takes the same door as the leg, but keeps running where the leg would stop and shoot the minion.
void run_at_the_saloon(Pilot& pilot) {
    pilot.go_through(Kind::westdoor3);
    run_for_it(pilot);
}

void run_past_the_gunslinger(Pilot& pilot) {
    draw_out_the_gunslinger(pilot);
    run_for_it(pilot);
}

// Unlike run_past_the_gunslinger he stays where he is. The press afterwards uses the key on
// purpose once he is dead, and dadcover2 must not appear.
void stand_in_the_street(Pilot& pilot) {
    draw_out_the_gunslinger(pilot);
    fall(pilot);
    pilot.press(Key::e);
    pilot.expect(!pilot.world().exists(Kind::dadcover2), "no cover for a dead man");
}

}  // namespace

// Each .before repeats the name of a leg exactly, so renaming a leg means changing its failures
// too: "followers" is used twice and "west" three times. A blunder starts from the same point as
// the leg it names and so has to repeat that leg's opening moves.
Act act19() {
    return {.first_room = rm_chapter19out,
            .legs = {{"park", cross_the_park},
                     {"reflections", shoot_the_reflections},
                     {"followers", duck_between_them},
                     {"lane", hear_the_plea},
                     {"machine-gun", push_the_cart},
                     {"west", win_the_west},
                     {"wizard", enter_the_wizard},
                     {"armour", charge_the_armour},
                     {"throne", see_his_face}},
            .failures = {
                {.name = "knife", .before = "followers", .blunder = run_for_it, .resume = {}},
                {.name = "no-duck", .before = "followers", .blunder = stand_upright, .resume = {}},
                {.name = "machine-gun",
                 .before = "machine-gun",
                 .blunder = run_past_the_machine_gun,
                 .resume = {}},
                {.name = "saloon knife", .before = "west", .blunder = run_at_the_saloon, .resume = {}},
                {.name = "pistol", .before = "west", .blunder = stand_in_the_street, .resume = {}},
                {.name = "point-blank", .before = "west", .blunder = run_past_the_gunslinger, .resume = {}},
            }};
}

}  // namespace mossbay::walkthrough
