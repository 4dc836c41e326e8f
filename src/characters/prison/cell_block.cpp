// The prison's guards, and the inmates who only talk, watch or run.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

/// Beating a prisoner; the blow lands on that frame.
Behaviour beating(Sprite sprite, int blow) {
    return figure(sprite, unmirrored_shadow).with(at_frame(sprite, blow, [](Self& self) {
        if (shares_floor(self) && near_player(self, 200)) self.world().play(snd_bodyhit);
    }));
}

/// spr_guard2 and spr_guard2w are drawn facing left.
void define_guards(Catalog& catalog) {
    // He stops at the father's cell to threaten him; the gates open once he is gone.
    static constexpr Timer speak{0};
    catalog.define(Kind::guard2, figure(spr_guard2w))
        .with(starts_moving(-3))
        .with(starts_with(Var::dia, 1))
        .with(footsteps(spr_guard2w, snd_footstep2))
        .on_step([](Self& self) {
            if (self[Var::dia] != 1 || !self.shows(spr_guard2w) || !self.within(40, Kind::dadsit4)) return;
            self[Var::dia] = 0;
            self.hspeed = 0;
            self.show(spr_guard2);
            self.set_timer(speak, 30);
        })
        .on_timer(speak, creates(Kind::guard2dia))
        .on_leave_room([](Self& self) {
            self.world().all(Kind::dadsit4).set_timer(timers::dadsit4_open_gate, 60);
            self.destroy();
        });

    // Jeff, on the way to Martin and again as the riot starts.
    catalog.define(Kind::guard2_2, figure(spr_guard2, unmirrored_shadow))
        .with(opens_within(60, Kind::guard2dia2));
    catalog.define(Kind::guard2_3, figure(spr_guard2, unmirrored_shadow))
        .on_create([](Self& self) { lock_player(self.world()); })
        .with(after(speak, 60,
                    [](Self& self) {
                        release_player(self.world());
                        self.world().create(Kind::guard2dia3);
                    }))
        .with(footsteps(spr_guard2w, snd_footstep2))
        .on_leave_room(vanish);

    catalog.define(Kind::guard3, beating(spr_guard3, 5));
    catalog.define(Kind::guard4, beating(spr_guard4, 15));
}

void define_inmates(Catalog& catalog) {
    catalog.define(Kind::prisoner, figure(spr_prisoner)).on_step([](Self& self) {
        if (shares_floor(self)) face(self, Kind::playerpar);
    });

    // On the floor below the father's cell, unseen until he takes the stairs.
    catalog.define(Kind::prisoner5, figure(spr_prisoner5)).look(shown_once_opaque).on_create([](Self& self) {
        if (self.world().exactly_one(Kind::dadsit4)) self.alpha = 0;
    });

    // Runs laps of the gallery once the gates are open.
    catalog.define(Kind::prisoner7, figure(spr_prisoner7))
        .on_step([](Self& self) { self.flipped = !above(self.hspeed, 0); })
        .with(heard(running_tread(Sprite::none, snd_footstep2, 150)))
        .with(turns_back_at(Kind::turning_mark));
    catalog.define(Kind::turning_mark, marker());

    catalog.define(Kind::bossjail, figure(spr_bossjail, unmirrored_shadow))
        .with(only_after(Kind::boss_save))
        .with(opens_within(40, Kind::bossdiajail));

    static constexpr Timer speak{0};
    catalog.define(Kind::martin, figure(spr_martin, unmirrored_shadow))
        .with(after(speak, 80, creates(Kind::martindia)));
}

}  // namespace

void define_cell_block_cast(Catalog& catalog) {
    define_guards(catalog);
    define_inmates(catalog);
}

}  // namespace mossbay
