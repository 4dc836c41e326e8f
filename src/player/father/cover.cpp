// The father's two fights from behind a fairground cart.

#include "player/father/shotgun.hpp"
#include "player/player.hpp"

namespace mossbay {
namespace {

void crouch_behind(Self& self, Kind cart, Point offset) {
    self[Var::viewdir] = facing_right;
    self.flipped = false;
    const Instance* found = self.world().first(cart);
    if (found == nullptr) return;
    step_into_place(self, found->x + offset.x);
    self.y = found->y + offset.y;
}

bool may_push(const Self& self) { return self[Var::walk] == 1 && !in_dialogue(self.world()); }

/// He pushes the hot-dog cart up to the machine gun, which ends the form when it runs dry.
void define_hot_dog_cart(Catalog& catalog) {
    static constexpr double pace = 0.6;
    catalog.define(Kind::dadcover, player_form(spr_dadcover))
        .with(starts_with(Var::walk, 1))
        .on_create([](Self& self) {
            crouch_behind(self, Kind::hotdogs, {0, 56});
        })
        .on_hold(Key::right,
                 [](Self& self) {
                     if (!may_push(self)) return;
                     const bool free = self.is_free({1, 0});
                     self.show(free ? spr_dadcoverw : spr_dadcover);
                     if (!free) return;
                     self.x += pace;
                     for (Instance& cart : self.world().all(Kind::hotdogs)) cart.x += pace;
                 })
        .on_release(Key::right,
                    [](Self& self) {
                        if (may_push(self)) self.show(spr_dadcover);
                    })
        .on_step([](Self& self) {
            if (in_dialogue(self.world())) self.show(spr_dadcover);
        });
}

void shoot_gunman(Self& self) {
    World& world = self.world();
    self.depth = depths::player;
    fire_crouched(self);
    world.play(snd_splatter);
    throw_back(gun_down(world, Kind::minion6, spr_minion6die, {.splatters = 0, .drops = 6, .guts_right = 9})
                   .set(Var::die, 1)
                   .set_timer(timers::minion6_land, 12));
}

/// Behind the ice-cream cart. The gunman opens the window for as long as he reloads.
void define_ice_cream_cart(Catalog& catalog) {
    catalog.define(Kind::dadcover2, player_form(spr_dadduck, unmirrored_shadow))
        .with(starts_with(Var::kill, window_shut))
        .on_create([](Self& self) {
            self.create(Kind::camera, {32, 0});
            self.world().create(Kind::killview);
            crouch_behind(self, Kind::icecreams, {-8, 56});
            // Behind the cart, until the gunman's reload lets him rise in front of it.
            self.depth = depths::figure;
        })
        .with(on_stroke(action_prompt({-32, -16}), shoot_gunman))
        .with(recovers_from_crouch(spr_dadduck))
        .on_timer(walk_on, shoulder_gun);
}

}  // namespace

void define_cover(Catalog& catalog) {
    define_hot_dog_cart(catalog);
    define_ice_cream_cart(catalog);
}

}  // namespace mossbay
