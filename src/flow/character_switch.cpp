// In the castle, keys 1 and 2 hand control from one man to the other.

#include "flow/character_switch.hpp"

#include "common/common.hpp"
#include "flow/flow.hpp"

namespace mossbay {
namespace {

struct Lead {
    int character;
    Kind walking;
    Kind idle;
};

constexpr Lead detective{playing_detective, Kind::cop, Kind::copafk};
constexpr Lead father{playing_father, Kind::dad, Kind::dadafk};

void change_places(World& world, const Lead& from, const Lead& to) {
    world.all(from.walking).become(from.idle);
    const Group taking_over = world.all(to.idle);
    taking_over.become(to.walking);
    // Whoever he made way for, he is the one who walks now.
    for (Instance& form : taking_over) stand_aside(form, 0);
}

/// Either man may take a door, so a room that places the detective in control opens with the father if he
/// did.
void keep_father_in_control(Self& self) {
    World& world = self.world();
    if (self[Var::character] != father.character) return;
    if (!world.exists(detective.walking) || !world.exists(father.idle)) return;
    change_places(world, detective, father);
    if (!world.exists(Kind::fade_in)) world.create(Kind::fade_in);
}

/// Only between a man who is free to walk and one who stands ready, so that somebody is always played.
void hand_over(Self& self, const Lead& from, const Lead& to) {
    World& world = self.world();
    if (self[Var::character] != from.character) return;
    if (!world.exactly_one(from.walking) || !world.exists(to.idle)) return;
    self[Var::character] = to.character;
    world.play(snd_dialogue);
    change_places(world, from, to);
}

}  // namespace

void define_character_switch(Catalog& catalog) {
    catalog.define(Kind::switcher, starts_with(Var::character, playing_detective))
        .survives()
        .on_room_start(keep_father_in_control)
        .on_press(Key::one, [](Self& self) { hand_over(self, father, detective); })
        .on_press(Key::two, [](Self& self) {
            const World& world = self.world();
            if (!world.exists(Kind::daddie) && !world.exists(Kind::dadchoke))
                hand_over(self, detective, father);
        });
}

}  // namespace mossbay
