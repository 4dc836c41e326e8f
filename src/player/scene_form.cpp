/*
 * Builds the pieces from which scripted player forms are put together. Several of them meet in
 * Var::kill: one opens the window, a key press shuts it, and the end of an animation can open it
 * again. The remaining helpers deal with facing, sounds and pictures and leave that variable
 * alone. Lambdas that need the arguments capture them by value, because they run long after the
 * builder has returned.
 */
#include "player/scene_form.hpp"

namespace mossbay {

// Sets no timer itself, so a form that uses this alone stays shut until other code sets the timer
// on it.
Behaviour armable() {
    return starts_with(Var::kill, window_shut).on_timer(timers::scene_form_arm, [](Self& self) {
        self[Var::kill] = window_open;
    });
}

Behaviour arms_after(double steps) {
    return armable().on_create([=](Self& self) { self.set_timer(timers::scene_form_arm, steps); });
}

Behaviour on_stroke(const Prompt& prompt, const Action& stroke, int window) {
    return offers(
        prompt, [=](const Self& self) { return self[Var::kill] == window; },
        [=](Self& self) {
            // Shut before the stroke runs, so that the stroke may set `kill` itself without having
            // its value overwritten.
            self[Var::kill] = window_shut;
            stroke(self);
        });
}

// The window argument allows a sequence: reopening with second_window offers only the on_stroke
// that was built for 2, and no longer the one for 1.
Behaviour reopens_after(Sprite stroke, Sprite ready, int window) {
    return at_end_of(stroke, [=](Self& self) {
        self.show(ready);
        self[Var::kill] = window;
    });
}

Behaviour kill_or_spare(double x, const Action& kill, const Action& spare) {
    // on_stroke covers E alone, so F gets its own drawing and key handler, both tied to the same
    // window_open value.
    return on_stroke(kill_prompt({x, -32}), kill)
        .on_draw([=](const Self& self, Painter& painter) {
            if (self[Var::kill] == window_open) draw_prompt(self.world(), painter, spare_prompt({x, 0}));
        })
        .on_press(Key::f, [=](Self& self) {
            if (self[Var::kill] != window_open) return;
            self[Var::kill] = window_shut;
            spare(self);
        });
}

Behaviour offers_either_way(const Prompt& prompt, const Condition& when, const Action& use) {
    return Behaviour()
        .on_draw([=](const Self& self, Painter& painter) {
            Prompt turned = prompt;
            // The captured prompt is const, hence the copy. With a facing of -1, an x of 16
            // becomes -16.
            turned.at.x *= self.facing();
            if (when(self)) draw_prompt(self.world(), painter, turned);
        })
        .on_press(Key::e, [=](Self& self) {
            if (when(self)) use(self);
        });
}

Behaviour plays_from_start() {
    return Behaviour().on_create([](Self& self) { self.frame = 0; });
}

Behaviour faces_player() {
    return Behaviour().on_step([](Self& self) {
        // With no player in the room the figure keeps the direction it last had.
        if (self.world().exists(Kind::playerpar)) self.flipped = !player_is_right(self);
    });
}

bool player_is_ahead(const Self& self) { return self.flipped ? player_is_left(self) : player_is_right(self); }

Behaviour loops_while(Sprite sprite, Sound sound) {
    return Behaviour().on_step([=](Self& self) {
        World& world = self.world();
        if (self.shows(sprite)) {
            world.keep_playing(sound);
        } else if (world.playing(sound)) {
            // The test asks whether the sound plays anywhere in the world, not who started it. Two
            // figures sharing one sound would therefore cut each other off.
            world.stop(sound);
        }
    });
}

Behaviour flash(Sprite sprite) {
    return Behaviour().sprite(sprite).depth(depths::particle).on_animation_end(vanish);
}

void slide(Instance& figure, double speed, double friction) {
    figure.hspeed = speed;
    figure.friction = friction;
}

void play_either(World& world, Sound one, Sound other) { world.play(world.one_in(2) ? one : other); }

Action shows(Sprite sprite) {
    return [=](Self& self) { self.show(sprite); };
}

Action becomes(Kind form) {
    return [=](Self& self) { self.become(form); };
}

}  // namespace mossbay
