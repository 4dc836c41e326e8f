// Scenery that slides past at its own pace, behind the room or in front of it.

#include <vector>

#include "common/common.hpp"
#include "effects/effects.hpp"

namespace mossbay {
namespace {

/// A picture as high as the screen, which repeats side by side.
struct Plane {
    Sprite sprite;
    double factor;    ///< How much of the view's movement it shares: near 1 is far away, below 0 is close by.
    double lift = 0;  ///< It starts so far above the view, and is that much higher.
};

/// The farthest plane comes first.
Behaviour planes(int depth, const std::vector<Plane>& stack) {
    return Behaviour().depth(depth).on_draw([=](const Self& self, Painter& painter) {
        const View& view = self.world().view(0);
        for (const Plane& plane : stack)
            painter.tiled(plane.sprite, {view.x * plane.factor, view.y - plane.lift});
    });
}

Behaviour behind(const std::vector<Plane>& stack) { return planes(depths::parallax_behind, stack); }

Behaviour in_front(Sprite sprite) { return planes(depths::parallax_in_front, {{sprite, -0.4}}); }

}  // namespace

void define_parallax(Catalog& catalog) {
    catalog.define(Kind::fronttrees, in_front(spr_fronttrees));
    catalog.define(Kind::fronttrees2, in_front(spr_fronttrees2));
    catalog.define(Kind::frontharbour, in_front(spr_frontharbour));
    catalog.define(Kind::frontcity, in_front(spr_frontcity));

    catalog.define(Kind::backwoods, behind({{spr_backwoods_far, 0.7}, {spr_backwoods_middle, 0.4}}));
    catalog.define(Kind::backwoods2, behind({{spr_backwoods2, 0.4}}));
    catalog.define(
        Kind::backwoods3,
        behind({{spr_backwoods_far, 0.7}, {spr_backwoods_middle, 0.4}, {spr_backwoods_near, 0.2}}));
    catalog.define(Kind::backharbour, behind({{spr_backharbour_far, 0.7}, {spr_backharbour_near, 0.4}}));
    catalog.define(Kind::backcity, behind({{spr_backcity_far, 0.8, 32}, {spr_backcity_near, 0.7, 32}}));
}

}  // namespace mossbay
