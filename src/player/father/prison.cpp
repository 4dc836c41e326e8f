// The father in prison, without his gun.

#include <algorithm>

#include "player/player.hpp"
#include "player/scene_form.hpp"
#include "player/walker.hpp"

namespace mossbay {
namespace {

/// He sits in his cell until the guard has been and the gates open.
void define_cell(Catalog& catalog) {
    static constexpr Timer monologue{1};
    catalog.define(Kind::dadsit4, player_form(spr_dadsit4, unmirrored_shadow))
        .on_create(creates(Kind::fade_in))
        .with(checkpoint_at_room_start())
        .with(after(monologue, 200, creates(Kind::daddia3)))
        .on_timer(timers::dadsit4_call_guard,
                  [](Self& self) {
                      self.create(Kind::guard2, {280, 0});
                  })
        .on_timer(timers::dadsit4_open_gate, [](Self& self) {
            play_all(self.world(), {snd_gates, snd_buzzer});
            self.world().all(Kind::bargate).set_hspeed(1).set_timer(timers::bargate_stop, 50);
        });
}

bool has_shield(const Self& self) { return self.world().exactly_one(Kind::shield_item); }

/// Standing or walking in the line of the riflemen while they fire.
bool under_fire(const Self& self) {
    if (!self.shows(spr_dadjail) && !self.shows(spr_dadjailw)) return false;
    return std::ranges::any_of(self.world().instances(Kind::swat1), [&](const Instance* rifleman) {
        return rifleman->shows(spr_swats) && self.x > rifleman->x - 24;
    });
}

/// His standing or walking picture as it is drawn: bent double under fire, or with the knife in his hand
/// for as long as the HUD shows it.
Sprite as_he_goes(const Self& self) {
    const bool walking = self.shows(spr_dadjailw);
    if (!walking && !self.shows(spr_dadjail)) return self.sprite;
    if (under_fire(self)) return walking ? spr_dadjailw_ducked : spr_dadjail_ducked;
    if (self.world().exists(Kind::knife_ui)) return walking ? spr_dadjailw_knife : spr_dadjail_knife;
    return self.sprite;
}

/// The shield is a thing of its own only in the yard where he takes it. Out of the yard he still holds it
/// out before him, where it was, for as long as the HUD shows it.
void draw_father_in_prison(const Self& self, Painter& painter) {
    const World& world = self.world();
    Instance posed = self;
    posed.sprite = as_he_goes(self);
    shadowed(figure_shadow)(posed, painter);
    if (!world.exists(Kind::shield_ui) || world.exists(Kind::shield_item)) return;
    const Point held_out = drawn_place(self) + Point{shield_reach * self.facing(), 0};
    painter.sprite(spr_shield_item, held_out + wall_shadow.offset, 0,
                   {.flipped = self.flipped, .alpha = 0.4, .tint = colours::black});
    painter.sprite(spr_shield_item, held_out, 0, {.flipped = self.flipped});
}

/// With the riot shield he keeps facing right, and walks backwards to the left.
void define_walk(Catalog& catalog) {
    const auto backwards = [](const Self& self, Sprite pose) {
        return pose == spr_dadjailw && self[Var::viewdir] == facing_left && has_shield(self) ? spr_dadjailw2
                                                                                             : pose;
    };
    catalog
        .define(Kind::dadjail, walker({.standing = spr_dadjail, .walking = spr_dadjailw, .dress = backwards}))
        .look(draw_father_in_prison)
        .on_step([](Self& self) {
            if (has_shield(self)) self.flipped = false;
        })
        .with(footsteps(spr_dadjailw, snd_footstep1))
        .with(footsteps(spr_dadjailw2, snd_footstep1))
        .on_room_start([](Self& self) { self.world().all(Kind::prisoner7).set_hspeed(5); })
        .with(checkpoint_at_room_start());
}

/// Ends the brace, and the knife fight.
constexpr Timer walk_on{1};

void smack(Self& self) {
    World& world = self.world();
    set_dad_music_stage(world, 3);
    world.create(Kind::knife_ui);
    world.create(Kind::riff);
    self.show_from_start(spr_dadsmack);
    play_all(world, {snd_knife_ui, snd_punch, snd_man_die});
    self.set_timer(walk_on, 50);
    for (Instance& attacker : world.all(Kind::prisoner6)) {
        step_into_place(attacker, self.x + 42);
        attacker.move(45, 5);
        attacker.gravity = 0.6;
        attacker.become(Kind::prisoner6fall);
    }
}

/// A prisoner runs at him with a knife, and can be struck only in the last stretch.
void define_brace(Catalog& catalog) {
    catalog.define(Kind::dadbrace, player_form(spr_dadbrace, unmirrored_shadow))
        .with(starts_with(Var::kill, window_shut))
        .on_step([](Self& self) {
            if (self.within(40, Kind::prisoner6)) self[Var::kill] = window_open;
        })
        .with(on_stroke(action_prompt(), smack))
        .on_timer(walk_on, becomes(Kind::dadjail));
}

constexpr Timer offer_throw{0};

void stab(Self& self) {
    World& world = self.world();
    world.stop(snd_charge2);
    world.create(Kind::riff);
    self.create(3, Kind::drop, {32, 0});
    self.show_from_start(spr_dadstab);
    play_all(world, {snd_stab, snd_big_die});
    self.set_timer(offer_throw, 22);
    for (Instance& attacker : world.all(Kind::prisoner9)) step_into_place(attacker, self.x + 50);
    world.all(Kind::prisoner9).create(Kind::slash1, {32, 8}).set_hspeed(0).show_from_start(spr_prisoner9die);
    world.all(Kind::prisoner10).set_timer(timers::prisoner10_charge, 20);
}

void throw_knife(Self& self) {
    World& world = self.world();
    world.destroy(Kind::knife_ui);
    world.stop(snd_angry);
    world.create(Kind::riff);
    self.show_from_start(spr_dadthrow);
    play_all(world, {snd_stab, snd_throw, snd_man_die});
    self.set_timer(walk_on, 50);
    // The blood comes from where the knife goes in, his chest.
    world.all(Kind::prisoner10)
        .create(4, Kind::drop, {12, -14})
        .create(Kind::slash2, {-32, 0})
        .set_hspeed(0)
        .show_from_start(spr_prisoner10die);
}

/// He stabs the man in front, and throws the knife at the one behind.
void define_knife_fight(Catalog& catalog) {
    catalog.define(Kind::dadknife, player_form(spr_dadknife, unmirrored_shadow))
        .with(starts_with(Var::kill, window_shut))
        .on_step([](Self& self) {
            if (self.within(50, Kind::prisoner9) && self.world().shows(Kind::prisoner9, spr_prisoner9run))
                self[Var::kill] = window_open;
        })
        .with(on_stroke(action_prompt(), stab))
        .on_timer(offer_throw, [](Self& self) { self[Var::kill] = second_window; })
        .with(on_stroke(action_prompt({36, -16}), throw_knife, second_window))
        .on_timer(walk_on, becomes(Kind::dadjail));
}

void leave_hiding(Self& self) {
    World& world = self.world();
    world.destroy(Kind::hide_cell);
    world.play(snd_footstep1);
    world.all(Kind::basichud).set(Var::hide, 0);
    self.become(Kind::dadjail);
}

void define_riot(Catalog& catalog) {
    // In an open cell, while the SWAT line goes by.
    static constexpr Timer come_out{0};
    catalog.define(Kind::dadhide, player_form(spr_dadhide)).with(after(come_out, 160, leave_hiding));

    // He knocks a riot guard out and takes his shield.
    catalog.define(Kind::dadknock, player_form(spr_dadknock))
        .with(plays_from_start())
        .on_animation_end([](Self& self) {
            self.create(Kind::shield_item);
            self.world().create(Kind::shield_ui);
            self.become(Kind::dadjail);
        });
}

/// He may save one prisoner from another, with the edge of the shield.
void define_shield_choice(Catalog& catalog) {
    static constexpr Timer be_thanked{1};
    const Action bash = [](Self& self) {
        World& world = self.world();
        world.create(Kind::riff);
        set_dad_music_stage(world, 4);
        self.show_from_start(spr_dadshields);
        for (Instance& bully : world.all(Kind::prisoner13)) {
            constexpr Point head{0, -16};
            bully.show_from_start(spr_prisoner13die);
            slide(bully, 5, 0.3);
            bully.create(Kind::splatter, head);
            bully.create(4, Kind::drop, head);
            bully.create(Kind::slash2, head);
        }
        world.all(Kind::prisoner14).show(spr_prisoner14out);
        play_all(world, {snd_big_die, snd_macegore});
    };
    const Action lower_shield = [](Self& self) {
        self.world().destroy(Kind::killview);
        self.world().play(snd_swap);
        self.become(Kind::dadjail);
    };
    catalog.define(Kind::dadshield, player_form(spr_dadshield, unmirrored_shadow))
        .with(arms_after(40))
        .on_create([](Self& self) { self.world().play(snd_swap); })
        .with(kill_or_spare(-64, bash, lower_shield))
        .with(at_end_of(spr_dadshields,
                        [](Self& self) {
                            self.show(spr_dadshield);
                            self.set_timer(be_thanked, 25);
                        }))
        .on_timer(be_thanked, creates(Kind::prisoner14dia2))
        .on_timer(be_thanked, lower_shield);
}

}  // namespace

void define_prison(Catalog& catalog) {
    define_cell(catalog);
    define_walk(catalog);
    define_brace(catalog);
    define_knife_fight(catalog);
    define_riot(catalog);
    define_shield_choice(catalog);
}

}  // namespace mossbay
