#include "common/traits.hpp"

#include <cmath>

#include "common/common.hpp"

namespace mossbay {

Behaviour figure(Sprite sprite, const Shadow& shadow) {
    return Behaviour()
        .sprite(sprite)
        .depth(depths::figure)
        .look(shadowed(shadow))
        .with(steps_into_place())
        .with(clothed_for_the_room());
}

Behaviour player_form(Sprite sprite, const Shadow& shadow) {
    return figure(sprite, shadow).parent(Kind::playerpar).depth(depths::player);
}

Behaviour prop(Sprite sprite, const Shadow& shadow) { return figure(sprite, shadow).depth(depths::prop); }

Behaviour plain(Sprite sprite, int depth) { return Behaviour().sprite(sprite).depth(depth); }

Behaviour marker(Box box) { return Behaviour().box(box).depth(depths::prop); }

Behaviour starts_with(Var variable, int value) {
    return Behaviour().on_create([=](Self& self) { self[variable] = value; });
}

Behaviour starts_facing_left() {
    return Behaviour().on_create([](Self& self) { self.flipped = true; });
}

Behaviour starts_on_frame(int frame) {
    return Behaviour().on_create([=](Self& self) { self.hold(frame); });
}

Behaviour starts_on_random_frame(int frames) {
    return Behaviour().on_create([=](Self& self) { self.hold(std::floor(self.world().random(frames))); });
}

Behaviour starts_unseen() {
    return Behaviour().on_create([](Self& self) { self.alpha = 0; });
}

Behaviour fades_away(double rate) {
    return Behaviour().on_step([=](Self& self) {
        self.alpha -= rate;
        if (below(self.alpha, 0)) self.destroy();
    });
}

Behaviour after(Timer timer, double steps, const Action& action) {
    return Behaviour().on_create([=](Self& self) { self.set_timer(timer, steps); }).on_timer(timer, action);
}

Behaviour every(Timer timer, double steps, const Action& action) {
    return after(timer, steps, [=](Self& self) {
        self.set_timer(timer, steps);
        action(self);
    });
}

Behaviour faces_its_motion() {
    return Behaviour().on_step([](Self& self) {
        if (!same(self.hspeed, 0)) self.flipped = self.hspeed < 0;
    });
}

Behaviour stays_on(Sprite sprite, int frame) {
    return at_end_of(sprite, [=](Self& self) { self.hold(frame); });
}

Behaviour at_end_of(Sprite sprite, const Action& action) {
    return Behaviour().on_animation_end([=](Self& self) {
        if (self.shows(sprite)) action(self);
    });
}

Behaviour at_frame(Sprite sprite, int frame, const Action& action) {
    return Behaviour().on_step([=](Self& self) {
        if (self.at_frame(sprite, frame)) action(self);
    });
}

Behaviour sounds_at(Sprite sprite, int frame, Sound sound) {
    return at_frame(sprite, frame, [=](Self& self) { self.world().play(sound); });
}

Behaviour footsteps(Sprite walk, Sound sound) {
    return sounds_at(walk, 9, sound).with(sounds_at(walk, 21, sound));
}

Behaviour pinned_to_view(Point offset) {
    return Behaviour().on_end_step([=](Self& self) { self.jump_to(self.world().view(0).corner() + offset); });
}

Behaviour loops(Sound sound) {
    return Behaviour().on_step([=](Self& self) { self.world().keep_playing(sound); });
}

Behaviour loops_in_room(Sound sound, const Condition& when) {
    return Behaviour()
        .on_step([=](Self& self) {
            if (!when || when(self)) self.world().keep_playing(sound);
        })
        .on_room_end(stops(sound));
}

Behaviour opens_within(double range, Kind scene) { return opens_within(range, scene, Kind::playerpar); }

Behaviour opens_within(double range, Kind scene, Kind visitor) {
    return starts_with(Var::dia, 1).on_step([=](Self& self) {
        if (self[Var::dia] != 1 || !self.within(range, visitor)) return;
        self[Var::dia] = 0;
        self.world().create(scene);
    });
}

Behaviour checkpoint_at_room_start() {
    return Behaviour().on_room_start([](Self& self) { save_checkpoint(self.world()); });
}

Behaviour fade_in_at_room_start() { return Behaviour().on_room_start(creates(Kind::fade_in)); }

void vanish(Self& self) { self.destroy(); }

void to_next_room(Self& self) { self.world().go_to_next_room(); }

Action stops(Sound sound) {
    return [=](Self& self) { self.world().stop(sound); };
}

Action nudges(Point offset) {
    return [=](Self& self) {
        if (self.is_free(offset)) self.jump_to(self.position() + offset);
    };
}

Action creates(Kind kind) {
    return [=](Self& self) { self.world().create(kind); };
}

}  // namespace mossbay
