// The cabinet in the arcade hall: a little slasher stabs whoever walks up to him. Its screen is 256 by 144.

#include <string>

#include "common/common.hpp"
#include "common/videotape.hpp"
#include "minigames/attract.hpp"
#include "minigames/minigames.hpp"

namespace mossbay {
namespace {

// Enemies walk at this height too, and head for this x when there is no hero.
constexpr Point hero_start{128, 96};
// send_enemy runs on the machine, the other two on the hero.
constexpr Timer send_enemy{2};
constexpr Timer recover{0};
constexpr Timer flicker{1};

/// Yellow over a red copy, which lies so many pixels up and to the right.
void draw_lettering(Painter& painter, std::string_view text, Point at, Font font, double relief) {
    // Red first, so that the yellow covers it and leaves just the edge showing.
    painter.text(text, at, {.font = font, .colour = colours::red, .centred = true});
    painter.text(text, at + Point{-relief, relief},
                 {.font = font, .colour = colours::yellow, .centred = true});
}

// Later calls cover earlier ones: the lines lie on the glass, the bezel over both, and the lives
// and score on top.
void draw_screen(const Self& self, Painter& painter) {
    const World& world = self.world();
    painter.fill(spr_arcade_glass);
    draw_scanlines(self, painter);
    painter.sprite(spr_killview, in_view(self));
    painter.sprite(spr_arcade_bezel, in_view(self));
    const double pitch = world.assets().sprite(spr_arcade_life).width;
    // One picture for each life left, set side by side from x = 8 at the width of the picture; at
    // zero lives none is drawn.
    for (int life = 0; life < world.lives; ++life)
        painter.sprite(spr_arcade_life, in_view(self, {8 + pitch * life, 8}));
    draw_lettering(painter, std::to_string(world.score), in_view(self, {128, 8}), Font::text, 1);
}

void define_machine(Catalog& catalog) {
    catalog.define(Kind::hud_arcade, worn_tape())
        .depth(depths::hud)
        .with(loops_in_room(snd_arc_music))
        .on_create([](Self& self) {
            // Set here rather than at the press of E, so the screen already shows three lives and
            // no score while it waits for a coin.
            self.world().lives = 3;
            self.world().score = 0;
        })
        .on_timer(send_enemy,
                  [](Self& self) {
                      World& world = self.world();
                      // The timer sets itself again, so enemies keep coming once arcade_start has
                      // set it for the first time. Nothing here stops it when the hero falls.
                      self.set_timer(send_enemy, world.last_flip({60, 80, 40}));
                      // Either side is equally likely. Both points lie 16 pixels outside the
                      // screen's width of 256, so an enemy walks into view.
                      world.create(Kind::enemy, {world.one_in(2) ? -16.0 : 272.0, hero_start.y});
                  })
        .on_step([](Self& self) {
            World& world = self.world();
            // The act's music has come along into this room, and must not play over the cabinet's.
            for (const Sound track : {msc_stage1, msc_stage2, msc_stage3, msc_stage4}) world.stop(track);
            // The hero is halted before he changes kind. From then on he is no arcade_player, and
            // enemies no longer hurt him.
            if (world.lives == 0) world.all(Kind::playerpar).set_hspeed(0).become(Kind::arcade_playerd);
        })
        .on_press(Key::escape, [](Self& self) { self.world().go_to(rm_chapter2hall); })
        .on_draw(draw_screen);

    catalog
        .define(Kind::arcade_start, blinking_text([](const Self& self, Painter& painter) {
                    draw_lettering(painter, "投币！#按 E", in_view(self, {128, 48}), Font::large, 2);
                }))
        .on_press(Key::e, [](Self& self) {
            World& world = self.world();
            // The first enemy comes 60 steps after the coin.
            world.all(Kind::hud_arcade).set_timer(send_enemy, 60);
            world.play(snd_arc_start);
            world.create(Kind::arcade_player, hero_start);
            self.destroy();
        });

    catalog
        .define(Kind::game_over, blinking_text([](const Self& self, Painter& painter) {
                    draw_lettering(painter, "游戏结束！#按R重开#按ESC退出", in_view(self, {128, 48}),
                                   Font::text, 1);
                }))
        .on_press(Key::r, [](Self& self) { self.world().restart_room(); });

    // The swimming pool of the game's summer camp.
    catalog.define(Kind::arcade_pool, prop(spr_arcade_pool, {.offset = {-2, 2}, .mirrors = false}));
}

// The picture shown doubles as the hero's state, so a change of sprite here is also a change of
// what he may do.
bool stabbing(const Self& self) { return self.shows(spr_arcade_playera); }

// A step for each step the key is held. A stab roots him to the spot, and at an obstacle he stands
// without turning, since viewdir is set only once the way is free. The sign of the stride has to
// agree with the direction.
Action walks(double stride, int viewdir) {
    return [=](Self& self) {
        if (stabbing(self)) return;
        if (!self.is_free({stride, 0})) {
            self.show(spr_arcade_player);
            return;
        }
        self[Var::viewdir] = viewdir;
        self.x += stride;
        self.show(spr_arcade_playerw);
    };
}

void stand(Self& self) {
    // Letting go of a key must not cut a stab short: it is the end of that animation that brings
    // him back to standing.
    if (!stabbing(self)) self.show(spr_arcade_player);
}

void define_hero(Catalog& catalog) {
    catalog.define(Kind::arcade_player, player_form(spr_arcade_player))
        .on_step([](Self& self) { self.flipped = self[Var::viewdir] != facing_right; })
        .on_hold(Key::right, walks(4, facing_right))
        .on_hold(Key::left, walks(-4, facing_left))
        .on_release(Key::right, stand)
        .on_release(Key::left, stand)
        .on_press(Key::e,
                  [](Self& self) {
                      // One swing at a time; a press during a stab is lost.
                      if (stabbing(self)) return;
                      self.world().play(snd_arc_attack);
                      self.create(Kind::arcade_stab);
                      self.show_from_start(spr_arcade_playera);
                  })
        .with(at_end_of(spr_arcade_playera, [](Self& self) { self.show_from_start(spr_arcade_player); }))
        .on_timer(flicker,
                  [](Self& self) {
                      // Turns alpha from 1 to 0 and back every three steps while the hero is hurt,
                      // and stops by not setting the timer again. The last flicker can fall due on
                      // the same step as recover, at 60. In either order he ends up visible:
                      // recover sets alpha to 1, and a flicker after it returns at once.
                      if (self[Var::hit] != 1) return;
                      self.alpha = 1 - self.alpha;
                      self.set_timer(flicker, 3);
                  })
        .on_timer(recover,
                  [](Self& self) {
                      self.alpha = 1;
                      self[Var::hit] = 0;
                  })
        .look([](const Self& self, Painter& painter) {
            // No shadow while he is hurt, or it would stay on the ground in the steps when he is
            // unseen.
            if (self[Var::hit] == 0) draw_shadow(self, painter, prop_shadow);
            painter.draw(self);
        });

    // The swish of the knife, whose box reaches out in front of the hero.
    catalog.define(Kind::arcade_stab)
        .sprite(spr_arcade_stab)
        .depth(depths::particle)
        .on_create([](Self& self) { self.flipped = !player_faces(self.world(), facing_right); })
        .on_end_step([](Self& self) {
            // Moved at the end of the step, after the hero's walking, so the knife keeps up with
            // him. With no hero it stays where it is until its animation ends.
            if (const Instance* hero = player(self.world())) self.jump_to(hero->position());
        })
        .on_animation_end(vanish);

    static constexpr Timer give_up{0};
    catalog.define(Kind::arcade_playerd, figure(spr_arcade_playerd, prop_shadow))
        .on_create([](Self& self) { self.world().play(snd_arc_lose); })
        .with(after(give_up, 60, [](Self& self) {
            // Hidden, not destroyed, as the game-over text appears.
            self.alpha = 0;
            self.world().create(Kind::game_over);
        }));
}

// A hit costs one life and leaves the hero unhurt by others for 60 steps, as long as `hit` is 1.
// Taking lives one at a time also means that the machine's test for exactly 0 is met.
void hurt_hero(Instance& hero) {
    if (hero[Var::hit] != 0) return;
    hero.world().play(snd_arc_hurt);
    --hero.world().lives;
    hero[Var::hit] = 1;
    hero.set_timer(recover, 60);
    hero.set_timer(flicker, 3);
}

void define_enemies(Catalog& catalog) {
    static constexpr Timer clear_away{0};
    // Stops the enemy and changes its picture, which is what tells both touch handlers to ignore
    // it. The body lies for 30 steps before it vanishes.
    static constexpr auto fall = [](Self& self) {
        self.create(Kind::arcade_gore, {self.world().random(8), self.world().random(8)});
        self.hspeed = 0;
        self.show(spr_enemy_die);
        self.set_timer(clear_away, 30);
    };
    catalog.define(Kind::enemy, figure(spr_enemy, prop_shadow))
        .with(faces_its_motion())
        .on_create([](Self& self) {
            // With the hero dead they still come, and walk right across.
            const Instance* hero = player(self.world());
            // Chosen once, on arrival: from -16 towards a hero at 128 the speed is 3, from 272 it
            // is -3. An enemy does not turn if the hero slips past.
            self.hspeed = (hero != nullptr ? hero->x : hero_start.x) > self.x ? 3 : -3;
        })
        .on_touch(Kind::arcade_stab,
                  [](Self& self, Instance& stab) {
                      // A fallen enemy can neither score again nor use up another stab.
                      if (!self.shows(spr_enemy)) return;
                      self.world().play(snd_arc_hit);
                      self.world().score += 10;
                      // The swish is spent on this hit, though the hero still finishes his swing.
                      stab.destroy();
                      fall(self);
                  })
        .on_touch(Kind::arcade_player,
                  [](Self& self, Instance& hero) {
                      if (!self.shows(spr_enemy)) return;
                      // The enemy falls on reaching the hero even if he is still recovering, and
                      // such a fall earns no points.
                      fall(self);
                      hurt_hero(hero);
                  })
        .on_timer(clear_away, vanish)
        .on_leave_room(vanish);

    catalog.define(Kind::arcade_gore, starts_on_random_frame(3)).sprite(spr_arcade_gore).depth(depths::gore);
}

}  // namespace

void define_arcade_cabinet(Catalog& catalog) {
    define_machine(catalog);
    define_hero(catalog);
    define_enemies(catalog);
}

}  // namespace mossbay
