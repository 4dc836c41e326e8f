// What every gunman leaves behind him.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

constexpr int most_casings = 40;

void land(Self& self, Instance& /*ground*/) {
    if (self[Var::fall] != 1) return;
    self[Var::fall] = 0;
    self.world().play(snd_husk);
    come_to_rest(self);
    self.hold(0);
}

}  // namespace

void define_gunfire(Catalog& catalog) {
    catalog.define(Kind::husk, plain(spr_husk, depths::particle))
        .on_create([](Self& self) {
            self[Var::fall] = 1;
            self.move(self.world().random(180), 4);
            self.gravity = 0.4;
        })
        .on_step([](Self& self) {
            if (self.world().count(Kind::husk) > most_casings) self.destroy();
        })
        .on_touch(Kind::ground_block, land)
        .on_touch(Kind::ground_block2, land);

    // The flash of an enemy's shot to the right.
    catalog.define(Kind::swatflare, plain(spr_flare, depths::particle)).on_animation_end(vanish);
}

}  // namespace mossbay
