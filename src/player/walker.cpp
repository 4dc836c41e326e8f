/*
 * Turns a Gait into a form under the arrow keys. A held arrow moves the figure, records the
 * direction in Var::viewdir, shows the walking picture and sets stride_over again; each step then
 * derives `flipped` from viewdir. The idle count is driven by whichever picture is showing, so
 * changing a picture also affects the waiting animation.
 */
#include "player/walker.hpp"

namespace mossbay {
namespace {

// Counted in steps. The test is for more than this, so the idle picture comes on the 301st counted
// step.
constexpr int patience = 300;

Sprite dressed(const Self& self, const Gait& gait, Sprite pose) {
    return gait.dress ? gait.dress(self, pose) : pose;
}

bool takes_keys(const Self& self, const Gait& gait) {
    return !in_dialogue(self.world()) && !(gait.busy && gait.busy(self));
}

Behaviour arrow(const Gait& gait, Key key, int viewdir) {
    const double stride = viewdir == facing_right ? gait.pace : -gait.pace;
    return Behaviour()
        .on_hold(key,
                 [=](Self& self) {
                     // Leaves before any picture is set, so a busy form's animation is not cut
                     // short by a held arrow.
                     if (!takes_keys(self, gait)) return;
                     // Against an obstacle he shows the standing picture and keeps his old
                     // direction, since viewdir changes only with a real stride.
                     const bool free = self.is_free({stride, 0});
                     if (free) {
                         self[Var::viewdir] = viewdir;
                         self.x += stride;
                         // Set again on each stride, so it cannot run out while he keeps moving.
                         self.set_timer(stride_over, 2);
                     }
                     self.show(dressed(self, gait, free ? gait.walking : gait.standing));
                 })
        .on_release(key, [=](Self& self) {
            if (takes_keys(self, gait)) self.show(dressed(self, gait, gait.standing));
        });
}

}  // namespace

Behaviour walker(const Gait& gait) {
    return player_form(gait.standing, gait.shadow)
        // On his feet he is in front of everyone, whatever depth the room gave the form he rose from.
        .on_create([](Self& self) { self.depth = depths::player; })
        .with(starts_with(Var::viewdir, gait.viewdir))
        .with(arrow(gait, Key::right, facing_right))
        .with(arrow(gait, Key::left, facing_left))
        .on_timer(stride_over,
                  [=](Self& self) {
                      // Only the walking picture is replaced; one that another behaviour has put
                      // up in the meantime stays.
                      if (self.shows(dressed(self, gait, gait.walking)))
                          self.show(dressed(self, gait, gait.standing));
                  })
        .on_room_start([](Self& self) {
            // A figure that starts the room flipped passes that on to viewdir. Otherwise the next
            // step would turn it back to the right.
            if (self.flipped) self[Var::viewdir] = facing_left;
        })
        .on_step([](Self& self) { self.flipped = self[Var::viewdir] != facing_right; })
        .with(stands_and_idles(gait))
        .with(fade_in_at_room_start());
}

Behaviour stands_and_idles(const Gait& gait) {
    return starts_with(Var::idle, 0).on_step([=](Self& self) {
        int& idle = self[Var::idle];
        if (gait.idle != Sprite::none && self.shows(gait.standing)) ++idle;
        if (self.shows(gait.walking)) idle = 0;
        // Walking has just cleared the count, so a walk caught by a dialogue falls through to the
        // second branch and stops. A figure already past its patience keeps the idle picture, even
        // during a dialogue.
        if (gait.idle != Sprite::none && idle > patience) {
            self.show(gait.idle);
        } else if (in_dialogue(self.world())) {
            self.show(gait.standing);
        }
    });
}

Behaviour footsteps_on_ground(Sprite walk, Sound (*ground)(const Self&)) {
    // The ground is asked at each tread, so the sound changes as soon as he crosses onto another
    // surface.
    const Action tread = [=](Self& self) { self.world().play(ground(self)); };
    return at_frame(walk, 9, tread).with(at_frame(walk, 21, tread));
}

Behaviour running_footsteps(Sprite run, Sound sound) {
    return sounds_at(run, 6, sound).with(sounds_at(run, 14, sound));
}

}  // namespace mossbay
