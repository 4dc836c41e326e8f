// The grown-ups of the killer's childhood.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

constexpr Timer hit_floor{1};

void fall_down_stairs(Self& self) {
    World& world = self.world();
    world.destroy(Kind::stage_music);
    start_close_up(world, Kind::clown_kidpush);
    self.show_from_start(spr_momfall);
    self.gravity = 0.7;
    self.hspeed = -5;
    self.vspeed = -4;
    self.depth = 19;
    play_all(world, {msc_jumpscare, snd_scream, snd_bodyhit});
    self.set_timer(hit_floor, 45);
}

void define_mother(Catalog& catalog) {
    catalog.define(Kind::mom, figure(spr_mom, unmirrored_shadow)).with(opens_within(60, Kind::momdia));

    // At the head of the stairs, facing right, in a fury. The boy cannot slip past her, nor push her twice.
    static constexpr Timer scold{0};
    static constexpr Timer be_found{2};
    catalog.define(Kind::mom2, figure(spr_mom2, unmirrored_shadow))
        .solid()
        .with(after(scold, 45, creates(Kind::momdia2)))
        .on_step([](Self& self) {
            if (near_player(self, 120)) set_music_stage(self.world(), 3);
        })
        .with(offers(
            kill_prompt({-20, -42}),
            [](const Self& self) {
                return !self.shows(spr_momfall) && approached_from_right(self, Kind::playerpar);
            },
            fall_down_stairs))
        .on_timer(hit_floor,
                  [](Self& self) {
                      self.world().stop(snd_scream);
                      play_all(self.world(), {snd_smash, snd_bone2});
                      self.set_timer(be_found, 50);
                  })
        .on_timer(be_found, [](Self& self) {
            self.world().play(snd_alert);
            self.destroy();
        });

    // Her body lies at the foot of the stairs from the moment the boy is back from his game, his father
    // kneeling over it, but nobody is to see it there while she still stands at the top.
    catalog.define(Kind::momdead, figure(spr_momdead))
        .look([](const Self& self, Painter& painter) {
            if (!self.world().exists(Kind::mom2)) shown_once_opaque(self, painter);
        })
        .with(starts_unseen());
}

void define_stepfather(Catalog& catalog) {
    catalog.define(Kind::stepdad, figure(spr_stepdad, unmirrored_shadow))
        .on_create(creates(Kind::later4))
        .with(opens_within(30, Kind::stepdad_dia))
        .with(raises_tension(150, Kind::drill_ui))
        .on_room_start([](Self& self) {
            // By the time the boy is back from the shed, he has turned his back.
            if (!holds(self.world(), Kind::drill_ui)) return;
            self.show(spr_stepdad2);
            self.solid = true;
        })
        .with(offers(
            kill_prompt(),
            [](const Self& self) {
                const World& world = self.world();
                return approached_from_right(self, Kind::clown2) && holds(world, Kind::drill_ui) &&
                       !in_dialogue(world) && !world.exists(Kind::clown2drill);
            },
            creates(Kind::killerdia5)));
}

}  // namespace

void define_childhood_cast(Catalog& catalog) {
    define_mother(catalog);
    catalog.define(Kind::therapist, figure(spr_therapist, rightward_shadow))
        .on_create(creates(Kind::later3))
        .on_timer(timers::therapist_speak, creates(Kind::therapist_dia));
    define_stepfather(catalog);
}

}  // namespace mossbay
