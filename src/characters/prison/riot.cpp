// The riot: the SWAT teams, and the prisoners who get in their way.

#include <algorithm>
#include <cmath>

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

/// One round for each loop of the firing picture, to the side that he faces. The flash is drawn at the
/// rifleman's own depth, so that a man who stands nearer, in front of his barrel, hides it.
Behaviour fires_rifle() {
    return at_frame(spr_swats, 0, [](Self& self) {
        self.create(self.flipped ? Kind::flarethug : Kind::swatflare, {46 * self.facing(), -6}).depth =
            self.depth;
        self.create(Kind::husk, {32 * self.facing(), -8});
        self.world().play(snd_m16);
    });
}

/// Drawn running left.
Behaviour escaping_prisoner(Sprite running) {
    return figure(running, unmirrored_shadow).with(heard(running_tread(Sprite::none, snd_footstep2, 150)));
}

/// The men who rush the riflemen; the room says which is which.
struct Rusher {
    Sprite running;
    Sprite dying;
};
constexpr Rusher rushers[] = {{spr_prisoner11, spr_prisoner11die},
                              {spr_rusher_fat, spr_rusher_fat_die},
                              {spr_rusher_masked, spr_rusher_masked_die}};

/// How far a man slides on from where he is, friction slowing him, to the side that he moves.
double slide_left(const Instance& man) {
    double slid = 0;
    for (double speed = std::abs(man.hspeed); speed > 0;
         speed = above(speed, man.friction) ? speed - man.friction : 0)
        slid += speed;
    return man.hspeed < 0 ? -slid : slid;
}

/// Where a man who is shot down comes to lie, as he is drawn.
double drawn_rest(const Instance& man) { return man.x + slide_left(man) + man[Var::aside]; }

/// One who is shot down is drawn lying clear of those who fell before him, as near as he can be to where he
/// slides to.
void falls_clear_of_the_fallen(Self& self) {
    static constexpr double body_length = 56;
    std::vector<double> fallen;
    for (const Instance* other : std::as_const(self).world().instances(Kind::prisoner11)) {
        if (other != &self && std::ranges::find(rushers, other->sprite, &Rusher::dying) != std::end(rushers))
            fallen.push_back(drawn_rest(*other));
    }
    const double rest = self.x + slide_left(self);
    const auto clear = [&](double aside) {
        return std::ranges::all_of(
            fallen, [&](double body) { return std::abs(rest + aside - body) > body_length - 1; });
    };
    std::vector<double> asides{0};
    for (const double body : fallen) {
        for (const double side : {-body_length, body_length}) asides.push_back(body + side - rest);
    }
    std::ranges::sort(asides, {}, [](double aside) { return std::abs(aside); });
    stand_aside(self, *std::ranges::find_if(asides, clear));
}

/// The riflemen who mow down a rush of prisoners.
void define_firing_line(Catalog& catalog) {
    static constexpr Timer open_fire{0};
    static constexpr Timer cease_fire{1};
    static constexpr Timer run_the_gauntlet{0};
    catalog
        .define(Kind::swat1, figure(spr_swat, unmirrored_shadow))
        // The father runs the gauntlet behind their barrels, not into them.
        .depth(depths::player - 1)
        .on_step([](Self& self) {
            if (self[Var::射击] != 0 || !near_player(self, 150)) return;
            World& world = self.world();
            world.all(Kind::swat1).set(Var::射击, 1).set_timer(open_fire, 15);
            world.all(Kind::prisoner11).set_hspeed(-5);
            world.play(snd_angry);
        })
        .on_timer(open_fire,
                  [](Self& self) {
                      self.show(spr_swats);
                      self.set_timer(cease_fire, 70);
                      self.world().all(Kind::prisoner11).set_timer(run_the_gauntlet, 15);
                  })
        .with(fires_rifle())
        .on_timer(cease_fire, [](Self& self) { self.show(spr_swat); });

    auto& rusher = catalog.define(Kind::prisoner11, escaping_prisoner(spr_prisoner11));
    rusher.on_timer(run_the_gauntlet, [](Self& self) {
        const auto* look = std::ranges::find(rushers, self.sprite, &Rusher::running);
        const bool running = look != std::end(rushers);
        if (running) self.set_timer(run_the_gauntlet, 1);
        if (!self.world().one_in(8)) return;
        self.world().play(snd_man_hurt);
        self.create(Kind::slash1);
        self.create(4, Kind::drop);
        // A second round may find him as he falls, and does not start the fall again.
        self.friction = 0.3;
        if (running) {
            self.show_from_start(look->dying);
            falls_clear_of_the_fallen(self);
        }
    });
    for (const Rusher& look : rushers) rusher.with(stays_on(look.dying, 13));

    catalog.define(Kind::prisoner11_run, escaping_prisoner(spr_prisoner11_run))
        .with(starts_moving(-5))
        .on_leave_room([](Self& self) {
            self.world().play(snd_gunfire);
            self.destroy();
        });
}

/// The line that sweeps the corridor while the father hides in a cell.
void define_sweep(Catalog& catalog) {
    static constexpr Timer cease_fire{1};
    catalog.define(Kind::swat2, figure(spr_swatwalk))
        .on_create(fall_out_of_step)
        .with(starts_facing_left())
        .with(heard({.sprite = spr_swatwalk, .sound = snd_footstep2, .earshot = 150}))
        .on_step([](Self& self) {
            if (!self.shows(spr_swatwalk) || !player_is_left(self) || !near_player(self, 240)) return;
            World& world = self.world();
            world.all(Kind::hide_cell).set(Var::sit, 1);
            world.destroy(Kind::stairs_up);
            world.all(Kind::swat2).set_hspeed(-3);
        })
        .on_step([](Self& self) {
            World& world = self.world();
            if (self[Var::射击] != 0 || !player_is_left(self) || !near_player(self, 70)) return;
            if (player_hidden(world)) return;
            for (Instance& officer : world.all(Kind::swat2)) {
                officer[Var::射击] = 1;
                officer.hspeed = 0;
                // Left between two frames by his slow walk, he would never reach the one that fires.
                officer.frame = std::floor(officer.frame);
                officer.show(spr_swats);
                officer.set_timer(cease_fire, 50);
            }
            stop_player(world);
            kill_father(world, Kind::dadjaildie);
        })
        .with(fires_rifle())
        .on_timer(cease_fire, [](Self& self) {
            self.show(spr_swat);
            fall_out_of_step(self);
        });
}

void tackle(Self& self, Kind form) {
    World& world = self.world();
    self.solid = false;
    world.play(snd_swap);
    world.all(Kind::dadjail).set_frame(0).set_hspeed(0).become(form);
}

/// The yard, which the father crosses behind a stolen riot shield.
void define_yard_swat(Catalog& catalog) {
    // He has the shield, and his back to the father.
    catalog.define(Kind::swat3, figure(spr_swat3, unmirrored_shadow))
        .solid()
        .with(offers(
            standard_prompt("击倒"),
            [](const Self& self) {
                return self.shows(spr_swat3) && approached_from_left(self, Kind::dadjail);
            },
            [](Self& self) {
                set_dad_music_stage(self.world(), 3);
                self.world().play(snd_punch);
                tackle(self, Kind::dadknock);
                bring_player(self, -30);
                self.show_from_start(spr_swat_out);
            }))
        .with(stays_on(spr_swat_out, 29));

    catalog.define(Kind::swat4, figure(spr_swat))
        .with(starts_facing_left())
        .on_step([](Self& self) { self.show(near_player(self, 190) ? spr_swats : spr_swat); })
        .with(fires_rifle())
        .with(at_frame(spr_swats, 0, [](Self& self) {
            self.world().all(Kind::shield_item).set_timer(timers::shield_item_deflect, 2);
        }));

    catalog.define(Kind::swat_shield, figure(spr_swat_shield, unmirrored_shadow)).on_create(fall_out_of_step);
}

void define_yard_prisoners(Catalog& catalog) {
    // Stabbing a fallen guard over and over, until a stray round finds him.
    static constexpr Timer get_shot{0};
    catalog.define(Kind::prisoner8, figure(spr_prisoner8, unmirrored_shadow))
        .with(at_frame(spr_prisoner8, 2,
                       [](Self& self) {
                           if (!shares_floor(self) || !near_player(self, 250)) return;
                           self.world().play(snd_stab2);
                           self.create(2, Kind::drop_noblood, {16, 16});
                       }))
        .on_step([](Self& self) {
            if (self[Var::射击] != 0 || !self.world().exactly_one(Kind::shield_item)) return;
            if (!near_player(self, 70)) return;
            self[Var::射击] = 1;
            self.world().play(snd_m16);
            self.set_timer(get_shot, 10);
        })
        .on_timer(get_shot,
                  [](Self& self) {
                      self.world().play(snd_splatter);
                      self.create(4, Kind::drop_noblood);
                      self.show_from_start(spr_prisoner8shot);
                  })
        .with(stays_on(spr_prisoner8shot, 20));

    // A brute, and to his right the frail old man whom he has cornered.
    catalog.define(Kind::prisoner13, figure(spr_prisoner13, unmirrored_shadow))
        .solid()
        .with(starts_with(Var::help, 1))
        .with(offers(
            standard_prompt("帮助"),
            [](const Self& self) {
                return self[Var::help] == 1 && approached_from_left(self, Kind::dadjail);
            },
            [](Self& self) {
                self.world().create(Kind::killview);
                self[Var::help] = 0;
                tackle(self, Kind::dadshield);
                bring_player(self, -36);
            }))
        .with(stays_on(spr_prisoner13die, 20));
    catalog.define(Kind::prisoner14, figure(spr_prisoner14, unmirrored_shadow))
        .with(opens_within(100, Kind::prisoner14dia));
}

}  // namespace

void define_riot_cast(Catalog& catalog) {
    define_firing_line(catalog);
    define_sweep(catalog);
    define_yard_swat(catalog);
    define_yard_prisoners(catalog);
}

}  // namespace mossbay
