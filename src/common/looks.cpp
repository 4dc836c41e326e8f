#include "common/looks.hpp"

#include <algorithm>
#include <utility>

#include "common/motion.hpp"
#include "names/kinds.hpp"
#include "runtime/painter.hpp"
#include "runtime/world.hpp"

namespace mossbay {

namespace {

void draw_shadow_of(const Self& self, Painter& painter, const Shadow& shadow, Sprite picture) {
    if (shadow.optional && self.world().exists(Kind::noshadow)) return;
    painter.sprite(picture, drawn_place(self) + shadow.offset, self.frame,
                   {.flipped = shadow.mirrors && self.flipped,
                    .angle = shadow.turns ? self.angle : 0,
                    .alpha = 0.4 * self.alpha,
                    .tint = colours::black});
}

}  // namespace

void draw_shadow(const Self& self, Painter& painter, const Shadow& shadow) {
    draw_shadow_of(self, painter, shadow, self.sprite);
}

Drawing shadowed(const Shadow& shadow) {
    return [shadow](const Self& self, Painter& painter) {
        draw_shadow(self, painter, shadow);
        draw_figure(self, painter);
    };
}

Drawing shadowed_in(const Shadow& shadow, Dress dress) {
    return [shadow, dress = std::move(dress)](const Self& self, Painter& painter) {
        const Sprite picture = dress(self);
        draw_shadow_of(self, painter, shadow, picture);
        painter.sprite(picture, drawn_place(self), self.frame,
                       {.flipped = self.flipped, .angle = self.angle, .alpha = self.alpha});
    };
}

void draw_figure(const Self& self, Painter& painter) { painter.draw(self, drawn_place(self)); }

void unshadowed(const Self& self, Painter& painter) { draw_figure(self, painter); }

void fills_screen(const Self& self, Painter& painter) { painter.fill(self.sprite, self.frame, self.alpha); }

const KnifeMinionLook& knife_minion_look(const World& world, Kind kind) {
    const auto* const here = std::ranges::find_if(knife_minion_looks, [&](const KnifeMinionLook& look) {
        return look.kind == kind && look.room == world.room();
    });
    if (here != knife_minion_looks.end()) return *here;
    return *std::ranges::find(knife_minion_looks, kind, &KnifeMinionLook::kind);
}

}  // namespace mossbay
