/*
 * Plays the second act in three legs: the opening scenes up to the arcade, a full game at the
 * cabinet with a return to the hall, and the kill with the hammer. Fixed waits pick moments inside
 * a running scene, while waits for a kind or a room let a scene take as long as it needs. The legs
 * share only the world behind the Pilot, so each relies on the room the one before has reached.
 */
#include <cmath>

#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void watch_the_news(Pilot& pilot) {
    watch_card(pilot, Kind::act2);
    pilot.wait(200);
    pilot.notice("harbour");
    pilot.wait(330);
    pilot.notice("woods");
    pilot.wait_for(rm_chapter2home);
    pilot.wait(100);
    pilot.notice("armchair");
    pilot.read(Kind::tvdia);
    pilot.wait_for(Kind::killview);
    pilot.wait(24);
    pilot.notice("mask");
    pilot.wait_for(rm_chapter2out);
    pilot.go_through(Kind::arcadedoor);
}

/// Turns to the first camper and stabs him.
void score_once(Pilot& pilot) {
    pilot.wait_for(Kind::enemy);
    // With the camper at 300 and the player at 400 this holds left; at equal x it holds right.
    pilot.hold(pilot.the(Kind::enemy).x < pilot.me().x ? Key::left : Key::right);
    pilot.wait(2);
    // Both arrows are released because the one held was chosen while playing, and this saves
    // choosing again.
    pilot.release(Key::left);
    pilot.release(Key::right);
    // The distance counts on either side and must be under 44, so 43 is within reach and 44 is
    // not. Stabbing before that would spoil the exact score checked below.
    pilot.wait_until([&](const World&) { return std::abs(pilot.the(Kind::enemy).x - pilot.me().x) < 44; },
                     "a camper within reach");
    pilot.press(Key::e);
    pilot.wait(6);
    pilot.notice("stab");
    pilot.expect(pilot.world().score == 10, "ten points for a camper");
}

void play_the_cabinet(Pilot& pilot) {
    const World& world = pilot.world();
    pilot.go_through(Kind::arcade_slasher);
    pilot.wait(10);
    pilot.expect(pilot.screen().says("投币！"), "the cabinet to ask for a coin");
    pilot.press(Key::e);
    score_once(pilot);
    // Checked while the cabinet's game is still running. Both halves matter, since the act's music
    // could otherwise play on underneath.
    pilot.expect(world.playing(snd_arc_music) && !world.playing(msc_stage1), "the cabinet's music alone");

    // No key is pressed between the stab and this wait, so the game has to be lost with the player
    // idle.
    pilot.wait_for(Kind::game_over);
    pilot.wait(5);
    pilot.notice("game-over");
    pilot.press(Key::r);
    pilot.wait_for(Kind::arcade_start);
    // The ten points from score_once must be gone by now, so a restart that kept the old score
    // would fail here.
    pilot.expect(world.lives == 3 && world.score == 0 && !world.exists(Kind::arcade_gore), "a fresh game");

    pilot.press(Key::escape);
    pilot.wait_for(rm_chapter2hall);
    pilot.wait(2);
    // Coming back to the hall must not leave a second player beside the first, and he must stand
    // where he left off, not at the room's entrance.
    pilot.expect(world.exactly_one(Kind::playerpar) && pilot.me().touches(Kind::arcade_slasher),
                 "the killer still at the cabinet");
    pilot.expect(world.playing(msc_stage1) && !world.playing(snd_arc_music), "the act's music again");
    pilot.go_through(Kind::arcadedoor3);
}

void ring_the_bell(Pilot& pilot) {
    // He walks past the hammer, and has to go back for it.
    pilot.walk_into(Key::right, Kind::victim1dia);
    pilot.read(Kind::victim1dia);
    pilot.walk_to(Kind::victim1);
    // Only the missing hammer may hold the prompt back: the same victim is used again right after
    // it is picked up.
    pilot.expect(!pilot.prompted(), "no kill with empty hands");
    pilot.use(Kind::hammer);
    pilot.use(Kind::victim1);
    pilot.answer();
    pilot.wait(2);
    pilot.notice("knee");
    pilot.answer();
    pilot.wait(3);
    pilot.notice("blow");
    pilot.wait_for(Kind::highscore);
    pilot.wait(100);
    pilot.notice("high-score");
    pilot.expect(pilot.the(Kind::puck).touches(Kind::victim1), "the puck to come down on the body");
    pilot.wait_for_next_room();
}

}  // namespace

Act act2() {
    return {.first_room = rm_chapter2town,
            .legs = {{"news", watch_the_news}, {"cabinet", play_the_cabinet}, {"bell", ring_the_bell}}};
}

}  // namespace mossbay::walkthrough
