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

/// Only between a man who is free to walk and one who stands ready, so that somebody is always played.
void hand_over(Self& self, const Lead& from, const Lead& to) {
    World& world = self.world();
    if (self[Var::character] != from.character) return;
    if (!world.exactly_one(from.walking) || !world.exists(to.idle)) return;
    self[Var::character] = to.character;
    world.play(snd_dialogue);
    world.all(from.walking).become(from.idle);
    world.all(to.idle).become(to.walking);
}

}  // namespace

void define_character_switch(Catalog& catalog) {
    catalog.define(Kind::switcher, starts_with(Var::character, playing_detective))
        .survives()
        .on_press(Key::one, [](Self& self) { hand_over(self, father, detective); })
        .on_press(Key::two, [](Self& self) {
            const World& world = self.world();
            if (!world.exists(Kind::daddie) && !world.exists(Kind::dadchoke)) hand_over(self, detective, father);
        });
}

}  // namespace mossbay
