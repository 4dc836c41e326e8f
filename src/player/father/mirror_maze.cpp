// The father in the hall of mirrors.

#include <algorithm>
#include <array>

#include "player/father/shotgun.hpp"
#include "player/player.hpp"

namespace mossbay {
namespace {

void break_next_mirror(World& world) {
    // Counted once, before any mirror changes. The new kinds are not given the parent
    // mirror_target here, so a fresh count in each test would fall from 3 to 2 to 1 within one
    // shot and break all the mirrors. With three whole the first goes, with two the second, and
    // the last becomes the exit.
    const int whole = world.count(Kind::mirror_target);
    if (whole == 3) world.all(Kind::mirrorway).become(Kind::brokenmirror);
    if (whole == 2) world.all(Kind::mirrorway2).become(Kind::brokenmirror);
    if (whole == 1) world.all(Kind::mirrorway3).become(Kind::mirrorexit);
}

void shoot_mirror(Self& self) {
    World& world = self.world();
    fire(self);
    // The reflection copies his sprite but not his frame, so its shot is started here together
    // with his.
    world.all(Kind::mirrordad).set_frame(0);
    world.play(snd_glass);
    break_next_mirror(world);
}

void aim_again_or_walk_on(Self& self) {
    // Shots one and two leave a mirror_target and set the arming timer again, for 5 steps. The
    // third leaves none, so he is released and shoulders the gun.
    if (self.world().exists(Kind::mirror_target)) {
        self.set_timer(timers::scene_form_arm, 5);
    } else {
        release_player(self.world());
        shoulder_gun(self);
    }
}

/// He shoots at the killer's reflection, a mirror at a time, and the last one is the way on.
void define_three_shots(Catalog& catalog) {
    static constexpr Timer killer_speaks{2};
    catalog.define(Kind::dadaim12, aim_form())
        .with(armable())
        .on_create([](Self& self) {
            self.world().play(snd_rack);
            self.create(Kind::camera, {64, 0});
        })
        .with(after(killer_speaks, 40, creates(Kind::killerdia7)))
        .with(on_stroke(action_prompt(), shoot_mirror))
        .with(after_shot(10, aim_again_or_walk_on));

    // Has no look of its own: as the parent of the three kinds below it lets count and exists take
    // them together.
    catalog.define(Kind::mirror_target);
    for (const Kind kind : {Kind::mirrorway, Kind::mirrorway2, Kind::mirrorway3})
        catalog.define(kind).parent(Kind::mirror_target).sprite(spr_maze_mirror).depth(depths::door);
}

constexpr Timer offer_shot{2};

void duck(Self& self) {
    self[Var::蹲下] = 1;
    self.show(spr_dadduck);
    self.world().play(snd_swap);
    // The shot does not follow at once: after 60 steps offer_shot sets Var::kill to second_window,
    // the window in which the second prompt answers.
    self.set_timer(offer_shot, 60);
}

void shoot_from_crouch(Self& self) {
    World& world = self.world();
    fire_crouched(self);
    world.all(Kind::mirrordad).set_frame(0);
    world.play(snd_man_die);
    for (Instance& minion :
         gun_down(world, Kind::minion2, spr_minion2die, {.splatters = 0, .drops = 7, .guts_right = 9})) {
        minion.gravity = 0.6;
        minion.set_timer(timers::minion2_land, 10);
    }
}

/// Caught between two minions he ducks, and the shotgun of one kills the other.
void define_duck(Catalog& catalog) {
    catalog.define(Kind::dadaim14, aim_form())
        .with(arms_after(50))
        .with(starts_with(Var::蹲下, 0))
        .on_create([](Self& self) {
            self.create(Kind::camera, {32, 0});
        })
        .with(on_stroke(prompt_at({64, 0}, "蹲下"), duck))
        .on_timer(offer_shot, [](Self& self) { self[Var::kill] = second_window; })
        .with(on_stroke(action_prompt({-36, 16}), shoot_from_crouch, second_window))
        .with(recovers_from_crouch(spr_dadaim))
        .on_timer(walk_on, shoulder_gun_and_cut);
}

/// His reflection, which keeps pace beside him.
void define_reflection(Catalog& catalog) {
    // A sprite outside this list is not copied, and the reflection then keeps its last pose.
    static constexpr std::array poses{spr_dad,    spr_dadw,    spr_dadaim,  spr_dads,
                                      spr_daddie, spr_dadduck, spr_dadducks};
    catalog.define(Kind::mirrordad)
        .sprite(spr_dad)
        .depth(depths::figure)
        .on_step([](Self& self) {
            Instance* father = player(self.world());
            // Without a player the reflection stays as it is, here and in the end step.
            if (father == nullptr) return;
            (*father)[Var::idle] = 0;
            self.flipped = (*father)[Var::viewdir] != facing_right;
            if (!self.shows(father->sprite) && std::ranges::count(poses, father->sprite) > 0)
                self.show(father->sprite);
        })
        .on_end_step([](Self& self) {
            // Done at the end of the step, when his own movement is over, so that the reflection
            // does not trail a step behind. It stands 24 to his left whichever way he faces.
            if (const Instance* father = player(self.world()))
                self.jump_to(father->position() + Point{-24, 0});
        })
        // Cooled by the glass it is seen in, so that it reads as his reflection and not as a second man.
        .invisible()
        .on_draw([](const Self& self, Painter& painter) {
            static constexpr Colour through_glass{205, 220, 250};
            painter.sprite(self.sprite, self.position(), self.frame,
                           {.flipped = self.flipped, .alpha = self.alpha, .tint = through_glass});
        })
        .with(stays_on(spr_daddie, 29))
        .with(at_end_of(spr_dads, shows(spr_dadaim)));
}

}  // namespace

void define_mirror_maze(Catalog& catalog) {
    define_three_shots(catalog);
    define_duck(catalog);
    define_reflection(catalog);
}

}  // namespace mossbay
