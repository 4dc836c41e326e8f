/*
 * Plays the end of act 20 in eight legs, from the dragon ride to the credits and back to the menu,
 * and returns them as an Act of its own. Most legs follow scenes, alternating waits for an
 * instance, pose or room with notices at set delays. The fight in the dark is different: side(),
 * wait_for_his_back(), hide() and stab() work out each move from where the father stands and
 * faces. The two blunders reuse that fight and break one of its rules each.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void wait_for_pose(Pilot& pilot, Kind who, Sprite pose, std::string_view what) {
    pilot.wait_until([=](const World& world) { return world.shows(who, pose); }, what);
}

void notice_after(Pilot& pilot, int steps, std::string_view what) {
    pilot.wait(steps);
    pilot.notice(what);
}

void find_amanda(Pilot& pilot) {
    pilot.walk_to(330);
    pilot.notice("track");
    pilot.walk_into(Key::right, Kind::amanda_dead);
    notice_after(pilot, 10, "jaws");
    notice_after(pilot, 30, "amanda");
    pilot.read(Kind::dragondia);
    pilot.wait_for(Kind::copfall);
    // Taken as soon as copfall exists, before he has been carried off. Struck at 900, he must be
    // left of 850 twelve steps later.
    const double struck_at = pilot.me().x;
    notice_after(pilot, 12, "thrown");
    pilot.expect(pilot.me().x < struck_at - 50, "the car to throw him back, lock or no lock");
    pilot.wait_for(rm_chapter20screen);
}

void watch_the_tape(Pilot& pilot) {
    pilot.walk_to(270);
    pilot.notice("bench");
    pilot.walk_into(Key::right, Kind::bigtvlight);
    notice_after(pilot, 20, "tape");
    pilot.read(Kind::daddia12);
    notice_after(pilot, 20, "killer on screen");
    pilot.read(Kind::killerdia11);
    pilot.wait_for(rm_chapter20store);
}

void cut_the_lights(Pilot& pilot) {
    pilot.walk_to(Kind::grey_exit);
    pilot.expect(!pilot.prompted(), "the door to wait for the cutter");
    pilot.use(Kind::cutter);
    pilot.notice("store");
    pilot.go_through(Kind::grey_exit);
    pilot.walk_into(Key::left, Kind::dialoguepar);
    notice_after(pilot, 68, "father walks in");
    pilot.wait_until_gone(Kind::dialoguepar);
    // Walks against the cables on purpose for 60 steps. He must still be to the right of red2
    // afterwards; only then is switch4 used to get past.
    pilot.hold(Key::left);
    pilot.wait(60);
    pilot.release(Key::left);
    pilot.expect(pilot.me().x > pilot.the(Kind::red2).x, "the live cables to hold him back");
    pilot.notice("cables");
    pilot.use(Kind::switch4);
    pilot.wait_until_gone(Kind::act_save);
}

/// 1 if the killer is to the father's right, or else -1.
double side(const Pilot& pilot) { return pilot.me().x > pilot.the(Kind::dadpatrol2).x ? 1 : -1; }

/// Until the moment at which the father turns his back.
void wait_for_his_back(Pilot& pilot) {
    // Equal signs mean that the father faces the killer: a killer to his right gives 1, as does
    // facing right.
    const auto looks_here = [&] { return pilot.the(Kind::dadpatrol2).facing() == side(pilot); };
    pilot.wait_until([&](const World& /*now*/) { return pilot.the(Kind::dadpatrol2)[Var::hurt] == 0; },
                     "him to recover");
    // Waiting for a look this way first guarantees a fresh turn. If his back is turned already,
    // there is no telling how soon he will turn round again, so that chance is passed over.
    pilot.wait_until([&](const World& /*now*/) { return looks_here(); }, "him to look this way");
    pilot.wait_until([&](const World& /*now*/) { return !looks_here(); }, "him to look away");
    pilot.wait(Pilot::reaction_time);
}

void hide(Pilot& pilot, double on_side) {
    // The recesses are reckoned from the father's position, 84 units to either side. With him at
    // 600, side 1 leads to 684 and side -1 to 516.
    pilot.walk_to(pilot.the(Kind::dadpatrol2).x + 84 * on_side);
    pilot.expect(player_hidden(pilot.world()), "the recess to hide him");
}

void stab(Pilot& pilot) {
    wait_for_his_back(pilot);
    // Walks towards him from whichever side the killer is on, until the prompt shows that he is
    // close enough. Waiting for Kind::clown at the end gives control back before the caller moves
    // on.
    pilot.walk_until(
        side(pilot) > 0 ? Key::left : Key::right, [&](const World& /*now*/) { return pilot.prompted(); },
        "his back");
    pilot.answer();
    pilot.wait_for(Kind::clowncut);
    notice_after(pilot, 4, "stab");
    pilot.wait_for(Kind::clown);
}

void creep_up(Pilot& pilot) {
    wait_for_his_back(pilot);
    hide(pilot, 1);
}

/// After each stab he slips past, for the father fires at where it came from.
void fight_in_the_dark(Pilot& pilot) {
    creep_up(pilot);
    pilot.notice("hidden");
    // Four passes and the stab after the loop make five. The side is noted before each stab and
    // its opposite is used for hiding, so he alternates: from the right to the left, then back to
    // the right. The fifth stab needs no hiding place, since the flare and the chandelier follow.
    for (int stabs = 1; stabs < 5; ++stabs) {
        const double from = side(pilot);
        stab(pilot);
        pilot.wait(Pilot::reaction_time);
        hide(pilot, -from);
    }
    stab(pilot);
    pilot.wait_for(Kind::flare3);
    notice_after(pilot, 10, "chandelier");
    pilot.expect(pilot.the(Kind::chandelier).y > 100, "the chandelier to be upon them");
    pilot.wait_for(rm_chapter20bouncy);
    pilot.expect(!pilot.world().exists(Kind::cutter_ui), "the cutter to stay behind");
}

void walk_into_his_sight(Pilot& pilot) {
    // Sets off at once, without wait_for_his_back(), which is what gets him seen.
    pilot.walk_into(Key::left, Kind::alert_short);
    pilot.wait_for(Kind::clowndie);
}

void stay_behind_him(Pilot& pilot) {
    creep_up(pilot);
    const double from = side(pilot);
    stab(pilot);
    // The same moves as in the fight except for the sign: he goes back to the side he struck from,
    // and the return shot finds him there.
    hide(pilot, from);
    pilot.wait_for(Kind::clowndie);
    notice_after(pilot, 2, "return shot");
}

void take_the_pistol(Pilot& pilot) {
    pilot.wait(95);
    pilot.notice("bouncy castle");
    pilot.read(Kind::bouncydia);
    pilot.walk_to(Kind::circus_door);
    pilot.expect(!pilot.prompted(), "the big top to wait for the pistol");
    pilot.notice("big top");
    pilot.use(Kind::handgun);
    pilot.read(Kind::gundia);
    pilot.go_through(Kind::circus_door);
}

void take_the_beating(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::dadlunge);
    notice_after(pilot, 6, "lunge");
    pilot.read(Kind::angrydia);
    wait_for_pose(pilot, Kind::cophurt, spr_cophurts, "the first punch");
    notice_after(pilot, 1, "punch");
    notice_after(pilot, 70, "pistol out of reach");
    // Nothing is pressed during the punches, as the prompt comes only when they are over. His hp
    // has to be exactly -1 at that point; a counter offered at another punch would show a
    // different value.
    pilot.wait_for_prompt();
    pilot.expect(pilot.me()[Var::hp] == -1, "the sixth punch to open the counter");
    pilot.answer();
    notice_after(pilot, 2, "counter");
    pilot.wait_for(Kind::cop);
    notice_after(pilot, 60, "stunned");
}

void shoot_it_out(Pilot& pilot) {
    pilot.use(Kind::handgun2);
    pilot.read(Kind::showdowndia);
    notice_after(pilot, 80, "stand-off");
    pilot.wait_for(Kind::guntrail1);
    notice_after(pilot, 1, "both fire");
    pilot.wait_for(Kind::shotgun_drop);
    notice_after(pilot, 16, "father falls");
    pilot.wait_for(Kind::clowndeath);
    notice_after(pilot, 100, "killer comes out");
    pilot.read(Kind::killerdia12);
    // Each of the nine shots needs an answer of its own, and the notice one step later catches
    // each of them separately.
    for (int shot = 1; shot <= 9; ++shot) {
        pilot.answer();
        notice_after(pilot, 1, "execution");
    }
    notice_after(pilot, 60, "killer dead");
    pilot.wait_for(Kind::cop);
    pilot.walk_into(Key::left, Kind::finaldia);
    pilot.read(Kind::finaldia);
    notice_after(pilot, 10, "farewell");
    pilot.wait_for(rm_credits);
}

void watch_the_credits(Pilot& pilot) {
    // The delays add up: the notices fall 200, 840 and 1940 steps into the credits, which must
    // then lead back to the menu without a key being pressed.
    notice_after(pilot, 200, "the end");
    notice_after(pilot, 640, "cast");
    notice_after(pilot, 1100, "makers");
    pilot.wait_for(rm_menu);
}

}  // namespace

// Both failures name "the dark" twice, as the leg they branch off from and as the one to resume
// with, so the fight is taken up from its beginning after each death.
Act finale() {
    return {.first_room = rm_chapter20dragon,
            .legs = {{"the dragon", find_amanda},
                     {"the tape", watch_the_tape},
                     {"the lights", cut_the_lights},
                     {"the dark", fight_in_the_dark},
                     {"the pistol", take_the_pistol},
                     {"the beating", take_the_beating},
                     {"the showdown", shoot_it_out},
                     {"the credits", watch_the_credits}},
            .failures = {{"seen in the dark", "the dark", walk_into_his_sight, "the dark"},
                         {"return shot", "the dark", stay_behind_him, "the dark"}}};
}

}  // namespace mossbay::walkthrough
