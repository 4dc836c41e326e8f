// The first picture of the tape, and its last.

#include "common/common.hpp"
#include "flow/flow.hpp"

namespace mossbay {
namespace {

/// A picture that fades in and stays a while.
Behaviour still(Sprite picture, int steps, const Action& then) {
    static constexpr Timer finish{0};
    return after(finish, steps, then).sprite(picture).depth(depths::prop).on_create(creates(Kind::fade_in));
}

}  // namespace

void define_logo_and_credits(Catalog& catalog) {
    catalog.define(Kind::logo, still(spr_logo, 100, creates(Kind::static_)));
    catalog.define(Kind::credits, still(spr_credits, 150, [](Self& self) { self.world().restart_game(); }));

    // The roll of names: one tall picture, which rises past a telephone left off its hook.
    static constexpr Timer roll{0};
    catalog.define(Kind::phone_out).sprite(spr_phone_out).depth(depths::scenery);
    catalog.define(Kind::credits2, loops_in_room(msc_Credits))
        .sprite(spr_credits2)
        .depth(depths::prop)
        .with(after(roll, 250, [](Self& self) { self.vspeed = -0.5; }))
        .on_leave_room([](Self& self) {
            const Instance* phone = self.world().first(Kind::phone_out);
            if (phone != nullptr && above(phone->y, self.y)) self.world().create(Kind::static_credits);
        });
}

}  // namespace mossbay
