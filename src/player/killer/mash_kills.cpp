// The kills in which every press of E is one stroke, and `hp` counts the strokes left.

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

constexpr int spent = -1;

Behaviour mash_form(Sprite ready, int strokes, const Shadow& shadow = figure_shadow) {
    return player_form(ready, shadow).with(arms_after()).with(starts_with(Var::hp, strokes));
}

bool may_strike(const Self& self) { return self[Var::kill] == window_open && self[Var::hp] > 0; }

/// Shuts the window and counts the stroke. After the last one the scene is closed.
Action counted(const Action& stroke, const Action& close) {
    return [=](Self& self) {
        self[Var::kill] = window_shut;
        stroke(self);
        if (--self[Var::hp] > 0) return;
        self[Var::hp] = spent;
        close(self);
    };
}

void swing_mace(Self& self) {
    World& world = self.world();
    world.play(snd_swing);
    self.create(Kind::maceswing);
    world.destroy(Kind::flashlight);
    self.set_timer(timers::scene_form_arm, 30);
    self.show_from_start(self.shows(spr_clownmace) ? spr_clownmace2 : spr_clownmace);
    for (Instance& guard : world.all(Kind::guard_die)) {
        guard.create(3, Kind::drop);
        guard.create(Kind::guts);
        const double reach = 8 * self.facing();
        guard.create(self.flipped ? Kind::slash2 : Kind::slash1, {world.random(reach), world.random(reach)});
        if (guard.shows(spr_guarddie)) {
            guard.hold(guard.frame + 1);
        } else {
            play_all(world, {msc_jump2, snd_man_hurt});
            guard.create(Kind::flashlight2, {0, 38});
            guard.show(spr_guarddie);
            guard.hold(0);
        }
    }
    play_either(world, snd_splatter, snd_macegore);
    world.play(snd_bone1);
}

/// From the blow that fells him the guard lies at the killer's feet, and the blows are drawn chopping down
/// at him, not at the air where his head was.
constexpr int guard_felled_from = 7;

bool guard_felled(const World& world) {
    const Instance* guard = world.first(Kind::guard_die);
    return guard != nullptr && guard->shows(spr_guarddie) && guard->frame >= guard_felled_from;
}

void draw_mace_blow(const Self& self, Painter& painter) {
    Instance drawn = self;
    if (guard_felled(self.world())) {
        if (self.shows(spr_clownmace)) drawn.sprite = spr_clownmace_low;
        if (self.shows(spr_clownmace2)) drawn.sprite = spr_clownmace2_low;
    }
    draw_shadow(drawn, painter, figure_shadow);
    draw_figure(drawn, painter);
}

void lower_mace(Self& self) {
    self.show(spr_clown);
    self.world().all(Kind::guard_die).set_timer(timers::guard_die_cut, 100);
}

/// The museum's guard, who is dead at the ninth swing and ends the room himself.
void define_mace(Catalog& catalog) {
    const Action shut_once_dead = [](Self& self) {
        if (self.world().has(Kind::guard_die, Var::die, 2)) self[Var::kill] = second_window;
    };
    catalog.define(Kind::clown_mace, mash_form(spr_clownmace_ready, 10))
        .look(draw_mace_blow)
        .on_create([](Self& self) { self.world().all(Kind::pillar2).become_without_creation(Kind::pillar); })
        .on_timer(timers::scene_form_arm, shut_once_dead)
        .on_step(shut_once_dead)
        // Each swing ends in the stance from which the other begins.
        .with(stays_on(spr_clownmace, 29))
        .with(stays_on(spr_clownmace2, 29))
        .with(offers_either_way(action_prompt(), may_strike, counted(swing_mace, lower_mace)));

    // The streak of the swing that follows the picture which the killer still shows.
    catalog.define(Kind::maceswing, flash(spr_maceswing2)).on_create([](Self& self) {
        const Instance* killer = player(self.world());
        if (killer == nullptr) return;
        self.flipped = killer->flipped;
        // Brought down on the fallen guard, either blow streaks down from overhead.
        if (killer->shows(spr_clownmace) || guard_felled(self.world())) self.show(spr_maceswing);
    });

    // A pillar without its long shadow, which would darken the close-up.
    catalog.define(Kind::pillar).sprite(spr_pillar).depth(depths::scenery);
}

constexpr int cameraman_stabs = 14;

void stab_cameraman(Self& self) {
    World& world = self.world();
    play_all(world, {snd_swing, snd_man_hurt, snd_bone1});
    play_either(world, snd_splatter, snd_macegore);
    self.show_from_start(self[Var::hp] == cameraman_stabs ? spr_clowncams2 : spr_clowncams);
    for (Instance& gore : world.all(Kind::projector_gore)) gore.hold(gore.frame + 1);
    for (Instance& cameraman : world.all(Kind::cameraman2_patrol)) {
        cameraman.create(Kind::drop, {32, -16});
        if (cameraman.shows(spr_cameraman2)) {
            play_all(world, {msc_jump2, snd_man_die});
            cameraman.y += 4;
            cameraman.show_from_start(spr_cameraman_down);
        } else {
            cameraman.show_from_start(spr_cameraman_hit);
            world.all(Kind::projector).show_from_start(spr_projector3s);
        }
    }
}

constexpr Timer slip_away{1};

void finish_cameraman(Self& self) {
    World& world = self.world();
    world.destroy(Kind::camera_ui);
    self.show(spr_clown);
    world.all(Kind::cameraman2_patrol).show(spr_cameraman_dead);
    world.all(Kind::projector).show(spr_projector2);
    world.all(Kind::desk2).hold(1);
    self.set_timer(slip_away, 100);
}

/// The cameraman at the studio's projector. The killer is gone when the static clears.
void define_camera(Catalog& catalog) {
    catalog.define(Kind::clown_cam, mash_form(spr_clowncam, cameraman_stabs))
        .with(offers(action_prompt({36, -16}), may_strike, counted(stab_cameraman, finish_cameraman)))
        .with(reopens_after(spr_clowncams, spr_clowncam))
        .with(reopens_after(spr_clowncams2, spr_clowncam))
        .on_timer(slip_away, [](Self& self) {
            self.world().create(Kind::static_pause);
            self.create(Kind::reporter2_discover, {400, 4});
            self.world().all(Kind::dateblood).set_alpha(1);
            self.destroy();
        });

    // Frame 1 of the desk is bloodied; the date is written on the wall in blood.
    catalog.define(Kind::desk2).sprite(spr_desk2).depth(depths::scenery).with(starts_on_frame(0));
    catalog.define(Kind::dateblood).sprite(spr_dateblood).depth(depths::gore);
}

void stab_priest(Self& self) {
    World& world = self.world();
    const bool conscious = self[Var::hp] > 25;
    self.create(2, Kind::drop, {32, 0});
    self.show_from_start(spr_clowncross_stab);
    world.all(Kind::priest2).show_from_start(conscious ? spr_priest_stabbed : spr_priest_stabbed2);
    if (conscious) play_either(world, snd_pain1, snd_pain2);
    play_either(world, snd_stab, snd_stab3);
}

double frenzy(int stabs_left) {
    if (stabs_left < 10) return 4;
    if (stabs_left < 20) return 3;
    if (stabs_left < 30) return 2;
    return stabs_left < 40 ? 1.5 : 1;
}

constexpr Timer release_dog{1};

void finish_priest(Self& self) {
    self.show(spr_clown);
    self.world().play(snd_behead);
    self.set_timer(release_dog, 80);
}

/// The priest, stabbed ever faster with his crucifix. It is the dog that ends the form.
void define_crucifix(Catalog& catalog) {
    catalog.define(Kind::clown_cross, mash_form(spr_clowncross2, 50))
        .with(offers(action_prompt(), may_strike, counted(stab_priest, finish_priest)))
        .with(reopens_after(spr_clowncross_stab, spr_clowncross2))
        .on_step([](Self& self) {
            self.frame_speed = frenzy(self[Var::hp]);
            if (self[Var::hp] == spent) self.world().all(Kind::priest2).show(spr_priest_dead);
        })
        .on_timer(release_dog, [](Self& self) {
            World& world = self.world();
            world.destroy(Kind::crucifix_ui);
            for (Instance& bodies : world.all(Kind::skinned2)) bodies.depth = 4;
            world.all(Kind::dog_spawn).create(Kind::dog_run).destroy();
        });
}

void stand_off(Self& self) {
    self.show(spr_clown_cuff);
    self.world().all(Kind::swat_cuff).show(spr_swat_cuff);
}

void begin_struggle(Self& self) {
    self.world().stop(snd_man_hurt);
    self[Var::kill] = second_window;
    self.show(spr_clown_cuffs);
    self.world().all(Kind::swat_cuff).show(spr_swat_cuffs);
}

/// The SWAT man, throttled with the handcuffs. A pause slackens the chain but loses no progress.
void define_cuffs(Catalog& catalog) {
    static constexpr Timer slacken{1};
    catalog.define(Kind::clown_cuff, mash_form(spr_clown_cuff, 100, unmirrored_shadow))
        .on_timer(timers::scene_form_arm, stand_off)
        .with(on_stroke(action_prompt(), begin_struggle))
        // The press that starts the struggle also counts as its first.
        .with(offers(
            action_prompt({-36, 16}), [](const Self& self) { return self[Var::kill] == second_window; },
            [](Self& self) {
                self.set_timer(slacken, 50);
                self[Var::hp] -= 2;
            }))
        .on_timer(slacken,
                  [](Self& self) {
                      self[Var::kill] = window_shut;
                      stand_off(self);
                      self.set_timer(timers::scene_form_arm, 20);
                  })
        .on_step([](Self& self) {
            if (self[Var::hp] >= 0) return;
            World& world = self.world();
            world.destroy({Kind::cuffs_ui, Kind::killview});
            world.play(snd_bone1);
            self.become(Kind::clown);
            world.all(Kind::swat_cuff).show_from_start(spr_swat_die);
        });
}

}  // namespace

void define_mash_kills(Catalog& catalog) {
    define_mace(catalog);
    define_camera(catalog);
    define_crucifix(catalog);
    define_cuffs(catalog);
}

}  // namespace mossbay
