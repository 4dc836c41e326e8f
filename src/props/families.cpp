/*
 * Builds the reusable parts that prop definitions are joined from: traits, conditions and actions.
 * Most functions here return a closure that holds copies of its arguments and reads the world each
 * time it runs, so a condition follows the room's present state and not the state at definition.
 * The usable variants all narrow down to usable_by, which joins the overlap test to the optional
 * condition and hands the result to offers. The variable `使用` is the common switch: power_plate
 * and spend write it, and is reads it.
 */
#include "props/families.hpp"

#include <algorithm>

namespace mossbay {

Behaviour scenery(Sprite sprite, const Shadow& shadow) { return prop(sprite, shadow).depth(depths::scenery); }

Behaviour doorway(Sprite sprite, const Shadow& shadow) { return prop(sprite, shadow).depth(depths::door); }

Behaviour shines(Sprite light, Point offset) {
    return Behaviour().on_draw([=](const Self& self, Painter& painter) {
        painter.sprite(light, self.position() + offset, self.frame);
    });
}

Behaviour starts_still() { return animates_at(0); }

Behaviour animates_at(double speed) {
    return Behaviour().on_create([=](Self& self) { self.frame_speed = speed; });
}

// Each shines adds a drawing of its own, one per head. A lamp at (100, 50) gets its glows at (108,
// 70) and (156, 70).
Behaviour twin_lantern() {
    return scenery(spr_lantern, {.offset = {-16, 2}, .optional = true})
        .with(shines(spr_glow, {8, 20}))
        .with(shines(spr_glow, {56, 20}));
}

Condition is(Var variable, int value) {
    return [=](const Self& self) { return self[variable] == value; };
}

Condition showing(Sprite sprite) {
    return [=](const Self& self) { return self.shows(sprite); };
}

Condition on_frame(int frame) {
    return [=](const Self& self) { return self.at_frame(frame); };
}

// False when the kind has no instance. Only the one that first returns is asked, so another
// instance on the frame does not count.
Condition on_frame(Kind kind, int frame) {
    return [=](const Self& self) {
        const Instance* other = self.world().first(kind);
        return other != nullptr && other->at_frame(frame);
    };
}

Condition holding(Kind icon) {
    return [=](const Self& self) { return holds(self.world(), icon); };
}

Condition approached_facing(int viewdir) {
    return [=](const Self& self) { return player_faces(self.world(), viewdir); };
}

Condition gone(Kind kind) {
    return [=](const Self& self) { return !self.world().exists(kind); };
}

// Weaker than gone: instances may exist elsewhere in the room as long as none overlaps this thing.
Condition clear_of(Kind kind) {
    return [=](const Self& self) { return !self.touches(kind); };
}

// Neither condition is tested for being empty before it is called, so an optional one must be
// wrapped first, as power_plate does with `working`. The second is asked only if the first holds.
Condition both(const Condition& first, const Condition& second) {
    return [=](const Self& self) { return first(self) && second(self); };
}

bool any_has(const World& world, Kind kind, Var variable, int value) {
    return std::ranges::any_of(world.instances(kind),
                               [=](const Instance* each) { return (*each)[variable] == value; });
}

// False when there is no player form. y grows downwards, so the lower of two things has the larger
// y.
bool player_is_below(const Instance& thing) {
    const Instance* form = player(thing.world());
    return form != nullptr && above(form->y, thing.y);
}

bool player_is_below(const World& world, Kind kind) {
    return std::ranges::any_of(world.instances(kind),
                               [](const Instance* each) { return player_is_below(*each); });
}

Behaviour usable(const Prompt& prompt, const Action& use) { return usable(prompt, {}, use); }

Behaviour usable(const Prompt& prompt, const Condition& when, const Action& use) {
    return usable_by(Kind::playerpar, prompt, when, use);
}

// The overlap is tested first, so `when` is not called while the form is elsewhere. An empty
// `when` counts as true, which is how the overload without a condition works.
Behaviour usable_by(Kind form, const Prompt& prompt, const Condition& when, const Action& use) {
    return offers(
        prompt, [=](const Self& self) { return self.touches(form) && (!when || when(self)); }, use);
}

// The highlight depends on `when` alone, while the prompt also needs the player to overlap the
// thing.
Behaviour device(const Prompt& prompt, const Condition& when, const Action& use) {
    return highlights(when).with(usable(prompt, when, use));
}

Behaviour keeps_prompt_object(Kind prompt, const Condition& when) {
    return Behaviour().on_step([=](Self& self) {
        if (when && !when(self)) return;
        if (!touches_player(self)) {
            self.world().destroy(prompt);
        } else if (!self.world().exists(prompt)) {
            // This runs every step, so without the check for an existing prompt a new one would be
            // added each step that the player stands here.
            self.create(prompt);
        }
    });
}

// Use takes `使用` from 1 to 2 and calls power with true; release takes it from 2 to 1 and calls
// power with false. Each change is guarded by the value it starts from, so the two calls alternate
// and are not repeated every step.
Behaviour power_plate(const Condition& works, void (*power)(World&, bool on)) {
    static constexpr int free = 1;
    static constexpr int held = 2;
    const auto working = [=](const Self& self) { return !works || works(self); };
    return prop(spr_power_plate, wall_shadow)
        .with(starts_with(Var::使用, free))
        .with(device(raised_prompt("电力"), both(is(Var::使用, free), working),
                     [=](Self& self) {
                         self.hold(spent_frame);
                         self[Var::使用] = held;
                         power(self.world(), true);
                     }))
        .on_step([=](Self& self) {
            // While `works` fails, a held plate stays held. It is released on the first step when
            // `works` holds again and nobody stands on it.
            if (self[Var::使用] != held || !working(self)) return;
            // Any one of the three is enough to keep the power on.
            if (touches_player(self) || self.touches(Kind::copafk) || self.touches(Kind::dadafk)) return;
            self.hold(plain_frame);
            self[Var::使用] = free;
            power(self.world(), false);
        });
}

void highlight(Self& self, bool lit) { self.hold(lit ? highlighted_frame : plain_frame); }

void spend(Self& self) {
    self[Var::使用] = 0;
    self.hold(spent_frame);
}

Action onward(Sound sound) {
    return [=](Self& self) {
        self.world().play(sound);
        self.world().go_to_next_room();
    };
}

Action back(Sound sound) {
    return [=](Self& self) {
        self.world().play(sound);
        self.world().go_to_previous_room();
    };
}

Action to(Room room, Sound sound) {
    return [=](Self& self) {
        self.world().play(sound);
        self.world().go_to(room);
    };
}

// The step handler stops running once the room is left, so the room's end needs a stop of its own.
Behaviour loops_only_while(Sound sound, const Condition& when) {
    return Behaviour()
        .on_step([=](Self& self) { loop_while(self.world(), sound, when(self)); })
        .on_room_end(stops(sound));
}

}  // namespace mossbay
