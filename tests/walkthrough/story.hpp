#pragma once

#include "walkthrough/pilot.hpp"

namespace mossbay::walkthrough {

using Play = Callback<void(Pilot&)>;

/// A stretch of an act. One begins at each checkpoint that a failure leads back to.
struct Leg {
    std::string_view name;
    Play play;
};

/// A way of failing: the act is played up to the leg `before`, then `blunder` is, and after the death
/// reload the act must be won from the leg `resume` on (or from `before`, if none is named).
struct Failure {
    std::string_view name;
    std::string_view before;
    Play blunder;
    std::string_view resume;
};

/// Its legs lead from its first room to the next act's.
struct Act {
    Room first_room = Room::none;
    std::vector<Leg> legs;
    std::vector<Failure> failures;
};

/// The opening, from the logo to the choice of Play, is number 0.
const std::vector<Act>& acts();

void play(Pilot& pilot, const Act& act);
void play(Pilot& pilot, const Act& act, const Failure& failure);
/// From the first room of that act to the menu after the credits.
void play_story(Pilot& pilot, std::size_t first_act = 0);

/// Watches an act's title card, and stands still until the checkpoint after it has been written.
void watch_card(Pilot& pilot, Kind card);

Act opening();
Act act1();
Act act2();
Act act3();
Act act4();
Act act5();
Act act6();
Act act7();
Act act8();
Act act9();
Act act10();
Act act11();
Act act12();
Act act13();
Act act14();
Act act15();
Act act16();
Act act17();
Act act18();
Act act19();
Act act20();
/// The second half of act 20, from the dragon to the menu.
Act finale();

}  // namespace mossbay::walkthrough
