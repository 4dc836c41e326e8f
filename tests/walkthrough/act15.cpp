/*
 * Plays the father's act on the farm as a series of gunfights joined by walks and dialogue.
 * shoot() and hold_fire() start with the same step into an aiming form and part at the prompt: one
 * answers it, the other waits to be killed. wait_to_show() follows the scripted scenes by sprite,
 * so that they are checked stage by stage in the order in which they must play. The three failures
 * in the woods differ in how many gunmen fall before he holds his fire.
 */
#include <algorithm>

#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

// The text serves twice, as the description of the wait and as the name of the notice. The last
// parameter delays the notice after the sprite first shows; longer scenes pass 30 or 42 in place
// of 8.
void wait_to_show(Pilot& pilot, Kind kind, Sprite sprite, std::string_view what, int then = 8) {
    pilot.wait_until([=](const World& world) { return world.shows(kind, sprite); }, what);
    pilot.wait(then);
    pilot.notice(what);
}

void shoot(Pilot& pilot, Key arrow, Kind aim_form) {
    pilot.walk_into(arrow, aim_form);
    pilot.wait_for_prompt();
    pilot.notice("aim");
    pilot.answer();
    pilot.wait(14);
    pilot.notice("shot");
}

void reach_the_cabin(Pilot& pilot) {
    watch_card(pilot, Kind::act15);
    pilot.walk_to(700);
    pilot.notice("gate");
    pilot.walk_to(1050);
    pilot.notice("masks");
    pilot.walk_out(Key::right);
    shoot(pilot, Key::right, Kind::dadaim6);
    pilot.read(Kind::daddia_dog);
    // Belongs with the go_through below: round_back must be missing until the door has been tried
    // and daddia5 read.
    pilot.expect(!pilot.world().exists(Kind::round_back), "no way round before the door is tried");
    pilot.walk_to(Kind::barn_door2);
    pilot.notice("door");
    pilot.answer();
    pilot.read(Kind::daddia5);
    pilot.go_through(Kind::round_back);

    pilot.walk_to(Kind::board);
    pilot.expect(!pilot.prompted(), "the boards to hold against bare hands");
    pilot.walk_to(Kind::clawhammer);
    pilot.notice("hammer");
    pilot.answer();
    pilot.use(Kind::board);
    pilot.go_through(Kind::hole);
}

void search_the_cabin(Pilot& pilot) {
    pilot.walk_to(Kind::hole2);
    // The hole is tried first and left by last; between the two he has to go through barn_window3
    // and read what follows.
    pilot.expect(!pilot.prompted(), "no way out before he has seen who is coming");
    pilot.walk_into(Key::right, Kind::daddia6);
    pilot.notice("invitation");
    pilot.read(Kind::daddia6);
    pilot.read(Kind::daddia7);
    pilot.go_through(Kind::barn_window3);
    pilot.wait(80);
    pilot.notice("visitors");
    pilot.read(Kind::kenzodia4);
    pilot.read(Kind::daddia8);
    pilot.go_through(Kind::hole2);
}

void shoot_gunman(Pilot& pilot) {
    shoot(pilot, Key::left, Kind::dadaim7);
    const auto gunmen = pilot.world().instances(Kind::mob4_2);
    // A fallen man stays in the list, so the frame tells the new one from the old. After the
    // second shot one man must be below frame 30 while the first has reached 30 or more.
    pilot.expect(std::ranges::count_if(gunmen, [](const Instance* man) { return man->frame < 30; }) == 1,
                 "one man to fall, and the dead to lie still");
    // Returns with dad in place, so the next call can walk at once.
    pilot.wait_for(Kind::dad);
}

void cross_the_woods(Pilot& pilot) {
    for (int gunman = 0; gunman < 3; ++gunman) shoot_gunman(pilot);
    pilot.walk_into(Key::left, Kind::mob4sword);
    wait_to_show(pilot, Kind::mob4sword, spr_mob4sword, "ambush", 30);
    wait_to_show(pilot, Kind::mob4sword, spr_mob4fall, "thrown", 4);
    wait_to_show(pilot, Kind::mob4sword, spr_mob4bit, "mauled", 30);
    // The limit is 184: a y of 180 passes, 184 does not.
    pilot.expect(pilot.the(Kind::mob4sword).y < 168 + 16, "the swordsman to lie on the ground, not in it");
    pilot.expect(pilot.the(Kind::mob4sword).x > pilot.me().x + 24, "him to fall short of the father");
    wait_to_show(pilot, Kind::mob4sword, spr_mob4dead, "dead");
    pilot.read(Kind::daddia9);
    pilot.walk_out(Key::left);

    pilot.walk_into(Key::right, Kind::flat_dia);
    pilot.notice("truck");
    pilot.read(Kind::flat_dia);
    shoot(pilot, Key::right, Kind::dadaim8);
    wait_to_show(pilot, Kind::mob4sword2, spr_mob4die, "swordsman falls", 42);
    pilot.wait_for(Kind::dad);
    pilot.walk_out(Key::right);
}

void cross_the_field(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::dadaim9);
    wait_to_show(pilot, Kind::dadaim9, spr_dad_dragged, "dragged");
    // shoot() gets the same aiming form that the dragging was seen in, and goes on to its prompt.
    shoot(pilot, Key::right, Kind::dadaim9);
    pilot.wait_for(Kind::dad);
    pilot.walk_to(800);
    pilot.notice("tractor");
    pilot.walk_out(Key::right);
}

void face_divir(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::kenzodia5);
    // Checked before the last aiming, so the shells are known to be used up when dadaim10 is
    // reached.
    pilot.expect(pilot.world().has(Kind::shells_ui, Var::shells, 0), "the last shell to be gone");
    pilot.read(Kind::kenzodia5);
    shoot(pilot, Key::right, Kind::dadaim10);
    pilot.read(Kind::kenzodia6);
    wait_to_show(pilot, Kind::divir3, spr_divir_bit, "divir mauled", 30);
    pilot.expect(pilot.the(Kind::divir3).y < 168 + 16, "Divir to lie on the road, not in it");
    pilot.wait_for_next_room();
}

void hold_fire(Pilot& pilot, Key arrow, Kind aim_form) {
    pilot.walk_into(arrow, aim_form);
    wait_to_show(pilot, Kind::daddie, spr_daddie, "killed");
}

void spare_first_gunman(Pilot& pilot) { hold_fire(pilot, Key::left, Kind::dadaim7); }

void spare_second_gunman(Pilot& pilot) {
    shoot_gunman(pilot);
    hold_fire(pilot, Key::left, Kind::dadaim7);
}

// Two fall and the third does not, which completes the set for the loop of three in
// cross_the_woods.
void spare_last_gunman(Pilot& pilot) {
    shoot_gunman(pilot);
    shoot_gunman(pilot);
    hold_fire(pilot, Key::left, Kind::dadaim7);
}

void miss_the_charge(Pilot& pilot) { hold_fire(pilot, Key::right, Kind::dadaim9); }

}  // namespace

Act act15() {
    return {.first_room = rm_chapter15out,
            .legs = {{"the farm", reach_the_cabin},
                     {"the cabin", search_the_cabin},
                     {"the woods", cross_the_woods},
                     {"the field", cross_the_field},
                     {"the highway", face_divir}},
            .failures = {{.name = "shot by the fence", .before = "the woods", .blunder = spare_first_gunman},
                         {.name = "shot in the corn", .before = "the woods", .blunder = spare_second_gunman},
                         {.name = "shot in the maize", .before = "the woods", .blunder = spare_last_gunman},
                         {.name = "clubbed", .before = "the field", .blunder = miss_the_charge}}};
}

}  // namespace mossbay::walkthrough
