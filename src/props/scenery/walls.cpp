#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

/// Through the infrared goggles masonry is a cold blue.
void draw_masonry(const Self& self, Painter& painter) {
    const Colour tint = self.world().exists(Kind::filter_ir) ? Colour{0, 24, 242} : colours::white;
    painter.sprite(self.sprite, self.position(), self.frame,
                   {.flipped = self.flipped, .alpha = self.alpha, .tint = tint});
}

/// Casts a shadow only to the sides where it has no neighbour.
void draw_block(const Self& self, Painter& painter) {
    if (!self.world().exists(Kind::crosshair)) {
        for (const Point side : {Point{0, 8}, Point{-8, 0}, Point{8, 0}}) {
            if (self.is_free(side)) draw_shadow(self, painter, {.offset = {side.x, 8}});
        }
    }
    draw_masonry(self, painter);
}

}  // namespace

void define_walls(Catalog& catalog) {
    catalog.define(Kind::block2, plain(spr_block2, depths::scenery)).solid().look(draw_block);
    catalog.define(Kind::sidedoor, plain(spr_sidedoor, depths::scenery))
        .look([](const Self& self, Painter& painter) {
            draw_shadow(self, painter, floor_shadow);
            draw_masonry(self, painter);
        });

    // Giant toy bricks in five colours. The shadow is a thing of its own, so that it lies behind them all.
    catalog.define(Kind::blockcolor, plain(spr_blockcolor, depths::scenery))
        .on_create([](Self& self) {
            self.create(Kind::shadowblock, {-8, 4});
        })
        .with(starts_on_random_frame(5));
    catalog.define(Kind::blockwindow, plain(spr_blockwindow, depths::scenery))
        .with(starts_on_random_frame(5));
    catalog.define(Kind::shadowblock, plain(spr_shadowblock, depths::scenery + 1)).on_create([](Self& self) {
        self.alpha = 0.4;
    });

    // The room behind a door with its lights out, until the father breaks in. The room gives it its picture.
    catalog.define(Kind::darkness, Behaviour().depth(depths::in_front));
}

}  // namespace mossbay
