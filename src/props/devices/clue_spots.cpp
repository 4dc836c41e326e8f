#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {

void define_clue_spots(Catalog& catalog) {
    catalog.define(Kind::struggle, clue_spot(spr_struggle, Kind::struggledia));
    catalog.define(Kind::knifeblock, clue_spot(spr_knifeblock, Kind::knifedia));
    catalog.define(Kind::magnum_int, clue_spot(spr_magnum, Kind::pistoldia, false));

    // Frame 1 is the hammer under the UV lamp.
    catalog.define(Kind::hammerblood, clue_spot(spr_hammerblood, Kind::hammer_dia))
        .with(starts_still())
        .on_step([](Self& self) { self.hold(self.world().exists(Kind::pocketlight) ? 1 : 0); });

    // The place before the clue board in the trailer.
    catalog.define(Kind::investigation, marker()).with(usable(clue_prompt, [](Self& self) {
        self.world().play(msc_clue);
        self.world().create(Kind::investigation_dia);
        self.destroy();
    }));
}

}  // namespace mossbay
