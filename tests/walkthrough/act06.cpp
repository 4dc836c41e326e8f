/*
 * Plays the sixth act, in which the killer climbs in, slips from pillar to pillar to the mace and
 * clubs the watchman. Every dash is planned: lurk_until waits for the watchman to change what he
 * does, and way_is_dark then plays the whole walk forward to see whether his light would fall on
 * the killer. That forecast repeats the patrol in its own constants, so it holds only while they
 * agree with the game. One failure walks straight into the light.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

// Listed from left to right. The way to the mace takes them in this order, and the way back picks
// two by index, 1060 and then 880.
constexpr std::array<double, 5> pillars{340, 520, 700, 880, 1060};
// The forecast turns the watchman round once he is past these two points. They and the stride must
// follow the game, or dashes will be timed wrongly.
constexpr double left_turn = 418;
constexpr double right_turn = 982;
constexpr double stride = 4;

void climb_in(Pilot& pilot) {
    watch_card(pilot, Kind::act6);
    pilot.walk_to(540);
    pilot.notice("portico");
    pilot.use(Kind::bin);
    // The dumpster rolls after it is used, and he climbs in only once it stands still.
    pilot.wait_until([&](const World& /*now*/) { return same(pilot.the(Kind::bin).hspeed, 0); },
                     "the dumpster to stop");
    pilot.go_through(Kind::bin);
}

/// Whenever the watchman stops or sets off, he keeps at it for long enough to reach the next pillar.
void wait_for_his_next_move(Pilot& pilot) {
    const bool walking = pilot.the(Kind::guard).shows(spr_guardw);
    pilot.wait_until([=](const World& now) { return now.shows(Kind::guard, spr_guardw) != walking; },
                     "the watchman to stop or set off");
}

bool way_is_dark(const Pilot& pilot, double goal) {
    // Position, speed and facing are copied so that the forecast can move them without touching
    // the real watchman. It keeps his present speed throughout, which is why it is asked only just
    // after he has stopped or set off.
    const Instance& guard = pilot.the(Kind::guard);
    double guard_x = guard.x;
    double speed = guard.hspeed;
    double facing = guard.facing();
    const double step = goal > pilot.me().x ? stride : -stride;
    // Each pass moves both men by one step. From 340 to 520 it checks x at 340, 344 and so on up
    // to 512, which is 44 passes.
    for (double x = pilot.me().x; std::abs(goal - x) > stride; x += step) {
        guard_x += speed;
        const bool turning = guard_x < left_turn + 12 || guard_x > right_turn - 12;
        if ((speed < 0 && guard_x < left_turn) || (speed > 0 && guard_x > right_turn)) {
            speed = -speed;
            facing = -facing;
        }
        // Positive means in front of him. Facing left from 700, he has a killer at 600 at 100
        // ahead and is sure to see him, while one at 720 is at -20 and goes unseen. Within 12 of a
        // turn both sides count as in front, as he may face either way.
        const double ahead = turning ? std::abs(x - guard_x) : (x - guard_x) * facing;
        if (ahead > -10 && ahead < 150) return false;
    }
    return true;
}

template <class Chance>
void lurk_until(Pilot& pilot, const Chance& chance) {
    // The chance is tested only after a fresh move, never on entry, so he always has the start of
    // a walk or a pause ahead of him.
    for (int moves = 0; moves < 300; ++moves) {
        wait_for_his_next_move(pilot);
        if (chance()) return;
    }
    pilot.stuck("the watchman never gave a chance");
}

void slip_to(Pilot& pilot, double goal) {
    lurk_until(pilot, [&] { return way_is_dark(pilot, goal); });
    pilot.walk_to(goal);
}

void fetch_the_mace(Pilot& pilot) {
    pilot.walk_to(240);
    for (const double pillar : pillars) {
        slip_to(pilot, pillar);
        pilot.expect(player_hidden(pilot.world()), "the pillar to hide him");
        pilot.notice("hidden");
    }
    slip_to(pilot, 1150);
    pilot.use(Kind::mace);
    pilot.expect(holds(pilot.world(), Kind::mace_ui), "the mace in hand");
}

void club_the_watchman(Pilot& pilot) {
    slip_to(pilot, pillars[4]);
    slip_to(pilot, pillars[3]);
    lurk_until(pilot, [&] {
        const Instance& guard = pilot.the(Kind::guard);
        const double lead = (guard.x - pilot.me().x) * guard.facing();
        // Tests the spot 24 behind the watchman. If he stands at 560 facing right, the spot is
        // 536, only 16 from the pillar at 520, and the chance is refused; at 640 it is 616, clear
        // of every pillar.
        const auto hides = [&](double pillar) {
            return std::abs(guard.x - 24 * guard.facing() - pillar) < 32;
        };
        return guard.shows(spr_guard) && lead > 0 && lead < 230 && std::ranges::none_of(pillars, hides);
    });
    // The goal is worked out once, before the walk, which holds because he has only just stopped.
    pilot.walk_to(pilot.the(Kind::guard).x - 24 * pilot.the(Kind::guard).facing());
    pilot.answer();
    for (int blow = 0; blow < 9; ++blow) {
        pilot.answer();
        pilot.wait(3);
        pilot.notice("blow");
    }
    pilot.wait(60);
    pilot.expect(pilot.the(Kind::guard_die)[Var::die] == 2 && !pilot.prompted(), "nine blows to be enough");
    pilot.notice("dead");
    pilot.wait_for_next_room();
}

void walk_into_the_light(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::alert);
    pilot.notice("spotted");
}

}  // namespace

Act act6() {
    return {
        .first_room = rm_chapter6out,
        .legs = {{"the window", climb_in}, {"the mace", fetch_the_mace}, {"the watchman", club_the_watchman}},
        .failures = {{"light", "the mace", walk_into_the_light, {}}}};
}

}  // namespace mossbay::walkthrough
