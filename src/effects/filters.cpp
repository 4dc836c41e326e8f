// The translucent tints that give each room its mood.

#include "common/common.hpp"
#include "effects/effects.hpp"

namespace mossbay {
namespace {

Behaviour filter(Sprite tint) { return Behaviour().sprite(tint).depth(depths::filter).look(fills_screen); }

/// A crime scene turns violet while the UV lamp is on.
Behaviour crime_scene_filter(Sprite tint) {
    return filter(tint).look([](const Self& self, Painter& painter) {
        painter.fill(self.world().exists(Kind::pocketlight) ? spr_filter_uv : self.sprite, self.frame,
                     self.alpha);
    });
}

/// The player carries a pool of light through the dark. The dark goes on past the edges of its picture, in
/// copies without the pool, so that it still fills a view that has been taken away from the player.
Behaviour dark_filter(Sprite tint) {
    static constexpr int pool = 0, unbroken = 1;
    return filter(tint).on_draw([](const Self& self, Painter& painter) {
        if (const Instance* form = player(self.world()))
            painter.tiled_around(spr_light_circle, form->position(), pool, unbroken);
    });
}

}  // namespace

void define_filters(Catalog& catalog) {
    catalog.define(Kind::filterarcade, filter(spr_filterarcade));
    catalog.define(Kind::filter_orange, filter(spr_filter_orange));
    catalog.define(Kind::filterinside, filter(spr_filterinside));
    catalog.define(Kind::filterinside2, filter(spr_filterinside2));
    catalog.define(Kind::filterviolet, filter(spr_filterviolet));
    catalog.define(Kind::filterred, filter(spr_filterred));
    catalog.define(Kind::filterclub, filter(spr_filterclub));
    catalog.define(Kind::filterredclub, filter(spr_filterredclub));
    catalog.define(Kind::filtergloomy, filter(spr_filtergloomy));
    catalog.define(Kind::filtersewer, filter(spr_filtersewer));
    catalog.define(Kind::filterblue, filter(spr_filterblue));
    catalog.define(Kind::filtersnow, filter(spr_filtersnow));
    catalog.define(Kind::filtersunset, crime_scene_filter(spr_filtersunset));
    catalog.define(Kind::filternight, crime_scene_filter(spr_filternight));
    catalog.define(Kind::filterdark, dark_filter(spr_filterdark));
    catalog.define(Kind::filterdark2, dark_filter(spr_filterinside));

    // The view through the goggles, which lasts until the killer has found both men in the smoke.
    catalog.define(Kind::filter_ir, filter(spr_filter_ir))
        .depth(depths::infrared_filter)
        .on_step([](Self& self) {
            World& world = self.world();
            if (world.exists(Kind::swat_ir)) return;
            world.destroy({Kind::cknife_ui, Kind::goggles_ui});
            world.go_to(rm_chapter14cell2);
        });
}

}  // namespace mossbay
