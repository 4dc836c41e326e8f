/*
 * Plays act 20 as far as the portcullis and then appends the legs and failures of finale(). The
 * early legs switch between two men with play_as(), and shoot() handles the detective's crossbow
 * from raising it to the camera's return. The later legs play the killer, who has to react to men
 * that move on their own, so they read positions, timers and directions from the world and wait
 * for an opening. Legs that lead into a danger share their opening with the blunder that fails
 * there.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

// Units walked in one step; way_is_clear() uses it to turn a distance into a number of steps.
constexpr double stride = 4;
// Cover positions from left to right. The order and the split matter: the first four belong to
// sneak_past_the_detective(), the last three to part_them(), and be_seen_by_the_father() starts
// from index 4, which is 785.
constexpr std::array<double, 7> covers{250, 390, 530, 670, 785, 935, 1090};

// Presses a key only if that man is not in play already, so callers may ask for him without
// knowing who is active. Any kind other than cop is taken to mean the father, on key two.
void play_as(Pilot& pilot, Kind man) {
    if (!pilot.world().exists(man)) pilot.press(man == Kind::cop ? Key::one : Key::two);
    pilot.expect(pilot.me().kind == man, "the other man to take over");
}

// Closes the gap one axis at a time, across and then down or up. The direction is chosen once, the
// gap is measured anew on each test: from 430 to a goal at 500 it is 70, so right is held until
// the crosshair is within 4, at 496 or beyond.
void steer(Pilot& pilot, Point goal) {
    const auto short_by = [&] { return goal - pilot.the(Kind::crosshair2).position(); };
    pilot.walk_until(
        short_by().x > 0 ? Key::right : Key::left, [&](const World&) { return std::abs(short_by().x) <= 4; },
        "the crosshair to come level");
    pilot.walk_until(
        short_by().y > 0 ? Key::down : Key::up, [&](const World&) { return std::abs(short_by().y) <= 4; },
        "the crosshair to reach its mark");
}

void shoot(Pilot& pilot, Kind target) {
    pilot.press(Key::q);
    pilot.wait_for(Kind::crosshair2);
    // The target's position is read once, before the crosshair moves, so this suits targets that
    // hold still.
    steer(pilot, pilot.the(target).position());
    pilot.wait(Pilot::reaction_time);
    pilot.notice("aim");
    pilot.press(Key::e);
    pilot.wait(36);
    pilot.notice("shot");
    // The camera is checked only after the crosshair has gone, since the close-up lasts as long as
    // the aiming does.
    pilot.wait_until_gone(Kind::crosshair2);
    pilot.expect(pilot.world().view(1).follows == Kind::playerpar, "the close-up to be back on the player");
}

void blast(Pilot& pilot, Kind boards) {
    // Stopping at 64 first makes the last 16 units a walk to the right, towards the boards, even
    // if he starts too close. For boards at 700 he goes to 636 and then to 652.
    pilot.walk_to(pilot.the(boards).x - 64);
    pilot.walk_to(pilot.the(boards).x - 48);
    pilot.answer();
    pilot.answer();
    pilot.wait_until_gone(boards);
}

void wait_for_bridge(Pilot& pilot, Kind bridge) {
    // The bridge swings through intermediate angles, so its mere existence says nothing; it can be
    // crossed once it reaches 90. The two extra steps let it settle.
    pilot.wait_until([&](const World&) { return same(pilot.the(bridge).angle, 90); },
                     "the bridge to be down");
    pilot.wait(2);
}

void enter_the_grounds(Pilot& pilot) {
    watch_card(pilot, Kind::act20);
    for (const double sight : {300, 700}) {
        pilot.walk_to(sight);
        pilot.notice("approach");
    }
    pilot.go_through(Kind::castlegate);
}

void meet_the_father(Pilot& pilot) {
    pilot.use(Kind::chest);
    pilot.read(Kind::bowdia);
    pilot.walk_to(520);
    shoot(pilot, Kind::cog);
    pilot.use(Kind::barrel2);
    pilot.expect(pilot.the(Kind::bolts_ui)[Var::shells] == 10, "a full quiver");
    wait_for_bridge(pilot, Kind::bridge);
    pilot.walk_to(600);
    pilot.notice("drawbridge");
    pilot.walk_to(880);
    // He stands at the door before cog2 is shot and must get no prompt; the answer() after the
    // shot is given from the same place.
    pilot.expect(!pilot.prompted(), "the portcullis to bar the door");
    shoot(pilot, Kind::cog2);
    pilot.answer();
    pilot.wait(30);
    pilot.notice("meeting");
    pilot.read(Kind::copdaddia);
    play_as(pilot, Kind::dad);
    blast(pilot, Kind::board2);
    pilot.wait_for(Kind::dad);
    pilot.go_through(Kind::hole3);
}

// Needs both men in turn: the detective throws the switch for the bridge that the father then
// crosses. It returns as soon as dadchoke exists, so the caller has to act while the choking goes
// on.
void be_seized(Pilot& pilot) {
    play_as(pilot, Kind::cop);
    pilot.use(Kind::switch3);
    play_as(pilot, Kind::dad);
    wait_for_bridge(pilot, Kind::bridge2);
    blast(pilot, Kind::board3);
    pilot.wait(30);
    pilot.notice("seized");
    pilot.wait_for(Kind::dadchoke);
}

/// The run that spares lets the detective take the door, the other the father.
void rescue_the_father(Pilot& pilot) {
    be_seized(pilot);
    pilot.wait(20);
    shoot(pilot, Kind::clownchoke);
    pilot.wait_for(Kind::dadafk);
    play_as(pilot, Kind::dad);
    pilot.use(Kind::electrical3);
    pilot.walk_to(Kind::castledoor3);
    // The father is at the door alone here. Only after the detective has walked up to 600 may
    // either of them lead the way through.
    pilot.expect(!pilot.prompted(), "the door to wait for both men");
    play_as(pilot, Kind::cop);
    pilot.walk_to(600);
    const Kind leader = pilot.spares() ? Kind::cop : Kind::dad;
    play_as(pilot, leader);
    pilot.go_through(Kind::castledoor3);
    pilot.expect(pilot.me().kind == leader, "the same man to be played behind the door");
}

void start_the_ride(Pilot& pilot) {
    // Whoever came through the door first takes the first seat, and that depends on the run: the
    // sparing one arrives as the detective, so the father is second.
    const Kind second = pilot.me().kind == Kind::cop ? Kind::dad : Kind::cop;
    pilot.walk_to(Kind::ride);
    // Probes the spot 8 units to his left, which the cars must block until they have rolled away.
    pilot.expect(!pilot.me().is_free({-8, 0}), "the cars to bar the tunnel");
    pilot.walk_to(630);
    pilot.answer();
    play_as(pilot, second);
    pilot.walk_to(440);
    pilot.answer();
    pilot.wait(60);
    pilot.notice("rolling");
    pilot.go_through(Kind::tunnel2);
}

void watch_them_pass(Pilot& pilot) {
    for (const int steps : {26, 130}) {
        pilot.wait(steps);
        pilot.notice("station");
    }
    pilot.read(Kind::killerdia10);
    pilot.expect(!pilot.world().exists(Kind::switcher) && !pilot.world().exists(Kind::copnpc5),
                 "the two men to be gone");
    pilot.go_through(Kind::elecdoor);
}

void kick_the_cone(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::dialoguepar);
    pilot.read(Kind::daddia11);
}

/// Whenever the father stops to aim, the killer slips behind him or makes for the farther wall.
void dodge_on_the_catwalk(Pilot& pilot) {
    // Running, this timer on dadguard is the sign that he has stopped to aim.
    static constexpr Timer fire{2};
    kick_the_cone(pilot);
    const auto unlocked = [&] { return pilot.the(Kind::doorlight).at_frame(1); };
    while (!unlocked()) {
        pilot.wait_until([&](const World&) { return pilot.the(Kind::dadguard).running(fire); }, "his aim");
        pilot.wait(Pilot::reaction_time);
        // Looked up after the reaction time, so the choice rests on where he stands and faces at
        // that moment.
        const Instance& father = pilot.the(Kind::dadguard);
        const bool overhead = std::abs(father.x - pilot.me().x) < 24;
        // With the father at 400 and the killer at 410 they are closer than 24, so the killer goes
        // right if the father is flipped, that is, facing left. With the father at 300 the wall
        // decides: from 410, left of 460, he runs right; from 500 he runs left.
        const Key away = (overhead ? father.flipped : pilot.me().x < 460) ? Key::right : Key::left;
        // Keeps to one direction until the blast appears and then until it ends, as turning back
        // would lead into it.
        pilot.walk_into(away, Kind::shotmask);
        pilot.notice("blast");
        pilot.walk_until(
            away, [](const World& now) { return !now.exists(Kind::shotmask); }, "the blast to end");
    }
    pilot.notice("unlocked");
    pilot.go_through(Kind::elecdoor2);
}

/// Whether no patrol can face the killer from within range while he walks to that x.
bool way_is_clear(const Pilot& pilot, double goal) {
    const double from = pilot.me().x;
    // Sight range plus 3 units for each step of the walk. From 250 to 390 is 140 units or 35
    // steps, so the reach is 174 + 105 = 279, and a patrol left of -29 or right of 669 is ignored.
    // The sum assumes a goal to the right.
    const double reach = 174 + 3 * (goal - from) / stride;
    return std::ranges::all_of(std::array{Kind::cop_patrol, Kind::dad_patrol}, [&](Kind kind) {
        const Instance& patrol = pilot.the(kind);
        if (patrol.x < from - reach || patrol.x > goal + reach) return true;
        // Within reach a patrol must stand still with more than 40 steps left on a timer. That
        // outlasts the longest stretch between covers, 935 to 1090, which takes about 39 steps.
        const bool stays_put = same(patrol.hspeed, 0) && std::ranges::max(patrol.timers) > 40;
        // A flipped patrol looks left, so it is harmless behind the killer or out of range beyond
        // the goal: for 250 to 390, left of 274 or right of 564. The next line mirrors this for
        // one looking right: right of 366 or left of 76.
        if (patrol.flipped) return stays_put && (patrol.x < from + 24 || patrol.x > goal + 174);
        return stays_put && (patrol.x > goal - 24 || patrol.x < from - 174);
    });
}

void slip_to(Pilot& pilot, double goal) {
    // The test uses his present position, so he stays in cover until both patrols allow the whole
    // walk, and then sets off at once.
    pilot.wait_until([&](const World&) { return way_is_clear(pilot, goal); }, "their backs to be turned",
                     40000);
    pilot.walk_to(goal);
}

void sneak_past_the_detective(Pilot& pilot) {
    for (const double cover : std::span(covers).first(4)) {
        slip_to(pilot, cover);
        pilot.expect(player_hidden(pilot.world()), "the cover to hide him");
        pilot.notice("hidden");
    }
}

void part_them(Pilot& pilot) {
    for (const double cover : std::span(covers).subspan(4)) slip_to(pilot, cover);
    pilot.notice("hidden");
    // The last stretch ends at the electrical box, not at a cover, but needs the same clear
    // moment.
    slip_to(pilot, 1200);
    pilot.use(Kind::electrical4);
    pilot.read(Kind::susdia);
    pilot.wait_for(Kind::gatedia);
    pilot.notice("parted");
    const Box bars = pilot.the(Kind::castlebars).box();
    // The father's whole box has to be left of the bars, with the detective's position to their
    // right.
    pilot.expect(pilot.the(Kind::dadsus).box().right <= bars.left && pilot.the(Kind::copsus).x > bars.left,
                 "the portcullis to fall between them");
    pilot.read(Kind::gatedia);
    pilot.wait_for_next_room();
}

// Raises the crossbow but does not aim, so the father dies while the crosshair is up. The
// crosshair must then go by itself, leaving exactly one player.
void let_him_choke(Pilot& pilot) {
    be_seized(pilot);
    pilot.press(Key::q);
    pilot.wait_for(Kind::crosshair2);
    pilot.wait_for(Kind::daddie);
    pilot.expect(pilot.world().exactly_one(Kind::playerpar) && !pilot.world().exists(Kind::crosshair2),
                 "the detective to lower his crossbow");
}

void stand_still_on_the_catwalk(Pilot& pilot) {
    kick_the_cone(pilot);
    pilot.wait_for(Kind::clowndie);
}

void be_seen_at(Pilot& pilot, double x, Kind patrol) {
    pilot.walk_to(x);
    pilot.wait_until([](const World& now) { return now.exists(Kind::clowndie); }, "the shot", 40000);
    // Either patrol could have caused the death, so the one under test is identified by its own
    // Var::patrol having dropped to 0.
    pilot.expect(pilot.the(patrol)[Var::patrol] == 0, "that patrol to have fired");
    pilot.wait(10);
    pilot.notice("shot down");
}

void be_seen_by_the_detective(Pilot& pilot) { be_seen_at(pilot, 190, Kind::cop_patrol); }

void be_seen_by_the_father(Pilot& pilot) {
    slip_to(pilot, covers[4]);
    // 860 lies in the open between the covers at 785 and 935, just as 190 in the other blunder
    // lies short of the first one.
    be_seen_at(pilot, 860, Kind::dad_patrol);
}

}  // namespace

Act act20() {
    Act act{.first_room = rm_chapter20out,
            .legs = {{"the grounds", enter_the_grounds},
                     {"the courtyard", meet_the_father},
                     {"the dungeon", rescue_the_father},
                     {"the ride", start_the_ride},
                     {"the station", watch_them_pass},
                     {"the catwalk", dodge_on_the_catwalk},
                     {"the great hall", sneak_past_the_detective},
                     {"the portcullis", part_them}},
            .failures = {{"choke", "the dungeon", let_him_choke, {}},
                         {"catwalk", "the catwalk", stand_still_on_the_catwalk, {}},
                         {"bolt", "the great hall", be_seen_by_the_detective, {}},
                         {"shotgun", "the portcullis", be_seen_by_the_father, "the great hall"}}};
    // Only the legs and failures are taken over. The finale's first_room is not needed here,
    // because part_them() ends by waiting for the next room and play simply runs on. The finale's
    // legs therefore have to come last.
    const Act rest = finale();
    act.legs.insert(act.legs.end(), rest.legs.begin(), rest.legs.end());
    act.failures.insert(act.failures.end(), rest.failures.begin(), rest.failures.end());
    return act;
}

}  // namespace mossbay::walkthrough
