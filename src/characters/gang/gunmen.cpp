// Divir's gunmen. Each notices the father once, and then his timers race the father's shot.

#include <algorithm>
#include <array>

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

constexpr Timer raise_gun{0};
constexpr Timer open_fire{1};
constexpr Timer cease_fire{2};

struct Gunman {
    double range;
    double side;  ///< Where the father is: -1 to his left, 1 to his right.
    Kind aim_form;
    Sprite noticing;
    Sprite aiming;
    Sprite firing;
    Kind first_flash;
    Kind later_flash;
};

void notice_father(Self& self, const Gunman& gunman) {
    World& world = self.world();
    self[Var::idle] = 0;
    self.create(Kind::alert_short, overhead);
    self.show_from_start(gunman.noticing);
    self.set_timer(raise_gun, 30);
    world.all(Kind::playerpar).create(Kind::camera, {-32 * gunman.side, 0});
    if (gunman.side > 0) turn_player(world, facing_left);
    start_close_up(world, gunman.aim_form);
}

void fire_round(Self& self, double side, Kind flash) {
    self.create(Kind::husk, {38 * side, -6});
    self.create(flash, {48 * side, -8});
    self.world().play(snd_smg);
}

Behaviour duels(const Gunman& gunman) {
    return starts_with(Var::idle, 1)
        .on_step([=](Self& self) {
            if (self[Var::idle] == 1 && near_player(self, gunman.range)) notice_father(self, gunman);
        })
        .on_timer(raise_gun,
                  [=](Self& self) {
                      if (self.shows(spr_mob1die)) return;
                      self.show(gunman.aiming);
                      self.world().play(snd_swap);
                      self.set_timer(open_fire, 30);
                  })
        .on_timer(open_fire,
                  [=](Self& self) {
                      if (self.shows(spr_mob1die)) return;
                      self.show(gunman.firing);
                      fire_round(self, gunman.side, gunman.first_flash);
                      self.set_timer(cease_fire, 30);
                      kill_father(self.world());
                      self.world().destroy(Kind::killview);
                  })
        .with(
            at_end_of(gunman.firing, [=](Self& self) { fire_round(self, gunman.side, gunman.later_flash); }))
        .on_timer(cease_fire, [=](Self& self) { self.show(gunman.aiming); })
        .with(stays_on(spr_mob1die, 40));
}

/// The three gunmen in the woods are three men (see `outfit_pictures`). The lookout waits by the cars;
/// the two in the corn are the man in the brown suit and the young one, in the order that the room lists
/// them.
constexpr std::array walkers_in_the_corn{Outfit::usual, Outfit::young_gunman};

}  // namespace

void define_gunmen(Catalog& catalog) {
    // At the club's bar; all his pictures face left.
    catalog.define(Kind::mob1, figure(spr_mob1, unmirrored_shadow))
        .with(duels({
            .range = 40,
            .side = -1,
            .aim_form = Kind::dadaim4,
            .noticing = spr_mob1look,
            .aiming = spr_mob1gun,
            .firing = spr_mob1guns,
            .first_flash = Kind::flarethug,
            .later_flash = Kind::flarethug,
        }));

    // In the woods, facing right.
    catalog.define(Kind::mob4_2, figure(spr_mob4))
        .with(checkpoint_at_room_start())
        .on_timer(open_fire,
                  [](Self& self) {
                      if (!self.shows(spr_mob1die)) self.world().destroy(Kind::killing_depth);
                  })
        .with(duels({
            .range = 70,
            .side = 1,
            .aim_form = Kind::dadaim7,
            .noticing = spr_mob4look,
            .aiming = spr_mob4gun,
            .firing = spr_mob4guns,
            .first_flash = Kind::swatflare,
            .later_flash = Kind::flare,
        }));

    // Another wandering in the corn, until the father runs into him.
    catalog.define(Kind::mob4_corn, figure(spr_mob4, optional_shadow))
        .on_create([](Self& self) {
            self.set_timer(patrol_set_off, restless_spell(self.world()));
            std::size_t listed_before = 0;
            for (const Instance& walker : self.world().all(Kind::mob4_corn))
                if (walker.serial < self.serial) ++listed_before;
            clothe(self, walkers_in_the_corn.at(std::min(listed_before, walkers_in_the_corn.size() - 1)));
        })
        .with(patrols({
            .standing = spr_mob4,
            .tread = {.sprite = spr_mob4w, .sound = snd_footstep_grass, .earshot = 200},
            .speed = 2,
            .walk = restless_spell,
            .stand = restless_spell,
        }))
        .on_step([](Self& self) {
            if (!near_player(self, 50)) return;
            turn_player(self.world(), facing_left);
            clothe(self.create(Kind::mob4_2), outfit_of(self));
            self.destroy();
        });
}

}  // namespace mossbay
