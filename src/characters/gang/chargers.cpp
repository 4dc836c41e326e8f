// Divir's two giants, drawn running left. The father's scene form takes over when one reaches him.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

// Var::run is the latch: 0 waits, 1 charges. Setting it before anything else happens means the
// close-up, the camera, the change of form and `also` come once, though the step test goes on
// running.
Behaviour charges(double range, double speed, Kind father, const Action& also = {}) {
    return Behaviour().on_step([=](Self& self) {
        World& world = self.world();
        if (self[Var::run] == 0 && near_player(self, range)) {
            self[Var::run] = 1;
            world.create(Kind::killview);
            // Giving the camera the same leftward speed as the giant keeps him at a steady place
            // in the picture; change one and the other must follow.
            self.create(Kind::camera).hspeed = -speed;
            self.hspeed = -speed;
            world.all(Kind::playerpar).become(father).set_flipped(false);
            world.play(snd_charge2);
            if (also) also(self);
        }
        if (self[Var::run] == 1) sound_steps(self, running_tread(Sprite::none, snd_footstep1));
    });
}

}  // namespace

void define_chargers(Catalog& catalog) {
    catalog.define(Kind::mob2, figure(spr_mob2, unmirrored_shadow))
        .with(charges(500, 5, Kind::dad_brace))
        .with(stays_on(spr_mob2_die, 68));

    static constexpr Timer slow_close_up{0};
    catalog.define(Kind::mob5run, figure(spr_mob5run, unmirrored_shadow))
        .with(checkpoint_at_room_start())
        .with(charges(400, 6, Kind::dadaim9,
                      [](Self& self) {
                          // Runs inside the latch of charges(), so the timer is armed once; armed
                          // on each step it would keep starting again from 10.
                          set_dad_music_stage(self.world(), 4);
                          self.set_timer(slow_close_up, 10);
                      }))
        .on_timer(slow_close_up, [](Self& self) { self.world().view(1).hspeed = 30; })
        .with(stays_on(spr_mob5die, 43));
}

}  // namespace mossbay
