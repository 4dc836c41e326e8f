// The shotgun, the crossbow, the revolver, the riot shield and the detective's pistol, as items.

#include <string>

#include <algorithm>

#include "common/common.hpp"
#include "common/videotape.hpp"
#include "flow/character_switch.hpp"
#include "flow/flow.hpp"
#include "flow/items/items.hpp"

namespace mossbay {
namespace {

/// The second slot's icon, with the rounds left written on it.
Behaviour ammunition_counter(Sprite sprite, int rounds, const Condition& shown, Point place,
                             TextStyle style) {
    return item_icon(sprite, 1, shown)
        .survives()
        .with(starts_with(Var::shells, rounds))
        .on_draw([=](const Self& self, Painter& painter) {
            if (icon_shown(self, shown))
                painter.text(std::to_string(self[Var::shells]), in_view(self, place), style);
        });
}

bool shotgun_shown(const Self& self) {
    const World& world = self.world();
    return !world.exists(Kind::cop) ||
           (world.exactly_one(Kind::switcher) && world.has(Kind::switcher, Var::character, playing_father));
}

void define_shotgun(Catalog& catalog) {
    static constexpr int full = 6;
    catalog.define(Kind::shotgun_ui, item_icon(spr_shotgun_ui, 0, shotgun_shown))
        .survives()
        .on_create(creates(Kind::shells_ui));
    catalog.define(Kind::shells_ui, ammunition_counter(spr_shells_ui, full, shotgun_shown, {82, 27},
                                                       {.colour = colours::red}));

    catalog.define(Kind::ammo, lying(spr_ammo))
        .with(offers(raised_prompt("弹药"), touches_player, [](Self& self) {
            self.world().play(snd_rack);
            self.world().all(Kind::shells_ui).set(Var::shells, full);
            self.destroy();
        }));
}

bool crossbow_shown(const Self& self) {
    const World& world = self.world();
    return !world.exists(Kind::crosshair2) &&
           (!world.exists(Kind::switcher) || world.has(Kind::switcher, Var::character, playing_detective));
}

void raise_crossbow(World& world) {
    world.play(snd_swap);
    stop_player(world);
    Instance& detective = *world.first(Kind::cop);
    detective.become(Kind::copaim);
    world.create(Kind::killview);
    detective.create(Kind::crosshair2, {detective[Var::viewdir] == facing_right ? 64.0 : -64.0, -8});
}

/// Not before it is fully raised, and not once a bolt is on its way.
bool may_lower_crossbow(const World& world) {
    return world.exactly_one(Kind::copaim) && world.has(Kind::crosshair2, Var::射击, 1) &&
           world.has(Kind::copaim, Var::准备, 1);
}

void lower_crossbow(World& world) {
    world.play(snd_swap);
    world.all(Kind::copaim).become_without_creation(Kind::cop);
    world.destroy({Kind::killview, Kind::crosshair2});
}

void define_crossbow(Catalog& catalog) {
    static constexpr Timer toggle_aim{0};
    catalog.define(Kind::bow_ui, item_icon(spr_bow_ui, 0, crossbow_shown))
        .survives()
        .on_create(creates(Kind::bolts_ui))
        .on_press(Key::q,
                  [](Self& self) {
                      if (!in_dialogue(self.world())) self.set_timer(toggle_aim, 1);
                  })
        .on_timer(toggle_aim, [](Self& self) {
            World& world = self.world();
            if (world.exactly_one(Kind::cop)) {
                raise_crossbow(world);
            } else if (may_lower_crossbow(world)) {
                lower_crossbow(world);
            }
        });
    catalog.define(Kind::bolts_ui, ammunition_counter(spr_bolts_ui, 10, crossbow_shown, {84, 27},
                                                      {.colour = {39, 156, 252}, .centred = true}));
}

/// Found before the circus, knocked away in the showdown, and taken up again.
void define_pistol(Catalog& catalog) {
    static constexpr Prompt prompt = raised_prompt("手枪");
    catalog.define(Kind::handgun, lying(spr_handgun)).with(offers(prompt, touches_player, [](Self& self) {
        World& world = self.world();
        world.play(snd_gun_click);
        world.create(Kind::gundia);
        world.all(Kind::playerpar).become_without_creation(Kind::copgun);
        self.destroy();
    }));

    catalog.define(Kind::handgun_air, prop(spr_handgun, wall_shadow))
        .depth(depths::pickup)
        .with(starts_on_frame(plain_frame))
        .on_create([](Self& self) {
            self.move(45, 6);
            self.gravity = 0.3;
            self[Var::bounce] = 1;
        })
        .on_touch(Kind::ground_block2, [](Self& self, Instance& ground) {
            self.world().play(snd_drop);
            if (self[Var::bounce] == 1) {
                self[Var::bounce] = 0;
                self.bounce_off(ground);
                self.gravity = 0.9;
                return;
            }
            self.friction = 0.2;
            self.vspeed = self.gravity = 0;
            self.y += 1;
            self.become(Kind::handgun2);
        });

    catalog.define(Kind::handgun2, lying(spr_handgun)).with(offers(prompt, touches_player, [](Self& self) {
        World& world = self.world();
        world.play(snd_gun_click);
        change_player(world, Kind::copgun2);
        if (const Instance* mark = world.first(Kind::copsp)) {
            for (Instance& form : world.all(Kind::playerpar)) {
                step_into_place(form, mark->x);
                // He aims from where he knelt, a little ahead of where he picked the pistol up.
                starts_off_by(form, 15);
                form.y = mark->y;
            }
        }
        self.destroy();
    }));
}

/// The riot shield goes where the father holds it.
void hold_shield_out(Self& self) {
    const Instance* form = player(self.world());
    if (form == nullptr) return;
    // The bash drives it up and out, top edge first, and he draws it back as he straightens.
    const double thrust = form->shows(spr_dadshields) ? std::clamp((20 - form->frame) / 12, 0.0, 1.0) : 0;
    // In the stand-off with the brute it is held in close, clear of his back, and driven out from there.
    constexpr double in_close = 6;
    const bool standing_off = form->shows(spr_dadshield) || form->shows(spr_dadshields);
    double reach = standing_off ? shield_reach - in_close : shield_reach;
    // Come up against the brute's back, which bars his way, he draws it in against his own chest, so that it
    // stays between them.
    constexpr double clear_of_his_back = 23;
    for (const Instance* brute : self.world().instances(Kind::prisoner13)) {
        if (brute->solid && brute->x > form->x)
            reach = std::min(reach, brute->x - form->x - clear_of_his_back);
    }
    self.jump_to(form->position() + Point{reach + (10 * thrust), -14 * thrust});
    self[Var::glide] = (*form)[Var::glide];  // It is held out in front of him as he steps.
    self.angle = -24 * thrust;
}

}  // namespace

void define_weapons(Catalog& catalog) {
    define_shotgun(catalog);
    define_crossbow(catalog);
    define_pistol(catalog);

    // The revolver on the roulette table; `hp` counts its chambers. Whoever takes it up hides it.
    catalog.define(Kind::magnum, prop(spr_magnum, wall_shadow))
        .depth(depths::particle)
        .with(starts_with(Var::hp, 6));

    // Held out in front of him from the moment he takes it up.
    catalog.define(Kind::shield_item, prop(spr_shield_item, wall_shadow))
        .depth(depths::player - 1)
        .on_create(hold_shield_out)
        .on_end_step(hold_shield_out)
        .on_timer(timers::shield_item_deflect, [](Self& self) {
            self.create(2, Kind::rico);
            self.world().play(snd_rico);
        });
}

}  // namespace mossbay
