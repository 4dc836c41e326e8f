/*
 * Plays act 18 as a script of five legs that act18() lists in playing order. Each leg drives the
 * same Pilot and starts from the world the one before it left behind, so the door or room wait
 * that closes a leg sets up the first call of the next. Expectations placed between the moves
 * check what the game must refuse as well as what it must allow. The pong match is the one leg
 * that reacts to moving objects instead of following fixed positions and waits.
 */
#include <cmath>

#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void come_home(Pilot& pilot) {
    watch_card(pilot, Kind::act18);
    pilot.walk_to(420);
    pilot.notice("street");
    pilot.go_through(Kind::door);

    // The console is out of bounds until his father has sent him to it.
    pilot.use(Kind::stairs_down);
    pilot.wait(4);
    pilot.walk_to(Kind::console);
    pilot.expect(!pilot.prompted(), "the console to be off");
    pilot.notice("bedroom");
    pilot.use(Kind::stairs_up);
    pilot.wait(4);

    pilot.walk_into(Key::right, Kind::momdia);
    pilot.read(Kind::momdia);
    pilot.walk_into(Key::right, Kind::dad_readdia);
    pilot.notice("parents");
    pilot.read(Kind::dad_readdia);
    pilot.use(Kind::stairs_down);
    pilot.wait(4);
    // The console that gave no prompt before the parents' dialogues has to work now; together the
    // two visits test the gate from both sides.
    pilot.go_through(Kind::console);
}

/// A touch of the paddle towards the ball.
void follow_the_ball(Pilot& pilot) {
    const double paddle = pilot.the(Kind::pong_player).y;
    const Instance* ball = pilot.world().first(Kind::pong_ball);
    // Positive means that the ball is lower on the screen, since y grows downwards. While no ball
    // exists the distance counts as 0, which leads to a plain wait.
    const double below = ball == nullptr ? 0 : ball->y - paddle;
    // The dead zone keeps the paddle from jittering: a ball 7 units off is left alone, one 12
    // units off earns a short press. The single step of waiting is needed even so, because the
    // caller loops on this function and the game has to move on between calls.
    if (std::abs(below) < 8) return pilot.wait(1);
    const Key arrow = below > 0 ? Key::down : Key::up;
    pilot.hold(arrow);
    pilot.wait(Pilot::steps_between_presses);
    pilot.release(arrow);
}

void play_the_match(Pilot& pilot) {
    pilot.wait(10);
    pilot.press(Key::e);
    while (!pilot.world().exists(Kind::pong_msg2)) follow_the_ball(pilot);
    pilot.notice("whisper");
    pilot.wait_for(rm_chapter18house);
    // Checks the place as well as the room: he must stand right of 800 and above 208, where the
    // console is, and not at some other entrance.
    pilot.expect(pilot.me().x > 800 && pilot.me().y < 208, "him to be back at the console");
}

void push_her(Pilot& pilot) {
    pilot.read(Kind::momdia2);
    // The lambda ignores the world it is handed and asks the pilot, since a prompt is what the
    // answer() below depends on.
    pilot.walk_until(
        Key::left, [&](const World& /*now*/) { return pilot.prompted(); }, "his mother");
    pilot.notice("landing");
    pilot.answer();
    pilot.wait(8);
    pilot.notice("push");
    pilot.wait_for(Kind::clownkid);
    pilot.use(Kind::stairs_up);
    pilot.wait(70);
    pilot.notice("found");
    pilot.read(Kind::dadyoungdia);
    pilot.wait_for(rm_chapter18therapy);
    pilot.wait(170);
    pilot.notice("therapy");
    pilot.read(Kind::therapist_dia);
    pilot.wait_for(rm_chapter18xmas);
}

void fetch_the_drill(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::stepdad_dia);
    pilot.read(Kind::stepdad_dia);
    pilot.go_through(Kind::door_exit);

    // Coming in empty-handed leaves the door open.
    pilot.go_through(Kind::door_enter);
    // The first entry must change nothing. Only the second one, made with the drill, is expected
    // to bring up door_closed.
    pilot.expect(pilot.the(Kind::stepdad).shows(spr_stepdad), "his stepfather to be still on his feet");
    pilot.go_through(Kind::door_exit);
    pilot.walk_to(560);
    pilot.notice("shed");
    pilot.use(Kind::drill);
    pilot.go_through(Kind::door_enter);
    pilot.expect(pilot.world().exists(Kind::door_closed), "the door to shut behind him");
}

void wish_him_a_merry_christmas(Pilot& pilot) {
    pilot.walk_until(
        Key::left, [&](const World& /*now*/) { return pilot.prompted(); }, "his stepfather");
    pilot.notice("armchair");
    pilot.answer();
    pilot.read(Kind::killerdia5);
    pilot.answer();
    pilot.wait(60);
    pilot.notice("drill");
    pilot.wait(260);
    pilot.notice("dead");
    // Looked at 320 steps after the last answer but before the room changes, so it is the scene
    // itself that must have used up the drill.
    pilot.expect(!holds(pilot.world(), Kind::drill_ui), "the drill to be used up");
    pilot.wait_for_next_room();
}

}  // namespace

Act act18() {
    return {.first_room = rm_chapter18out,
            .legs = {{"home", come_home},
                     {"the match", play_the_match},
                     {"the stairs", push_her},
                     {"the shed", fetch_the_drill},
                     {"the drill", wish_him_a_merry_christmas}},
            .failures = {}};
}

}  // namespace mossbay::walkthrough
