#include "common/motion.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "names/kinds.hpp"
#include "runtime/world.hpp"

namespace mossbay {
namespace {

/// A quick step: no faster than a run.
constexpr int stride = 6;

/// How far apart in height two figures still stand on one floor.
constexpr double same_floor = 16;

/// How far from its place a figure is still drawn: across, and down.
constexpr std::array glides{Var::glide, Var::glide_down};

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
    starts_off_by(figure, Point{figure.x - x, 0});
    figure.x = x;
}

void starts_off_by(Instance& figure, Point by) {
    figure[Var::glide] += static_cast<int>(std::lround(by.x));
    figure[Var::glide_down] += static_cast<int>(std::lround(by.y));
}

void stand_aside(Instance& figure, double across) {
    const auto aside = static_cast<int>(std::lround(across));
    figure[Var::glide] += std::as_const(figure)[Var::aside] - aside;
    figure[Var::aside] = aside;
}

Point drawn_place(const Instance& figure) {
    return figure.position() + Point{static_cast<double>(figure[Var::glide] + figure[Var::aside]),
                                     static_cast<double>(figure[Var::glide_down])};
}

Behaviour steps_into_place() {
    return Behaviour().on_end_step([](Self& self) {
        for (const Var glide : glides) {
            const int behind = std::as_const(self)[glide];
            if (behind != 0) self[glide] = behind - std::clamp(behind, -stride, stride);
        }
    });
}

Behaviour makes_way_for(std::initializer_list<Kind> walkers, double reach, double aside,
                        std::initializer_list<Kind> where_they_stand) {
    const auto nearest_in = [](const Self& self, const std::vector<Kind>& kinds, bool standing,
                               const Instance* nearest) {
        for (const Kind kind : kinds) {
            for (const Instance* other : self.world().instances(kind)) {
                if (other == &self || std::abs(other->y - self.y) >= same_floor) continue;
                if (standing && !same(other->hspeed, 0)) continue;
                if (nearest == nullptr || std::abs(other->x - self.x) < std::abs(nearest->x - self.x))
                    nearest = other;
            }
        }
        return nearest;
    };
    return Behaviour().on_end_step([=, walkers = std::vector(walkers),
                                    standers = std::vector(where_they_stand)](Self& self) {
        const Instance* nearest = nearest_in(self, standers, true, nearest_in(self, walkers, false, nullptr));
        const bool in_the_way = nearest != nullptr && std::abs(nearest->x - self.x) < reach;
        stand_aside(self, !in_the_way ? 0 : nearest->x > self.x ? -aside : aside);
    });
}

}  // namespace mossbay
