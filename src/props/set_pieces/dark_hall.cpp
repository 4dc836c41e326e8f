#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {

/// The father walks in on the killer, who puts the lights out.
void define_dark_hall(Catalog& catalog) {
    catalog.define(Kind::dadtrigger, marker()).on_touch(Kind::playerpar, [](Self& self, Instance&) {
        World& world = self.world();
        set_music_stage(world, 2);
        world.all(Kind::dadw2).set_hspeed(3).set_timer(timers::dadw2_return_view, 70).show(spr_dadw);
        lock_player(world);
        world.view(0).follows = Kind::dadw2;
        self.destroy();
    });

    // Corners that hide the killer only in the dark.
    catalog.define(Kind::hidesp, marker());
    catalog.define(Kind::hide_spot, marker()).parent(Kind::hidepar);

    // Lit on frame 0. The father's last shot brings it down.
    catalog.define(Kind::chandelier, plain(spr_chandelier, depths::in_front)).with(starts_on_frame(0));

    catalog.define(Kind::switch4, prop(spr_switch, wall_shadow))
        .with(device(standard_prompt("关闭"), is(Var::使用, 1), [](Self& self) {
            World& world = self.world();
            world.all(Kind::hidesp).become(Kind::hide_spot);
            world.create(Kind::frontspot);
            world.all(Kind::chandelier).hold(1);
            set_music_stage(world, 3);
            spend(self);
            world.play(snd_power);
            world.all(Kind::frontlight).set_alpha(1);
            world.all(Kind::dadw2).become(Kind::dadpatrol2);
            world.create(Kind::act_save);
            world.destroy(Kind::red2);
        }));
}

}  // namespace mossbay
