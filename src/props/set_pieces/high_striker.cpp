#include "common/videotape.hpp"
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {

/// The arcade's strength tester, whose puck the killer sends up with his last blow.
void define_high_striker(Catalog& catalog) {
    catalog.define(Kind::strongman_bell, plain(spr_strongman_bell, depths::door));
    catalog.define(Kind::puck, prop(spr_puck))
        .on_touch(Kind::strongman_bell,
                  [](Self& self, Instance& bell) {
                      if (!bell.shows(spr_strongman_bell) || same(self.vspeed, 0)) return;
                      World& world = self.world();
                      world.create(Kind::highscore, in_view(self, {256, 32}));
                      world.destroy(Kind::stage_music);
                      bell.show(spr_strongman_ring);
                      self.vspeed = 1;
                      play_all(world, {msc_highscore, snd_ring});
                  })
        .on_touch(Kind::victim1,
                  [](Self& self, Instance&) {
                      // Only on the way down, or he would hold it back as it is struck.
                      if (above(self.vspeed, 0)) self.vspeed = 0;
                  })
        .on_leave_room(vanish);
}

}  // namespace mossbay
