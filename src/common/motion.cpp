#include "common/motion.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "names/kinds.hpp"
#include "runtime/world.hpp"

namespace mossbay {
namespace {

/// A quick step: no faster than a run.
constexpr int stride = 6;

}  // namespace

Behaviour starts_moving(double hspeed) {
    return Behaviour().on_create([=](Self& self) { self.hspeed = hspeed; });
}

Behaviour tossed(double speed_limit, double gravity) {
    return Behaviour().on_create([=](Self& self) {
        const double direction = self.world().random(180);
        self.move(direction, self.world().random(speed_limit));
        self.gravity = gravity;
    });
}

Behaviour flung_right(double speed_limit, double gravity) {
    return Behaviour().on_create([=](Self& self) {
        self.hspeed = self.world().random(speed_limit);
        self.vspeed = self.world().random(-4);
        self.gravity = gravity;
    });
}

Behaviour turns_with_its_motion() {
    return Behaviour().on_step([](Self& self) {
        if (above(self.speed(), 0)) self.angle = self.direction();
    });
}

void step_into_place(Instance& figure, double x) {
    figure[Var::glide] += static_cast<int>(std::lround(figure.x - x));
    figure.x = x;
}

void starts_off_by(Instance& figure, double by) { figure[Var::glide] += static_cast<int>(std::lround(by)); }

Point drawn_place(const Instance& figure) {
    return figure.position() + Point{static_cast<double>(figure[Var::glide]), 0};
}

Behaviour steps_into_place() {
    return Behaviour().on_end_step([](Self& self) {
        const int behind = std::as_const(self)[Var::glide];
        if (behind != 0) self[Var::glide] = behind - std::clamp(behind, -stride, stride);
    });
}

}  // namespace mossbay
