// The father's plain shots. Where there is a deadline, it is the enemy who keeps it.

#include "player/father/shotgun.hpp"
#include "player/player.hpp"

namespace mossbay {
namespace {

/// For the forms that are caught with the gun down.
Behaviour raises_gun_when_armed() { return arms_after().on_timer(timers::scene_form_arm, raise_gun); }

Behaviour racks_gun() {
    return Behaviour().on_create([](Self& self) { self.world().play(snd_rack); });
}

Behaviour frames_enemy() {
    return Behaviour().on_create([](Self& self) { self.create(Kind::camera, {64, 0}); });
}

void shoot_thug(Self& self) {
    fire_at_man(self);
    set_dad_music_stage(self.world(), 2);
    streak_wall(gun_down(self.world(), Kind::thug, spr_thugdead, {.drops = 8, .guts_right = 18})
                    .create(Kind::thughead, {0, -16}));
}

void shoot_gunman_at_bar(Self& self) {
    fire_at_man(self);
    gun_down(self.world(), Kind::mob1, spr_mob1die, {.drops = 6, .guts_right = 7})
        .create(Kind::slash1, {24, -16});
}

void shoot_gunman_in_woods(Self& self) {
    World& world = self.world();
    world.destroy(Kind::killing_depth);
    fire_at_man(self);
    set_dad_music_stage(world, 2);
    gun_down(world, Kind::mob4_2, spr_mob1die, {.splatters = 0, .stainless_drops = 9}).set_flipped(true);
}

void define_gangsters(Catalog& catalog) {
    // The thug on the dock, from behind.
    catalog.define(Kind::dadaim, aim_form())
        .with(arms_after())
        .with(on_stroke(action_prompt(), shoot_thug))
        .with(after_shot(25, shoulder_gun));

    // The gunman at the bar.
    catalog.define(Kind::dadaim4, aim_form(spr_dad))
        .with(raises_gun_when_armed())
        .on_timer(timers::scene_form_arm,
                  [](Self& self) { self.world().all(Kind::barman).show(spr_barman2); })
        .with(on_stroke(action_prompt(), shoot_gunman_at_bar))
        .with(after_shot(25, shoulder_gun_and_cut));

    // The gunmen in the woods, who come from the left.
    catalog.define(Kind::dadaim7, aim_form(spr_dad, facing_left))
        .with(raises_gun_when_armed())
        .on_timer(timers::scene_form_arm,
                  [](Self& self) {
                      self.create(Kind::killing_depth, {36, -16});
                  })
        .with(on_stroke(action_prompt({36, -16}), shoot_gunman_in_woods))
        .with(after_shot(25, carry_on));
    catalog.define(Kind::killing_depth, marker());
}

constexpr Timer scare{2};

void fire_over_dog(Self& self) {
    fire(self);
    self.set_timer(scare, 4);
}

/// A shot over the head of the cabin's guard dog.
void define_warning_shot(Catalog& catalog) {
    catalog.define(Kind::dadaim6, aim_form())
        .with(arms_after())
        .with(on_stroke(action_prompt(), fire_over_dog))
        .on_timer(scare,
                  [](Self& self) {
                      World& world = self.world();
                      world.all(Kind::dog3).show(spr_dog2_scared);
                      world.play(snd_dog);
                      release_player(world);
                  })
        .with(after_shot(25, [](Self& self) {
            self.world().create(Kind::daddia_dog);
            shoulder_gun(self);
        }));
}

constexpr Timer clang{2};
constexpr Timer fall{3};

void fire_at_swordsman(Self& self) {
    World& world = self.world();
    fire(self);
    world.all(Kind::mob4sword2).show_from_start(spr_mob4sword2_past);
    for (const Kind kind : {Kind::mob4sword2, Kind::camera}) {
        for (Instance& dashing : world.all(kind)) slide(dashing, -15, 1);
    }
    // Hit, he ducks past behind the father's back, not through him, and falls there.
    for (Instance& swordsman : world.all(Kind::mob4sword2)) swordsman.depth = depths::figure;
    self.create(Kind::slice, {0, 8});
    self.set_timer(clang, 10);
    self.set_timer(fall, 60);
}

/// The swordsman dashes past, and for two seconds nobody knows which of them was hit.
void define_swordsman(Catalog& catalog) {
    catalog.define(Kind::dadaim8, aim_form(spr_dad))
        .with(raises_gun_when_armed())
        .with(on_stroke(action_prompt(), fire_at_swordsman))
        .with(at_end_of(spr_dads, shows(spr_dadaim)))
        .on_timer(clang, [](Self& self) { self.world().play(snd_sword_hit); })
        .on_timer(fall,
                  [](Self& self) {
                      World& world = self.world();
                      world.all(Kind::mob4sword2).show_from_start(spr_mob4die);
                      world.play(snd_pain2);
                      set_dad_music_stage(world, 3);
                      self.set_timer(walk_on, 80);
                  })
        .on_timer(walk_on, unlock_and_carry_on);
    // The gleam of the sword's cut.
    catalog.define(Kind::slice, flash(spr_slice));
}

void shoot_minion(Self& self) {
    World& world = self.world();
    fire_at_man(self);
    set_dad_music_stage(world, 2);
    world.all(Kind::mirrordad).set_frame(0);
    throw_back(gun_down(world, Kind::minion, spr_miniondie, {.drops = 7, .guts_right = 10})
                   .set_timer(timers::minion_land, 12));
}

void shoot_gunners_mate(Self& self) {
    fire_at_man(self);
    gun_down(self.world(), Kind::minion5, spr_minion5die, {.drops = 8, .guts_right = 8});
}

void define_minions(Catalog& catalog) {
    // The one who bursts out of a mirror or a saloon door.
    catalog.define(Kind::dadaim13, aim_form())
        .with(arms_after(40))
        .with(frames_enemy())
        .with(on_stroke(action_prompt(), shoot_minion))
        .with(after_shot(25, [](Self& self) {
            if (!self.world().exists(Kind::westdoor2)) self.world().create(Kind::daddia10);
            shoulder_gun_and_cut(self);
        }));

    // The one at the machine gun, once it has run dry.
    catalog.define(Kind::dadaim16, aim_form())
        .with(arms_after())
        .with(frames_enemy())
        .on_create(draw_gun)
        .with(on_stroke(action_prompt(), shoot_gunners_mate))
        .with(after_shot(25, [](Self& self) {
            self.world().create(Kind::act_save);
            shoulder_gun_and_cut(self);
        }));
}

void shoot_away(Self& self, Kind boards) {
    fire(self);
    self.world().destroy(boards);
    self.world().play(snd_wood);
}

constexpr Timer killer_bursts_out{2};

void shoot_last_door(Self& self) {
    shoot_away(self, Kind::board3);
    self.set_timer(killer_bursts_out, 5);
}

void define_boards(Catalog& catalog) {
    catalog.define(Kind::dadaim11, aim_form())
        .with(arms_after())
        .with(racks_gun())
        .with(on_stroke(action_prompt(), [](Self& self) { shoot_away(self, Kind::board2); }))
        .with(after_shot(25, shoulder_gun));

    // The castle's last door has the killer behind it, and he ends this form.
    catalog.define(Kind::dadaim17, aim_form())
        .with(arms_after())
        .with(racks_gun())
        .on_step([](Self& self) {
            if (!self.shows(spr_dadcarry)) self.world().view(1).follows = Kind::playerpar;
        })
        .with(on_stroke(action_prompt(), shoot_last_door))
        .with(at_end_of(spr_dads, shows(spr_dadaim)))
        .on_timer(killer_bursts_out, [](Self& self) {
            self.world().all(Kind::castledoor3).create(Kind::clownchoke, {40, 84});
        });
}

}  // namespace

void define_duels(Catalog& catalog) {
    define_gangsters(catalog);
    define_warning_shot(catalog);
    define_swordsman(catalog);
    define_minions(catalog);
    define_boards(catalog);
}

}  // namespace mossbay
