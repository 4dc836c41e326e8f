// Patches of dark and light, and the three places where stepping forward turns the lights on.

#include "common/common.hpp"
#include "effects/effects.hpp"

namespace mossbay {
namespace {

Behaviour light_trigger(const Action& switch_on) {
    return marker().on_touch(Kind::playerpar, [=](Self& self, Instance& /*player*/) { switch_on(self); });
}

/// The priest's cellar: a click, and the killer sees what is kept down here.
void define_cellar_light(Catalog& catalog) {
    static constexpr Timer speak{0};
    static constexpr Timer whimper{1};
    catalog.define(Kind::darkness2).sprite(spr_darkness2).depth(depths::haze);
    catalog
        .define(Kind::lights_on, light_trigger([](Self& self) {
                    if (self[Var::trigger] != 0) return;
                    self[Var::trigger] = 1;
                    World& world = self.world();
                    lock_player(world);
                    world.play(snd_gun_empty);
                    world.play(msc_jump2);
                    world.destroy(Kind::darkness2);
                    self.set_timer(whimper, 10);
                    self.set_timer(speak, 30);
                }))
        .on_timer(whimper, [](Self& self) { self.world().play(snd_muffled); })
        .on_timer(speak, [](Self& self) {
            release_player(self.world());
            self.world().create(Kind::killerdia2);
            self.destroy();
        });
}

void light_the_warehouse(Self& self) {
    World& world = self.world();
    world.all(Kind::lamp_line).hold(1);
    world.play(snd_power);
    world.play(msc_clue);
    self.destroy();
}

void light_the_mascot_stage(Self& self) {
    World& world = self.world();
    lock_player(world);
    world.all(Kind::clown_npc4).set_timer(timers::clown_npc4_speak, 50);
    world.play(snd_power);
    world.play(msc_jumpscare);
    world.all(Kind::spotlight1).hold(1);
    world.all(Kind::spotlight2).hold(1);
    world.all(Kind::reporter_cross).show(spr_reporter_cross);
    world.all(Kind::filterdark).become_without_creation(Kind::filterinside);
    self.destroy();
}

}  // namespace

void define_room_lights(Catalog& catalog) {
    define_cellar_light(catalog);
    catalog.define(Kind::lights_on2, light_trigger(light_the_warehouse));
    catalog.define(Kind::lights_on3, light_trigger(light_the_mascot_stage));

    // Once the killer has cut the power: darkness over the whole room, but for the father's pool of light.
    catalog.define(Kind::frontspot).depth(depths::haze).on_draw([](const Self& /*self*/, Painter& painter) {
        painter.sprite(spr_frontspot, {0, 0});
    });
    // A spotlight's cone, which a scene turns on.
    catalog.define(Kind::frontlight, starts_unseen()).sprite(spr_frontlight).depth(depths::haze);
}

}  // namespace mossbay
