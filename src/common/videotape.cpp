/*
 * Flickers the scanlines and throws in stray tracking lines, using two timers of the instance that
 * carries the trait and its scan variable, which the drawing reads.
 */
#include "common/videotape.hpp"

#include "common/common.hpp"

namespace mossbay {

Behaviour tracking_lines(Timer timer, int one_in) {
    return every(timer, 1, [=](Self& self) {
        World& world = self.world();
        if (world.one_in(one_in))
            world.create(Kind::vhsline, {world.view(0).x, world.random(world.room_height())});
    });
}

Behaviour worn_tape() {
    static constexpr Timer swap_scanlines{0};
    static constexpr Timer mistrack{1};
    // Swaps 0 and 1, so scan must start as one of them.
    return every(swap_scanlines, 2, [](Self& self) { self[Var::scan] = 1 - self[Var::scan]; })
        .with(tracking_lines(mistrack, 20));
}

// The picture has two frames, the two fields of the interlace.
void draw_scanlines(const Self& self, Painter& painter) { painter.fill(spr_scanlines, self[Var::scan]); }

Point in_view(const Self& self, Point offset) { return self.world().view(0).corner() + offset; }

}  // namespace mossbay
