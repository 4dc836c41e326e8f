/*
 * Takes a pilot from the logo room to the first room of chapter 1 in three legs: the intro cards,
 * a look into the chapter select, and the choice of Play. Each leg starts where the one before it
 * stopped, so both menu legs must begin in rm_menu and wait for the menu anew.
 */
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

void watch_the_tape_begin(Pilot& pilot) {
    pilot.wait(50);
    pilot.notice("logo");
    pilot.wait_for(Kind::play);
    pilot.expect(pilot.screen().says("TINDERVALE"), "the maker's card");
    pilot.notice("maker");
    pilot.wait_until([](const World& world) { return world.playing(msc_tindervale); }, "the title's sting");
    pilot.expect(pilot.screen().says("余烬未冷"), "the title card");
    pilot.notice("title");
    pilot.wait_for(rm_menu);
}

void wait_for_the_menu_to_wake(Pilot& pilot) {
    pilot.wait_until([](const World& world) { return world.has(Kind::playmenu, Var::select, 1); },
                     "Play to be selected");
}

void look_at_the_chapters(Pilot& pilot) {
    wait_for_the_menu_to_wake(pilot);
    pilot.notice("menu");
    for (const Key key : {Key::down, Key::down, Key::down, Key::up, Key::enter}) pilot.press(key);
    pilot.wait_for(rm_chapter_select);
    pilot.wait(10);
    pilot.notice("chapters");
    // Back to rm_menu, since the next leg waits for the menu and would be stuck in the chapter
    // select.
    pilot.press(Key::escape);
    pilot.wait_for(rm_menu);
}

void choose_play(Pilot& pilot) {
    wait_for_the_menu_to_wake(pilot);
    pilot.press(Key::enter);
    pilot.wait_for(rm_chapter1home);
}

}  // namespace

Act opening() {
    return {.first_room = rm_logo,
            .legs = {{"logo and intro", watch_the_tape_begin},
                     {"chapter select", look_at_the_chapters},
                     {"play", choose_play}}};
}

}  // namespace mossbay::walkthrough
