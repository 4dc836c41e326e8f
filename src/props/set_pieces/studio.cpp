#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {

/// The television studio, where a jingle lures the cameraman to the projection screen.
void define_studio(Catalog& catalog) {
    catalog.define(Kind::soundboard, prop(spr_soundboard, wall_shadow))
        .with(device(standard_prompt("吸引注意力"), both(holding(Kind::camera_ui), is(Var::按, 0)),
                     [](Self& self) {
                         World& world = self.world();
                         world.all(Kind::cameraman2_patrol).set_hspeed(-3).show(spr_cameraman2w);
                         world.all(Kind::projector).show(spr_projector2);
                         world.all(Kind::live).hold(1);
                         world.play(msc_jingle);
                         self[Var::按] = 1;
                         self.hold(spent_frame);
                         world.destroy(Kind::turner);
                     }));

    // The on-air sign; frame 1 is lit.
    catalog.define(Kind::live, plain(spr_live, depths::door)).with(starts_still());

    // The screen shows what the camera sees: dark, then live (2), each blow (3s) and the lull after it (3).
    catalog.define(Kind::projector, doorway(spr_projector))
        .on_create([](Self& self) { self.create(Kind::projector_gore); })
        .on_draw([](const Self& self, Painter& painter) {
            if (self.shows(spr_projector2)) painter.sprite(spr_screen_light, self.position(), self.frame);
        })
        .with(at_end_of(spr_projector3s, [](Self& self) { self.show(spr_projector3); }));

    // Blood on the lens: none on frame 0, and a frame more with every blow.
    catalog.define(Kind::projector_gore, plain(spr_projector_gore, depths::door - 1)).with(starts_still());
}

}  // namespace mossbay
