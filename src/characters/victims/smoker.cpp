// Hank, the SWAT officer outside the police station, whose uniform the killer wants.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {

void define_smoker(Catalog& catalog) {
    // There is no strolling past him in a clown's suit.
    catalog.define(Kind::swat_smoke, figure(spr_swat_smoke, unmirrored_shadow))
        .solid()
        .with(offers(
            kill_prompt(),
            [](const Self& self) {
                return approached_from_left(self, Kind::clown) && holds(self.world(), Kind::cuffs_ui);
            },
            [](Self& self) {
                play_all(self.world(), {snd_cuffs_ui, snd_man_hurt});
                step_into_place(self, self.x - 4);
                start_close_up(self.world(), Kind::clown_cuff);
                self.become(Kind::swat_cuff);
            }));

    // He coughs whenever the chain is round his neck and the killer is not pulling on it.
    catalog.define(Kind::swat_cuff, figure(spr_swat_cuff, unmirrored_shadow))
        .on_step([](Self& self) { loop_while(self.world(), snd_cough, self.shows(spr_swat_cuff)); })
        .with(at_end_of(spr_swat_die, [](Self& self) { self.become(Kind::swat_dead); }));

    const auto dressed = [](const Self& self) { return self[Var::拿取] == 1; };
    catalog.define(Kind::swat_dead, figure(spr_swat_dead, wall_shadow))
        .on_create([](Self& self) { self.solid = false; })
        .with(starts_with(Var::拿取, 1))
        .with(highlights(dressed))
        .with(offers(
            raised_prompt("穿上"), [=](const Self& self) { return dressed(self) && touches_player(self); },
            [](Self& self) {
                self.world().all(Kind::clown).become(Kind::clown_suit);
                self[Var::拿取] = 0;
                self.world().play(snd_suit);
                self.show_from_start(spr_swat_dead2);
            }));
}

}  // namespace mossbay
