#include "common/motion.hpp"

#include "runtime/world.hpp"

namespace mossbay {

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

}  // namespace mossbay
