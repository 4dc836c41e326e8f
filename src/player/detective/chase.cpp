// The detective runs after Amanda: out of the trailer, and down the street.

#include "player/player.hpp"
#include "player/scene_form.hpp"
#include "player/walker.hpp"

namespace mossbay {

void define_chase(Catalog& catalog) {
    static constexpr Timer reach_door{0};
    catalog.define(Kind::coprun, player_form(spr_coprun, unmirrored_shadow))
        .on_create([](Self& self) {
            self.hspeed = 6;
            self.flipped = false;
        })
        .with(running_footsteps(spr_coprun, snd_footstep2))
        .with(after(reach_door, 25, [](Self& self) {
            self.world().play(snd_door);
            to_next_room(self);
        }));

    // He runs by himself. The obstacles slow him, and set the timer that gets him going again.
    static constexpr Timer confront{1};
    catalog.define(Kind::coprun2, player_form(spr_cop, unmirrored_shadow))
        .with(starts_with(Var::run, 1))
        .with(checkpoint_at_room_start())
        .with(after(timers::coprun2_run, 17,
                    [](Self& self) {
                        // A stumble just before he reaches her must not set him running again.
                        if (self[Var::run] != 1) return;
                        self.hspeed = 5;
                        self.show(spr_coprun);
                    }))
        .with(running_footsteps(spr_coprun, snd_footstep2))
        .on_step([](Self& self) {
            World& world = self.world();
            if (self[Var::run] != 1 || !self.within(60, Kind::amanda_run) ||
                !world.shows(Kind::amanda_run, spr_amanda))
                return;
            self[Var::run] = 0;
            self.friction = 0.7;
            self.show(spr_cop);
            self.set_timer(confront, 40);
            world.destroy(Kind::msc_chase_holder);
            world.create(Kind::msc_vice_holder);
        })
        .on_timer(confront, [](Self& self) {
            self.world().all(Kind::amanda_run).set_flipped(true);
            self.world().create(Kind::amandadia);
        });
}

}  // namespace mossbay
