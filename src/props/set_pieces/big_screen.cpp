#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {

/// The killer speaks to the father from a wall-sized television.
void define_big_screen(Catalog& catalog) {
    static constexpr Timer first_scene{0};

    // Frame 0 is off, 1 the broadcast's opening, 2 the killer.
    catalog.define(Kind::bigtv, doorway(spr_bigtv, {.offset = {0, -8}})).with(starts_on_frame(0));
    catalog.define(Kind::bigtvlight, plain(spr_bigtvlight, depths::haze));

    catalog.define(Kind::tvtrigger, marker()).on_touch(Kind::playerpar, [](Self& self, Instance&) {
        World& world = self.world();
        lock_player(world);
        world.all(Kind::bigtv).create(Kind::bigtvlight).hold(1);
        play_all(world, {msc_jumpscare, snd_power});
        world.all(Kind::tvclown).set_timer(first_scene, 30);
        self.destroy();
    });

    // Where the face is on the screen: the scenes' camera looks at it.
    catalog.define(Kind::tvclown, marker())
        .on_timer(first_scene, creates(Kind::daddia12))
        .on_timer(timers::tvclown_second_scene, creates(Kind::killerdia11));
}

}  // namespace mossbay
