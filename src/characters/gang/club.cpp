// The staff and the guests of Divir's nightclub.

#include <algorithm>

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

/// Let past at the point of the shotgun, he backs off before the father, hands up, to keep this far
/// ahead of him, and is not walked through.
constexpr double backs_off_to = 40;

void draw_bouncer(const Self& self, Painter& painter) {
    Instance drawn = self;
    const Instance* father = player(self.world());
    if (!self.solid && self.shows(spr_bouncer_scared) && father != nullptr)
        drawn.x = std::max(self.x, father->x + backs_off_to);
    draw_shadow(drawn, painter, unmirrored_shadow);
    draw_figure(drawn, painter);
}

}  // namespace

void define_club_cast(Catalog& catalog) {
    // He faces left. His dying picture has no box, which is what lets the father past.
    catalog.define(Kind::bouncer, figure(spr_bouncer, unmirrored_shadow))
        .look(draw_bouncer)
        .solid()
        .with(opens_within(30, Kind::bouncerdia))
        .with(stays_on(spr_bouncer_die, 40));

    catalog.define(Kind::barman, figure(spr_barman, {.offset = {-8, 0}}))
        .with(checkpoint_at_room_start())
        .with(watches(Kind::playerpar));

    catalog.define(Kind::crowd, plain(spr_crowd))
        .on_create([](Self& self) {
            self.frame_speed = self.world().random(1);
            self.flipped = self.world().one_in(2);
        })
        .on_step([](Self& self) { self.frame_speed = std::max(self.frame_speed, 0.5); });
    catalog.define(Kind::crowd2, plain(spr_crowd2));
    catalog.define(Kind::crowd3, plain(spr_crowd3));

    // Behind the back room's door with a bat, facing left. The father always loses this one.
    catalog.define(Kind::mob3_bat, figure(spr_mob3_bat, unmirrored_shadow))
        .on_timer(timers::mob3_bat_strike, [](Self& self) {
            self.world().destroy(Kind::barman);
            knock_father_out(self.world(), Kind::black);
        });
}

}  // namespace mossbay
