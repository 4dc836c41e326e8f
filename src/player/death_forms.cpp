// The player's deaths, each of which ends in the reload of the checkpoint.

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

// Shared course of the deaths: the animation plays once, its picture is held for 60 steps, and
// then static_die is created.
Behaviour death_form(Sprite dying, const Shadow& shadow) {
    static constexpr Timer reload{0};
    return player_form(dying, shadow)
        .with(plays_from_start())
        .on_step([](Self& self) { self.hspeed = 0; })
        .with(at_end_of(dying,
                        [](Self& self) {
                            // The held frame is the same for each death, so a new dying sprite has
                            // to suit frame 29.
                            self.hold(29);
                            self.set_timer(reload, 60);
                        }))
        .on_timer(reload, creates(Kind::static_die));
}

}  // namespace

void define_death_forms(Catalog& catalog) {
    // Number 0 is already the reload timer on this kind. This one drops blood every 5 steps, about
    // 12 times during the 60-step wait alone.
    static constexpr Timer bleed{1};
    catalog.define(Kind::clowndie, death_form(spr_clowndie, figure_shadow))
        .with(every(bleed, 5, [](Self& self) { self.create(Kind::drop_noblood); }));
    // Here the blood comes all at once, when the form is created.
    catalog.define(Kind::daddie, death_form(spr_daddie, unmirrored_shadow)).on_create([](Self& self) {
        self.create(8, Kind::drop_noblood);
    });
    catalog.define(Kind::dadjaildie, death_form(spr_dadjaildie, unmirrored_shadow)).on_create([](Self& self) {
        self.create(9, Kind::drop);
    });
}

}  // namespace mossbay
