/*
 * Supplies the tests, reactions and scene changes that the characters are built from. The
 * functions that return a Behaviour do nothing at once: they capture their settings by value, and
 * the step, touch, timer or room events run them later. A patrol joins several of these, with its
 * tread passing through sound_steps() and near_player() and its turns through turns_back_at().
 * What must be remembered between events lies in the instance's own speed, picture and timers, or
 * in the world's markers and music stage. Close-ups and deaths both end in change_player(), which
 * gives the player another form.
 */
#include "characters/habits.hpp"

#include <cmath>

namespace mossbay {
namespace {

constexpr double arms_length = 8;

double middle_of(const Box& box) { return (box.left + box.right) / 2; }

}  // namespace

// Part-way through a fade, at alpha 0.5 for instance, neither figure nor shadow is drawn.
void shown_once_opaque(const Self& self, Painter& painter) {
    if (!same(self.alpha, 1)) return;
    draw_shadow(self, painter, unmirrored_shadow);
    painter.draw(self);
}

bool near_player(const Self& self, double range) { return self.within(range, Kind::playerpar); }

// With y at 200 and a rise of 4, the player's form must stand at 196. No player at all counts as
// another floor.
bool shares_floor(const Self& self, double rise) {
    const Instance* form = player(self.world());
    return form != nullptr && same(form->y, self.y - rise);
}

void face(Self& self, Kind watched) {
    // The count comes first because first() is dereferenced straight away. With none or several of
    // the kind he keeps the way he was facing.
    if (self.world().exactly_one(watched)) self.flipped = !above(self.world().first(watched)->x, self.x);
}

Behaviour watches(Kind watched) {
    return Behaviour().on_step([=](Self& self) { face(self, watched); });
}

// hspeed is left for the friction to wear down; clearing it as well would stop the faller dead
// where he landed.
void come_to_rest(Self& self) {
    self.vspeed = 0;
    self.gravity = 0;
    self.friction = 0.5;
    self.settle(10);
}

void fall_out_of_step(Self& self) { self.frame_speed = self.world().last_flip({1, 0.8, 0.9}); }

Tread running_tread(Sprite sprite, Sound sound, double earshot) {
    return {.sprite = sprite, .sound = sound, .first_strike = 6, .second_strike = 14, .earshot = earshot};
}

void sound_steps(Self& self, const Tread& tread) {
    if (tread.sprite != Sprite::none && !self.shows(tread.sprite)) return;
    if (!self.at_frame(tread.first_strike) && !self.at_frame(tread.second_strike)) return;
    // An infinite earshot skips the distance test.
    if (std::isinf(tread.earshot) || near_player(self, tread.earshot)) self.world().play(tread.sound);
}

Behaviour heard(const Tread& tread) {
    return Behaviour().on_step([=](Self& self) { sound_steps(self, tread); });
}

// Say hspeed is 3, x is 100 and the marker's middle is 110: 3 times 10 is positive, so he turns to
// -3. If they still touch on the next step the product is negative, and he walks clear.
Behaviour turns_back_at(Kind mark) {
    return Behaviour().on_touch(mark, [](Self& self, Instance& met) {
        // Only when heading into it: one who has paused on the marker would else shudder there, or slip
        // through.
        if (self.hspeed * (middle_of(met.box()) - self.x) > 0) self.hspeed = -self.hspeed;
    });
}

// The two timers set each other in turn. Returning early when distracted leaves the next one
// unset, which is what ends the cycle; his speed and picture stay as they are.
Behaviour patrols(const Beat& beat) {
    return Behaviour()
        .on_timer(patrol_set_off,
                  [=](Self& self) {
                      if (beat.distracted && beat.distracted(self)) return;
                      self.show(beat.tread.sprite);
                      self.hspeed = self.world().one_in(2) ? -beat.speed : beat.speed;
                      self.set_timer(patrol_halt, beat.walk(self.world()));
                  })
        .on_timer(patrol_halt,
                  [=](Self& self) {
                      if (beat.distracted && beat.distracted(self)) return;
                      self.show(beat.standing);
                      self.hspeed = 0;
                      self.set_timer(patrol_set_off, beat.stand(self.world()));
                  })
        .with(faces_its_motion())
        .with(heard(beat.tread))
        .with(turns_back_at(Kind::turner));
}

double restless_spell(World& world) { return world.random(70); }

// The test is made 8 to the side because a solid character is not overlapped, merely stood
// against.
bool approached_from_left(const Self& self, Kind form) {
    return self.touches(form, {-arms_length, 0}) && self.world().has(form, Var::viewdir, facing_right);
}

bool approached_from_right(const Self& self, Kind form) {
    return self.touches(form, {arms_length, 0}) && self.world().has(form, Var::viewdir, facing_left);
}

// Two markers do not count as one: he would leave, and both would stay.
Behaviour only_after(Kind choice) {
    return Behaviour().on_room_start([=](Self& self) {
        if (self.world().exactly_one(choice)) {
            self.world().destroy(choice);
        } else {
            self.destroy();
        }
    });
}

Behaviour raises_tension(double range, Kind weapon) {
    return Behaviour().on_step([=](Self& self) {
        World& world = self.world();
        // Stage 2 is asked for exactly, so music at an earlier stage, or already past it, is left
        // alone.
        if (near_player(self, range) && holds(world, weapon) && world.has(Kind::stage_music, Var::stage, 2)) {
            set_music_stage(world, 3);
        }
    });
}

void start_close_up(World& world, Kind form) {
    world.create(Kind::killview);
    stop_player(world);
    change_player(world, form);
}

void bring_player(Self& self, double distance) {
    for (Instance& form : self.world().all(Kind::playerpar)) step_into_place(form, self.x + distance);
}

void knock_father_out(World& world, Kind black_screen) {
    world.play(snd_bat);
    world.destroy({Kind::playerpar, Kind::msc_club_holder});
    world.stop(msc_club);
    world.create(black_screen);
}

// Cries out on each call, so a caller that may come second, as the knife minion does, looks for
// Kind::daddie first. The close-up is the caller's to end.
void kill_father(World& world, Kind death_form) {
    world.play(snd_dad_die);
    change_player(world, death_form);
}

}  // namespace mossbay
