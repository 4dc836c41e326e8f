/*
 * Supplies the parts from which the father's scripted shots are put together, and registers the
 * shells, flashes and guitar sting that they create. The picture on show links the parts: `blast`
 * starts `spr_dads`, on which `aim_form` pumps at frame 24 and `after_shot` waits for the last
 * frame. That end sets `walk_on`, whose action usually turns him back into `dad`. The crouched
 * shot takes a parallel path through `spr_dadducks`. A form that changes the picture too early
 * loses the pump and the ending with it.
 */
#include <utility>
#include <vector>

#include "player/father/shotgun.hpp"
#include "player/player.hpp"

namespace mossbay {
namespace {

constexpr Point chest{0, -16};

// `fall` is 1 in the air and 0 once landed. Both ground kinds share one handler, so a shell that
// touches two blocks still lands and sounds once.
Behaviour spent_shell(double speed, double gravity) {
    const Contact land = [](Self& self, Instance& /*ground*/) {
        if (self[Var::fall] != 1) return;
        self[Var::fall] = 0;
        self.vspeed = self.gravity = 0;
        self.friction = 0.5;
        self.settle(10);
        self.world().play(snd_shell);
        self.hold(0);
    };
    return starts_with(Var::fall, 1)
        .sprite(spr_shell)
        .depth(depths::particle)
        .on_create([=](Self& self) {
            self.move(self.world().random(180), speed);
            self.gravity = gravity;
        })
        .on_touch(Kind::ground_block, land)
        .on_touch(Kind::ground_block2, land);
}

}  // namespace

// Sound only: the picture is left to the caller, unlike in `raise_gun`.
void draw_gun(Self& self) { play_all(self.world(), {snd_swap, snd_rack}); }

void raise_gun(Self& self) {
    self.world().play(snd_swap);
    self.show(spr_dadaim);
}

// Facing left, the flash stands at x -38 and is the kind that starts mirrored. No shell is counted
// here; `fire` adds that.
void blast(Self& self) {
    self.create(self.flipped ? Kind::flarethug : Kind::flare, {38 * self.facing(), -10});
    self.show_from_start(spr_dads);
    self.world().play(snd_shotgun);
}

Behaviour pumps(Sprite shot, Point ejector) {
    return at_frame(shot, 24, [=](Self& self) {
        self.create(Kind::shell, {ejector.x * self.facing(), ejector.y});
        self.world().play(snd_rack);
    });
}

// The count lives in the HUD instance, and no shot asks for it first: without a `shells_ui` the
// gun still fires, uncounted.
void spend_shell(World& world) { world.all(Kind::shells_ui).add(Var::shells, -1); }

void shoot_killer_dead(World& world) {
    // A second shot must not start his death over again.
    if (world.exists(Kind::clowndie)) return;
    play_all(world, {snd_dad_die, snd_splatter});
    change_player(world, Kind::clowndie);
}

Group gun_down(World& world, Kind target, Sprite dying, const Wound& wound) {
    // Those whom an earlier shot brought down stay down.
    std::vector<Instance*> standing;
    // The death picture is the mark of a man already down, so the standing ones must be gathered
    // before it is shown. Callers can chain further effects on the result without touching earlier
    // victims.
    for (Instance& man : world.all(target))
        if (!man.shows(dying)) standing.push_back(&man);
    return Group(std::move(standing))
        .show_from_start(dying)
        .create(wound.splatters, Kind::splatter, chest)
        .create(wound.drops, Kind::drop, chest)
        .create(wound.guts_right, Kind::guts_right, chest)
        .create(wound.guts, Kind::guts, chest)
        .create(wound.stainless_drops, Kind::drop_noblood, chest);
}

void streak_wall(const Group& targets) {
    for (const Point at : {Point{24, -16}, Point{28, -12}, Point{20, -22}, Point{48, -8}})
        targets.create(Kind::slash1, at);
}

void throw_back(const Group& targets) {
    for (Instance& target : targets.set_hspeed(5).set_vspeed(-5)) target.gravity = 0.8;
}

// `own` is just the opening picture and may be one without a raised gun. The pump is tied to
// `spr_dads`, whatever the form starts with.
Behaviour aim_form(Sprite own, int viewdir) {
    return player_form(own)
        .on_create([=](Self& self) { self.flipped = viewdir == facing_left; })
        .with(pumps(spr_dads, {24, -12}));
}

void fire(Self& self) {
    blast(self);
    spend_shell(self.world());
}

// The `riff` created here waits 30 steps before the guitar sounds.
void fire_at_man(Self& self) {
    self.world().create(Kind::riff);
    self.world().play(snd_behead);
    fire(self);
}

// `walk_on` is timer 1, so a form that uses this must keep its own timers off that number.
Behaviour after_shot(double steps, const Action& action) {
    return at_end_of(spr_dads,
                     [=](Self& self) {
                         self.show(spr_dadaim);
                         self.set_timer(walk_on, steps);
                     })
        .on_timer(walk_on, action);
}

// The flash is not mirrored, so this shot suits a father who faces right.
void fire_crouched(Self& self) {
    World& world = self.world();
    world.create(Kind::riff);
    self.create(Kind::flare, {38, 12});
    self.show_from_start(spr_dadducks);
    spend_shell(world);
    world.play(snd_shotgun);
}

// This sets `walk_on` but gives it no action; the form has to add its own.
Behaviour recovers_from_crouch(Sprite then) {
    return pumps(spr_dadducks, {24, 12}).with(at_end_of(spr_dadducks, [=](Self& self) {
        self.show(then);
        self.set_timer(walk_on, 25);
    }));
}

void shoulder_gun(Self& self) {
    self.world().destroy(Kind::killview);
    self.world().play(snd_swap);
    self.become(Kind::dad);
}

void shoulder_gun_and_cut(Self& self) {
    self.world().destroy(Kind::camera);
    shoulder_gun(self);
}

void carry_on(Self& self) {
    self.world().destroy({Kind::killview, Kind::camera});
    self.world().play(snd_swap);
    self.become_without_creation(Kind::dad);
}

void unlock_and_carry_on(Self& self) {
    release_player(self.world());
    carry_on(self);
}

// A `riff` plays one of two guitar sounds and destroys itself, so each one created gives a single
// sting. `shellslow` differs from `shell` only in its gentler throw and weaker gravity.
void define_shotgun(Catalog& catalog) {
    static constexpr Timer strum{0};
    // The guitar's answer to a kill.
    catalog.define(Kind::riff).with(after(strum, 30, [](Self& self) {
        play_either(self.world(), msc_guitar1, msc_guitar2);
        self.destroy();
    }));
    catalog.define(Kind::shell, spent_shell(4, 0.4));
    catalog.define(Kind::shellslow, spent_shell(1, 0.1));
    catalog.define(Kind::flare, flash(spr_flare));
    catalog.define(Kind::flarethug, flash(spr_flare)).with(starts_facing_left());
}

}  // namespace mossbay
