// What the killer has written and left on the walls, some of it only for the UV lamp.

#include <algorithm>

#include "common/common.hpp"
#include "effects/effects.hpp"

namespace mossbay {
namespace {

bool lamp_is_lit(const Self& self) { return self.world().exactly_one(Kind::pocketlight); }

/// Comes up while the lamp is near and fades when it moves on. With the lamp put away it stays as it is.
Behaviour uv_decal(Sprite sprite) {
    return starts_unseen().sprite(sprite).depth(depths::gore - 1).on_step([](Self& self) {
        if (!lamp_is_lit(self)) return;
        self.alpha = std::clamp(self.alpha + (self.within(60, Kind::playerpar) ? 0.1 : -0.1), 0.0, 1.0);
    });
}

/// A crime scene's last clue. It is counted at the end of its monologue.
Behaviour uv_clue(Sprite sprite, Kind monologue, const Prompt& prompt = clue_prompt) {
    return uv_decal(sprite)
        .with(starts_with(Var::使用, 1))
        .with(offers(
            prompt,
            [](const Self& self) {
                return lamp_is_lit(self) && self[Var::使用] == 1 && touches_player(self);
            },
            [=](Self& self) {
                self.world().play(msc_clue);
                self[Var::使用] = 0;
                self.world().create(monologue);
            }));
}

}  // namespace

void define_clue_decals(Catalog& catalog) {
    // The hand's fingers reach up to where the prompt would stand, so it stands higher.
    catalog.define(Kind::uvprint,
                   uv_clue(spr_uvprint, Kind::printdia, prompt_at({0, -58}, clue_prompt.word)));
    catalog.define(Kind::date, uv_clue(spr_date, Kind::coordinates_dia));
    catalog.define(Kind::uvsplatter, uv_decal(spr_uvsplatter)).with(starts_on_random_frame(8));

    catalog.define(Kind::message_uv, uv_decal(spr_message_uv));
    catalog.define(Kind::message, clue_spot(spr_message, Kind::message_dia))
        .on_create([](Self& self) { self.create(Kind::message_uv); })
        .look([](const Self& self, Painter& painter) {
            painter.sprite(self.sprite, self.position() + Point{-1, 1}, self.frame,
                           {.alpha = 0.6, .tint = colours::black});
            painter.draw(self);
        });

    // The father finds the same date in the cabin, and as he stands before it a car pulls up outside.
    catalog.define(Kind::dateblood2, opens_within(50, Kind::daddia6))
        .sprite(spr_dateblood)
        .depth(depths::prop)
        .on_timer(timers::dateblood2_hear_visitors, [](Self& self) {
            release_player(self.world());
            self.world().create(Kind::daddia7);
        });
}

}  // namespace mossbay
