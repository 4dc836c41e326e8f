#include "common/looks.hpp"

#include <algorithm>

#include "names/kinds.hpp"
#include "runtime/painter.hpp"
#include "runtime/world.hpp"

namespace mossbay {

void draw_shadow(const Self& self, Painter& painter, const Shadow& shadow) {
    if (shadow.optional && self.world().exists(Kind::noshadow)) return;
    painter.sprite(self.sprite, self.position() + shadow.offset, self.frame,
                   {.flipped = shadow.mirrors && self.flipped,
                    .angle = shadow.turns ? self.angle : 0,
                    .alpha = 0.4 * self.alpha,
                    .tint = colours::black});
}

Drawing shadowed(const Shadow& shadow) {
    return [shadow](const Self& self, Painter& painter) {
        draw_shadow(self, painter, shadow);
        painter.draw(self);
    };
}

void unshadowed(const Self& self, Painter& painter) { painter.draw(self); }

void fills_screen(const Self& self, Painter& painter) { painter.fill(self.sprite, self.frame, self.alpha); }

const KnifeMinionLook& knife_minion_look(const World& world, Kind kind) {
    const auto* const here = std::ranges::find_if(knife_minion_looks, [&](const KnifeMinionLook& look) {
        return look.kind == kind && look.room == world.room();
    });
    if (here != knife_minion_looks.end()) return *here;
    return *std::ranges::find(knife_minion_looks, kind, &KnifeMinionLook::kind);
}

}  // namespace mossbay
