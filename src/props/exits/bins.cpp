#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

constexpr Timer slow_down{0};

bool at_rest(const Self& self) { return same(self.speed(), 0); }

/// Rolls to the left when pushed, once.
Behaviour wheeled_bin(Sprite sprite, double speed, int steps, const Condition& highlighted) {
    return prop(sprite, floor_shadow)
        .with(starts_on_frame(plain_frame))
        .with(starts_with(Var::push, 1))
        .on_step([=](Self& self) { highlight(self, highlighted(self) && self.within(60, Kind::playerpar)); })
        .with(usable(raised_prompt("推垃圾箱"), is(Var::push, 1), [=](Self& self) {
            self[Var::push] = 0;
            self.world().play(snd_dumpster);
            self.hspeed = -speed;
            self.set_timer(slow_down, steps);
        }));
}

}  // namespace

void define_bins(Catalog& catalog) {
    // The dumpster that the killer rolls under the museum's window.
    catalog.define(Kind::bin, wheeled_bin(spr_bin, 2, 80, at_rest))
        .on_timer(slow_down, [](Self& self) { self.friction = 0.2; })
        .with(usable(raised_prompt("往上爬"), both(is(Var::push, 0), at_rest), onward(snd_climb)));

    // It hides the grate of the prison's laundry.
    catalog.define(Kind::laundry, wheeled_bin(spr_laundry, 4, 15, is(Var::push, 1)))
        .on_timer(slow_down, [](Self& self) {
            self.friction = 0.3;
            self.world().stop(snd_dumpster);
        });
}

}  // namespace mossbay
