#include "common/looks.hpp"

#include "common/motion.hpp"
#include "common/outfits.hpp"
#include "names/kinds.hpp"
#include "runtime/painter.hpp"
#include "runtime/world.hpp"

namespace mossbay {

void draw_shadow(const Self& self, Painter& painter, const Shadow& shadow) {
    if (shadow.optional && self.world().exists(Kind::noshadow)) return;
    painter.sprite(worn_picture(self), drawn_place(self) + shadow.offset, self.frame,
                   {.flipped = shadow.mirrors && self.flipped,
                    .angle = shadow.turns ? self.angle : 0,
                    .alpha = 0.4 * self.alpha,
                    .tint = colours::black});
}

Drawing shadowed(const Shadow& shadow) {
    return [shadow](const Self& self, Painter& painter) {
        draw_shadow(self, painter, shadow);
        draw_figure(self, painter);
    };
}

void draw_figure(const Self& self, Painter& painter) {
    painter.sprite(worn_picture(self), drawn_place(self), self.frame,
                   {.flipped = self.flipped, .angle = self.angle, .alpha = self.alpha});
}

void unshadowed(const Self& self, Painter& painter) { draw_figure(self, painter); }

void fills_screen(const Self& self, Painter& painter) { painter.fill(self.sprite, self.frame, self.alpha); }

}  // namespace mossbay
