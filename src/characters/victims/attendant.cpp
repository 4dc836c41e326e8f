// The arcade attendant, the killer's first victim in six years.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {

void define_attendant(Catalog& catalog) {
    // The first blow drops him to his knees, where he writhes until the second.
    catalog.define(Kind::victim1, figure(spr_victim1, unmirrored_shadow))
        .with(opens_within(60, Kind::victim1dia))
        .with(raises_tension(200, Kind::hammer_ui))
        .with(at_end_of(spr_victim1knee, [](Self& self) { self.show(spr_victim1knee_writhe); }))
        .with(offers(
            kill_prompt(),
            [](const Self& self) {
                return approached_from_left(self, Kind::clown) && holds(self.world(), Kind::hammer_ui);
            },
            [](Self& self) {
                set_music_stage(self.world(), 4);
                start_close_up(self.world(), Kind::clown_hammer);
            }));
}

}  // namespace mossbay
