// The UV lamp. Hidden clues and the colour filters look for it themselves.

#include "common/common.hpp"
#include "player/player.hpp"

namespace mossbay {
namespace {

void stay_on_player(Self& self) {
    if (const Instance* detective = player(self.world())) self.jump_to(detective->position());
}

}  // namespace

void define_uv_lamp(Catalog& catalog) {
    // The lamp in his hand, drawn about his origin, and the motes round it, which are the same both ways.
    catalog.define(Kind::pocketlight, prop(spr_pocketlight, {.offset = {-2, 2}, .mirrors = false}))
        .depth(depths::particle)
        .on_create([](Self& self) { self.create(Kind::blacklight); })
        .on_step([](Self& self) { self.flipped = !player_faces(self.world(), facing_right); })
        .on_end_step(stay_on_player)
        .on_draw([](const Self& self, Painter& painter) {
            painter.sprite(spr_uv_beam, self.position(), self.frame);
        });
    // The wide violet pool in which he stands.
    catalog.define(Kind::blacklight)
        .sprite(spr_blacklight)
        .depth(depths::door - 1)
        .on_end_step(stay_on_player);
}

}  // namespace mossbay
