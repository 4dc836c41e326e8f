/*
 * Flips alpha between 1 and 0 every 20 steps, and calls the given drawing only on the steps where
 * it is 1.
 */
#include "minigames/attract.hpp"

#include "common/common.hpp"

namespace mossbay {

Behaviour blinking_text(const Drawing& drawing) {
    static constexpr Timer blink{0};
    return every(blink, 20, [](Self& self) { self.alpha = 1 - self.alpha; })
        .depth(depths::icon)
        .on_draw([=](const Self& self, Painter& painter) {
            if (same(self.alpha, 1)) drawing(self, painter);
        });
}

}  // namespace mossbay
