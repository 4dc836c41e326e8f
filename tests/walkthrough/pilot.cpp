/*
 * Drives a World by key presses and turns whatever goes wrong on the way into a Stuck exception.
 * World steps are made in step(), which checks for an ended game or an unexpected failure, feeds
 * the keys in, and informs the onlooker. The waits are built on wait_until, the walks on
 * walk_until, and the actions on both. Presses share last_press_, which keeps them apart, and
 * loads_ tells an expected checkpoint load from a surprise.
 */
#include "walkthrough/pilot.hpp"

#include <cmath>
#include <utility>

namespace mossbay::walkthrough {

Pilot::Pilot(World& world, bool spares, Onlooker* onlooker)
    : world_(world), spares_(spares), onlooker_(onlooker), loads_(world.loads()) {
    // step() reports changes of room, so the room the pilot starts in has to be announced here.
    if (onlooker_ != nullptr) onlooker_->room_entered(world_);
}

void Pilot::stuck(std::string_view why) const {
    std::string message = "stuck in " + world_.plan().name + " at step " + std::to_string(world_.steps()) +
                          ": " + std::string(why);
    if (const Instance* form = player(world())) {
        message += " (" + name(form->kind) + " at " + std::to_string(std::lround(form->x)) + ", " +
                   std::to_string(std::lround(form->y)) + ")";
    }
    for (const Instance* scene : world_.instances(Kind::dialoguepar))
        message += " (" + name(scene->kind) + " is open)";
    // The onlooker is told before the throw, while the world still stands as it was at the
    // failure.
    if (onlooker_ != nullptr) onlooker_->noticed(world_, "stuck");
    throw Stuck(message);
}

void Pilot::expect(bool holds, std::string_view what) const {
    if (!holds) stuck("expected " + std::string(what));
}

void Pilot::notice(std::string_view what) {
    if (onlooker_ != nullptr) onlooker_->noticed(world_, what);
}

const Instance& Pilot::the(Kind kind) const {
    const Instance* found = world().first(kind);
    if (found == nullptr) stuck("there is no " + name(kind));
    return *found;
}

Recorder Pilot::screen() const {
    Recorder recorder;
    world_.draw(recorder);
    return recorder;
}

bool Pilot::prompted() const {
    // One look draws the whole world into a new Recorder, so wait_for_prompt draws it again after
    // each step.
    const Recorder seen = screen();
    const std::array cues{spr_prompt_bubble, spr_prompt_kill,          spr_prompt_spare,
                          spr_prompt_action, spr_prompt_second_action, spr_prompt_mash};
    return std::ranges::any_of(cues, [&](Sprite cue) { return seen.shows(cue); });
}

void Pilot::step() {
    if (world_.ended()) stuck("the game has ended");
    // A load made by the last step is noticed here, before the next one. wait_for_load runs its
    // test before it steps again, so it sees the new count first and this line does not throw.
    if (world_.loads() != loads_) stuck("a checkpoint was loaded");
    if (!expects_load_ && world_.exists(Kind::static_die)) stuck("the player has failed");
    const int entries = world_.entries();
    const Keys keys = keyboard_.take();
    world_.step(keys);
    // Notes the room in which the step ends, so the starting room counts only once a step has
    // ended there.
    visited_.insert(world_.room());
    follow_scenes();
    if (onlooker_ == nullptr) return;
    // loads_ still holds the old count here, so a reload is reported even if it leads back to the
    // same room.
    if (world_.entries() != entries || world_.loads() != loads_) onlooker_->room_entered(world_);
    onlooker_->stepped(world_, keys);
}

void Pilot::follow_scenes() {
    std::vector<OpenScene> open;
    for (const Instance* scene : world_.instances(Kind::dialoguepar)) {
        // Entries of the parent kind itself are passed over. A scene last seen with dia at 3 is
        // kept as 4 pages.
        if (scene->kind != Kind::dialoguepar)
            open.push_back({scene->serial, scene->kind, (*scene)[Var::dia] + 1});
    }
    for (const OpenScene& before : scenes_) {
        // Scenes are matched by serial, so one that closes in the same step as another of its kind
        // opens is still reported as ended.
        if (onlooker_ != nullptr && std::ranges::count(open, before.serial, &OpenScene::serial) == 0) {
            onlooker_->scene_ended(name(before.kind), before.pages);
        }
    }
    scenes_ = std::move(open);
}

void Pilot::hold(Key key) {
    // A key that is already down costs no step. Otherwise the world runs on until four steps have
    // passed since the last press of any key: after a press at step 100, a call at step 101
    // presses at step 104.
    if (keyboard_.is_down(key)) return;
    while (world_.steps() - last_press_ < steps_between_presses) step();
    last_press_ = world_.steps();
    keyboard_.press(key);
}

void Pilot::release(Key key) { keyboard_.release(key); }

void Pilot::press(Key key) {
    hold(key);
    release(key);
    step();
}

void Pilot::mash(Key key, const Test& done, std::string_view what) {
    wait_until(
        [&](const World& now) {
            if (done(now)) return true;
            // hold() would step the world itself if the four steps were not over. Checking first
            // leaves the stepping to wait_until, which steps once after each false.
            if (now.steps() - last_press_ >= steps_between_presses) {
                hold(key);
                release(key);
            }
            return false;
        },
        what);
}

void Pilot::wait(int steps) {
    for (int i = 0; i < steps; ++i) step();
}

void Pilot::wait_until(const Test& test, std::string_view what, int limit) {
    // The test runs before the first step and again after the last, so a limit of 0 still allows
    // one look and a condition that already holds costs no step.
    for (int waited = 0; !test(world_); ++waited) {
        if (waited == limit) stuck("waited in vain for " + std::string(what));
        step();
    }
}

void Pilot::wait_for(Kind kind) {
    wait_until([=](const World& now) { return now.exists(kind); }, name(kind));
}

void Pilot::wait_until_gone(Kind kind) {
    wait_until([=](const World& now) { return !now.exists(kind); }, "the end of " + name(kind));
}

void Pilot::wait_for(Room room) {
    const RoomPlan* plan = world_.assets().find_room(room);
    if (plan == nullptr) stuck("a room is missing");
    wait_until([=](const World& now) { return now.room() == room; }, plan->name);
}

// The count is taken at the call, so a room entered before it does not end the wait.
void Pilot::wait_for_next_room() {
    wait_until([entries = world_.entries()](const World& now) { return now.entries() != entries; },
               "another room");
}

void Pilot::wait_for_prompt() {
    wait_until([this](const World& /*now*/) { return prompted(); }, "a prompt");
}

void Pilot::wait_for_load() {
    // Keys held during the failure are let go, so that none stays down through the load.
    keyboard_.release_all();
    expects_load_ = true;
    wait_until([this](const World& now) { return now.loads() != loads_; }, "a checkpoint to be loaded");
    expects_load_ = false;
    // Without the new count, the next step() would take this load for one that was not expected.
    loads_ = world_.loads();
}

void Pilot::walk_until(Key arrow, const Test& test, std::string_view what) {
    if (test(world_)) return;
    hold(arrow);
    wait_until(test, what);
    release(arrow);
}

void Pilot::walk_to(double x) {
    // The direction is chosen once, so a player who overshoots is not turned round. Going to 100
    // from the left ends at 98 or beyond, and from the right at 102 or below.
    const bool right = x > me().x;
    const auto arrived = [&](const World& /*now*/) { return right ? me().x >= x - 2 : me().x <= x + 2; };
    walk_until(right ? Key::right : Key::left, arrived, "x " + std::to_string(std::lround(x)));
}

void Pilot::walk_to(Kind kind) {
    const auto middle = [&] { return (the(kind).box().left + the(kind).box().right) / 2; };
    const bool right = middle() > me().x;
    double last_x = -1;
    // Being blocked means that x has not changed since the last test and the way 8 pixels ahead is
    // not free. It counts only within 9 of the target, so another obstacle does not pass for
    // arrival.
    const auto arrived = [&](const World& /*now*/) {
        // Something solid is used from where it stops the player.
        const bool blocked =
            same(std::exchange(last_x, me().x), me().x) && !me().is_free({right ? 8.0 : -8.0, 0});
        const Box box = the(kind).box();
        // The player must overlap the box by 8 pixels, or by half of a narrower one. Walking right
        // to a box that starts at 200, the right edge must reach 208 if it is 40 wide, but 205 if
        // it is 10 wide.
        const double inset = std::min(8.0, box.width() / 2);
        return (blocked && me().within(9, kind)) ||
               (right ? me().box().right >= box.left + inset : me().box().left <= box.right - inset);
    };
    walk_until(right ? Key::right : Key::left, arrived, "the way to " + name(kind));
}

void Pilot::walk_into(Key arrow, Kind kind) {
    walk_until(
        arrow, [=](const World& now) { return now.exists(kind); }, name(kind));
}

void Pilot::walk_out(Key arrow) {
    walk_until(
        arrow, [entries = world_.entries()](const World& now) { return now.entries() != entries; },
        "the way out");
}

void Pilot::answer(Key key) {
    wait_for_prompt();
    wait(reaction_time);
    notice("prompt");
    press(key);
}

void Pilot::use(Kind kind) {
    walk_to(kind);
    answer();
}

void Pilot::go_through(Kind exit) {
    // Taken before use(), because the step that presses the key may already enter the next room.
    const int entries = world_.entries();
    use(exit);
    wait_until([=](const World& now) { return now.entries() != entries; }, "the room behind " + name(exit));
}

void Pilot::read(Kind scene) {
    constexpr int steps_a_page = 10;
    wait_for(scene);
    // The serial pins down this one scene, so another of the same kind that opens after it does
    // not keep the loop going.
    const std::uint64_t serial = the(scene).serial;
    const auto open = [&] { return world_.exists(scene) && the(scene).serial == serial; };
    for (int turns = 0; open(); ++turns) {
        // At ten steps a page, 4000 steps of patience allow 400 turns before a scene that will not
        // close is reported.
        expect(turns < patience / steps_a_page, "the end of " + name(scene));
        const int page = the(scene)[Var::dia];
        wait(steps_a_page);
        // The scene may close during the wait, and the press would then go to whatever comes after
        // it.
        if (!open()) break;
        notice(name(scene) + "-" + std::to_string(page));
        press(Key::e);
    }
}

}  // namespace mossbay::walkthrough
