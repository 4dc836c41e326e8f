// The priest's house: the dozing priest upstairs, and what he keeps in his cellar.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

// Both priests fire through this test. Var::射击 is 0 until shoot_killer sets it to 1, so each
// priest can shoot only once. The floor test matters in a house with a cellar, where a killer on
// another level may still be within 120.
bool in_pistol_range(const Self& self) {
    return self[Var::射击] == 0 && near_player(self, 120) && shares_floor(self, killer_rise);
}

// The shared end of both shootings. The flag is set at once, because the callers run on every step
// and would otherwise fire again on the next one. The caller picks the flash and muzzle offset for
// the side he fires to, and the player is stopped before being turned into clowndie.
void shoot_killer(Self& self, Sprite shooting, Kind flash, Point muzzle) {
    World& world = self.world();
    self[Var::射击] = 1;
    self.hspeed = 0;
    self.show(shooting);
    self.create(flash, muzzle);
    play_all(world, {snd_pistol, snd_stumble});
    stop_player(world);
    change_player(world, Kind::clowndie);
}

void play_if_overheard(Self& self, Sound sound) {
    if (near_player(self, 300) && shares_floor(self, killer_rise)) self.world().play(sound);
}

/// In his armchair, facing left, with the revolver on the table beside him.
void define_dozing_priest(Catalog& catalog) {
    // The three timers pass the turn round in a ring. He stirs at tick 30, wakes at 65, nods off
    // at 155 and stirs again at 235, so after the first 30 ticks a round takes 35 + 90 + 80 = 205,
    // of which he is awake for 90. The wake sound comes 35 ticks ahead of his eyes opening and is
    // the player's warning.
    static constexpr Timer stir{0};
    static constexpr Timer wake{1};
    static constexpr Timer nod_off{2};
    catalog.define(Kind::priest, figure(spr_priest_sleep))
        .with(checkpoint_at_room_start())
        .with(after(stir, 30,
                    [](Self& self) {
                        if (self[Var::射击] != 0) return;
                        self.set_timer(wake, 35);
                        play_if_overheard(self, snd_wake);
                    }))
        .on_timer(wake,
                  [](Self& self) {
                      // Returning without setting the next timer breaks the ring once he has
                      // fired. Without this guard in all three handlers, a timer already running
                      // would replace his shooting picture.
                      if (self[Var::射击] != 0) return;
                      self.show(spr_priest);
                      self.set_timer(nod_off, 90);
                  })
        .on_timer(nod_off,
                  [](Self& self) {
                      if (self[Var::射击] != 0) return;
                      self.show(spr_priest_sleep);
                      self.set_timer(stir, 80);
                      play_if_overheard(self, snd_snore);
                  })
        .on_step([](Self& self) {
            // The sprite decides whether he is awake. While he stirs he still shows the sleeping
            // one, so the killer has those 35 ticks to get out of range.
            if (!self.shows(spr_priest) || !in_pistol_range(self)) return;
            self.world().destroy(Kind::magnum_priest);
            // He twists round in his chair for a killer who has got behind him.
            self.flipped = player_is_right(self);
            // The armchair picture faces left, so the muzzle offset is the reverse of facing(). A
            // killer on the right flips him, facing() is -1 and the flash appears at +32; one on
            // the left leaves him unflipped and it appears at -32.
            shoot_killer(self, spr_priest_shoot, self.flipped ? Kind::swatflare : Kind::flarethug,
                         {-32 * self.facing(), 0});
        })
        .on_draw([](const Self& self, Painter& painter) {
            if (!self.shows(spr_priest_sleep)) return;
            painter.sprite(spr_sleep_mark, self.position() + Point{-4, -36}, painter.clock());
        });

    catalog.define(Kind::magnum_priest, plain(spr_magnum, depths::pickup));
}

/// Ungagged, the captive screams, and that brings the priest down.
void define_captive(Catalog& catalog) {
    static constexpr Timer scream{0};
    static constexpr Timer priest_arrives{1};
    catalog
        .define(Kind::victim, figure(spr_victim, prop_shadow))
        // The bound man shrinks back from whoever comes up to him.
        .with(makes_way_for({Kind::playerpar}, 30, 16))
        .with(starts_with(Var::使用, 1))
        .with(offers(
            standard_prompt("解除封口"),
            [](const Self& self) {
                return self[Var::使用] == 1 && holds(self.world(), Kind::crucifix_ui) && touches_player(self);
            },
            [](Self& self) {
                self[Var::使用] = 0;
                // Both timers start together and use separate slots, so the scream comes at 10 and
                // the priest at 70. He then waits 30 more before walking, which gives the player
                // about 100 ticks from the ungagging.
                self.set_timer(scream, 10);
                self.set_timer(priest_arrives, 70);
                self.show(spr_victim2);
                self.world().destroy(Kind::stairs2_down);
            }))
        .on_timer(scream,
                  [](Self& self) {
                      self.world().all(Kind::skinned).become_without_creation(Kind::skinned2);
                      self.world().play(snd_scream);
                  })
        .on_timer(priest_arrives, [](Self& self) {
            World& world = self.world();
            // The priest is created where the marker stands, so the marker can only be destroyed
            // afterwards. Removing it leaves nothing for a second priest to come from.
            world.all(Kind::priest_spawn).create(Kind::priest2).destroy();
            set_music_stage(world, 3);
            world.play(snd_stairs);
        });

    // The flayed bodies hang still until the scream; after it they writhe.
    catalog.define(Kind::skinned, plain(spr_skinned, depths::prop)).on_create([](Self& self) {
        // An even chance, drawn once for each body as it is created, decides which way it hangs.
        self.flipped = self.world().one_in(2);
    });
    catalog.define(Kind::skinned2, plain(spr_skinned2, depths::prop));
    catalog.define(Kind::priest_spawn, marker());
    catalog.define(Kind::dog_spawn, marker());
}

void define_cellar_priest(Catalog& catalog) {
    static constexpr Timer walk_in{0};
    catalog.define(Kind::priest2, figure(spr_priest2))
        .solid()
        .with(after(walk_in, 30,
                    [](Self& self) {
                        // He may have been set upon at the foot of the stairs.
                        if (!self.shows(spr_priest2)) return;
                        self.show(spr_priest_walk);
                        self.hspeed = 3;
                    }))
        .with(footsteps(spr_priest_walk, snd_footstep2))
        .on_touch(Kind::turner,
                  [](Self& self, Instance& mark) {
                      // The standing picture and zero speed set here are what the kill prompt asks
                      // for, so he cannot be attacked in mid-walk. The captive gets his gagged
                      // picture back but not his prompt, as his Var::使用 stays 0. The mark is
                      // destroyed so that it cannot reset the priest's sprite during the killing.
                      self.show(spr_priest2);
                      self.hspeed = 0;
                      self.world().all(Kind::victim).show(spr_victim);
                      self.world().play(snd_muffled);
                      mark.destroy();
                  })
        .on_step([](Self& self) {
            if (self.shows(spr_priest_dead) || player_hidden(self.world())) return;
            // He fires only to his right, the way he walks in. A killer on his left is never shot,
            // and that is the side from which the prompt lets him strike.
            if (in_pistol_range(self) && player_is_right(self)) {
                shoot_killer(self, spr_priest_shoot2, Kind::swatflare, {32, 0});
            }
        })
        .with(offers(
            kill_prompt(),
            [](const Self& self) {
                // This also holds during the 30 ticks before he sets off, when he is standing
                // still in the same picture. That is why the walk_in handler checks his sprite
                // first.
                return approached_from_left(self, Kind::clown) && same(self.hspeed, 0) &&
                       self.shows(spr_priest2);
            },
            [](Self& self) {
                set_music_stage(self.world(), 4);
                start_close_up(self.world(), Kind::clown_cross);
                bring_player(self, -30);
            }))
        .with(at_end_of(spr_priest_stabbed,
                        [](Self& self) {
                            // The close-up may already be gone, so the pointer is tested before
                            // its Var::hp is read, and a missing killer counts as late. The limit
                            // is strict: 26 gives spr_priest_stab, while 25 gives
                            // spr_priest_stab2.
                            const Instance* killer = self.world().first(Kind::clown_cross);
                            const bool early = killer != nullptr && (*killer)[Var::hp] > 25;
                            self.show(early ? spr_priest_stab : spr_priest_stab2);
                        }))
        .with(at_end_of(spr_priest_stabbed2, [](Self& self) { self.show(spr_priest_stab2); }))
        .with(stays_on(spr_priest_dead, 13));
}

}  // namespace

void define_church_cast(Catalog& catalog) {
    define_dozing_priest(catalog);
    define_captive(catalog);
    define_cellar_priest(catalog);
}

}  // namespace mossbay
