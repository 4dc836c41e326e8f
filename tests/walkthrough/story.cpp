/*
 * Holds the acts in playing order and plays them on a pilot, whole or with one failure on the way.
 * Every act starts in the room where the one before it ended, which play() checks first, so
 * play_story can run them one after another in a single world.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

// An unknown name throws at once instead of giving the end of the list, which would play every leg
// or none.
auto leg_named(const Act& act, std::string_view name) {
    const auto found = std::ranges::find(act.legs, name, &Leg::name);
    if (found == act.legs.end()) throw std::logic_error("no leg named " + std::string(name));
    return found;
}

}  // namespace

const std::vector<Act>& acts() {
    // The index is the act's number, because the opening takes place 0. The list is built on the
    // first call and shared from then on.
    static const std::vector<Act> all{opening(), act1(),  act2(),  act3(),  act4(),  act5(),  act6(),
                                      act7(),    act8(),  act9(),  act10(), act11(), act12(), act13(),
                                      act14(),   act15(), act16(), act17(), act18(), act19(), act20()};
    return all;
}

void play(Pilot& pilot, const Act& act) {
    pilot.expect(pilot.world().room() == act.first_room, "the act's first room");
    for (const Leg& leg : act.legs) leg.play(pilot);
}

void play(Pilot& pilot, const Act& act, const Failure& failure) {
    const auto before = leg_named(act, failure.before);
    for (auto leg = act.legs.begin(); leg != before; ++leg) leg->play(pilot);
    failure.blunder(pilot);
    pilot.wait_for_load();
    // The resumed leg may differ from the one where the blunder was made, as when the checkpoint
    // lies further back.
    for (auto leg = failure.resume.empty() ? before : leg_named(act, failure.resume); leg != act.legs.end();
         ++leg)
        leg->play(pilot);
}

void play_story(Pilot& pilot, std::size_t first_act) {
    for (std::size_t number = first_act; number < acts().size(); ++number) play(pilot, acts()[number]);
    pilot.expect(pilot.world().room() == rm_menu, "the menu after the story");
}

void watch_card(Pilot& pilot, Kind card) {
    pilot.wait_for(card);
    pilot.wait(100);
    pilot.notice("card");
    pilot.wait_until_gone(card);
    pilot.wait_until_gone(Kind::act_save);
}

}  // namespace mossbay::walkthrough
