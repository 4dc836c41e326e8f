// The people and the bodies that the detective finds at a crime scene. None of them moves.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

/// They never turn, but a room may stand them either way round, and the shadow goes with them.
void define_policemen(Catalog& catalog) {
    struct Policeman {
        Kind kind;
        Sprite sprite;
        Kind scene;
    };
    for (const auto& [kind, sprite, scene] : {
             Policeman{Kind::cop1, spr_cop1, Kind::diacop1},
             Policeman{Kind::cop1_2, spr_officer, Kind::diacop2},
             Policeman{Kind::cop1_3, spr_cop1, Kind::diacop3},
             Policeman{Kind::cop1_4, spr_cop1, Kind::diacop4},
             Policeman{Kind::cop1_5, spr_cop1, Kind::diacop5},
         }) {
        catalog.define(kind, figure(sprite)).with(opens_within(60, scene));
    }
    catalog.define(Kind::cop1out, figure(spr_officer));
}

/// The reporter pounces as the detective steps out; from behind, he makes him turn round.
Behaviour ambush(Kind scene, bool from_behind) {
    return figure(spr_reporter, unmirrored_shadow)
        .with(watches(Kind::playerpar))
        .on_room_start([=](Self& self) {
            if (from_behind) self.world().all(Kind::cop).set(Var::viewdir, facing_left);
            self.world().create(scene);
        });
}

void define_press(Catalog& catalog) {
    catalog.define(Kind::reporter, ambush(Kind::reportdia, true));
    catalog.define(Kind::reporter2, ambush(Kind::report2dia, false));
    catalog.define(Kind::reporter3, ambush(Kind::report3dia, true));
    catalog.define(Kind::reporter4, figure(spr_reporter))
        .with(starts_facing_left())
        .with(watches(Kind::playerpar))
        .with(opens_within(30, Kind::report5dia, Kind::cop));
    catalog.define(Kind::cameraman, figure(spr_cameraman)).with(watches(Kind::playerpar));
}

/// He lies here only if the father shot him.
void define_bouncer_body(Catalog& catalog) {
    catalog.define(Kind::bouncer_body, clue_spot(spr_bouncer_body, Kind::bodydia, false))
        .on_create([](Self& self) {
            World& world = self.world();
            if (!world.exactly_one(Kind::bouncer_save)) return;
            self.create(Kind::splatter, chest);
            self.create(5, Kind::drop, chest);
            self.create(8, Kind::guts_right, chest);
            for (int i = 0; i < 3; ++i) self.create(Kind::slash1, {32 + world.random(44), world.random(-16)});
        })
        .with(only_after(Kind::bouncer_save));
}

void define_bodies(Catalog& catalog) {
    catalog.define(Kind::corpse, clue_spot(spr_corpse, Kind::corpsedia));
    catalog.define(Kind::victim1corpse, clue_spot(spr_victim1dead, Kind::corpse2dia))
        .on_create([](Self& self) {
            constexpr Point head{36, 0};
            self.create(10, Kind::drop, head);
            self.create(10, Kind::guts, head);
            self.create(Kind::slash2, head);
        });

    define_bouncer_body(catalog);
    catalog.define(Kind::mob1_body, clue_spot(spr_mob1_body, Kind::body2dia, false));
    catalog.define(Kind::mob2_body, clue_spot(spr_mob2_body, Kind::body3dia, false));
    catalog.define(Kind::mob3_body, clue_spot(spr_mob3_body, Kind::body4dia, false))
        .on_create([](Self& self) {
            self.create(Kind::splatter, chest);
            self.create(5, Kind::drop, chest);
            self.create(5, Kind::guts, chest);
        });
    // Slumped at the roulette table, and not as dead as he looks.
    catalog.define(Kind::divir_body, figure(spr_divir_body, prop_shadow))
        .on_timer(timers::divir_body_speak, creates(Kind::kenzodia3));

    // A nameless dead man, for scenery.
    catalog.define(Kind::body, figure(spr_body, rightward_shadow));
}

}  // namespace

void define_crime_scene_cast(Catalog& catalog) {
    define_policemen(catalog);
    define_press(catalog);
    define_bodies(catalog);
}

}  // namespace mossbay
