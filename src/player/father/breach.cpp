// The father breaks a door down and goes through it in slow motion.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "player/father/shotgun.hpp"
#include "player/player.hpp"

namespace mossbay {
namespace {

// Lets the father charge a closed door: the barrier's prompt turns him into dadcharge, wakes
// whoever waits behind it, and leaves a toppling door and debris in its place. The three barriers
// differ in the rouse action they are given. dadcharge then moves forward by itself while the
// close-up follows a camera, and a shot in that time goes through fire_slowly to pellets, smoke
// and a lingering flash. After the shot he stops, and walk_on hands over to shoulder_gun_and_cut.
void wreck_door(Self& self) {
    Instance& door = self.create(Kind::breached_door);
    door.show(self.sprite);
    door.area = self.area;
    self.create(Kind::breach_debris, {0, self.box().bottom - self.y});
}

void define_wreckage(Catalog& catalog) {
    // It topples into the room about its foot. Its picture's origin is its top left corner.
    catalog.define(Kind::breached_door)
        .depth(depths::prop)
        .on_step([](Self& self) { self.angle = std::max(-90.0, self.angle * 1.03 - 3); })
        .look([](const Self& self, Painter& painter) {
            // The angle goes 0, -3, -6.09 and on, faster each step, and rests at -90 from the
            // 22nd.
            const double height = self.area.height(), tilt = -self.angle * std::numbers::pi / 180;
            // Turning about the top left corner would swing the foot away, so the corner moves
            // instead: upright it is not shifted, and flat at -90 a door 64 high has it 64 to the
            // right and 64 down.
            const Point top{height * std::sin(tilt), height * (1 - std::cos(tilt))};
            painter.sprite(self.sprite, self.position() + top, 0, {.angle = self.angle});
        });
    catalog.define(Kind::breach_debris)
        .sprite(spr_breach_debris)
        .depth(depths::gore)
        .with(stays_on(spr_breach_debris, 59));
}

/// A barrier at a closed door, whose picture the room gives it. `rouse` tells whoever waits behind it.
Behaviour breach_point(const Action& rouse) {
    // The barrier is solid and the father cannot stand in it, so it is tried 8 pixels to the left
    // to find him in front.
    const Condition ready = [](const Self& self) {
        const World& world = self.world();
        return !world.exists(Kind::ammo) && self.touches(Kind::dad, {-8, 0}) &&
               world.has(Kind::dad, Var::viewdir, facing_right);
    };
    return marker().solid().with(offers(prompt_at({-32, -48}, "打破"), ready, [=](Self& self) {
        World& world = self.world();
        play_all(world, {snd_charge, snd_swap});
        world.create(Kind::killview);
        stop_player(world);
        world.all(Kind::dad).become(Kind::dadcharge);
        rouse(self);
        // Reads the barrier's picture, area and box, so it has to come before the barrier is
        // destroyed.
        wreck_door(self);
        self.destroy();
        world.destroy(Kind::darkness);
    }));
}

void open_on_gangsters(Self& self, int music_stage) {
    World& world = self.world();
    self.create(Kind::camera);
    set_dad_music_stage(world, music_stage);
    world.all(Kind::thug2).set_hspeed(-0.3);
    world.all(Kind::mob3_bat).set_hspeed(-0.3);
    world.view(1).hspeed = world.view(1).vspeed = unlimited;
}

void rouse_gangsters(Self& self) {
    World& world = self.world();
    open_on_gangsters(self, 3);
    if (world.exactly_one(Kind::mob3_bat))
        world.all(Kind::mob3_bat).show_from_start(spr_mob3_bat_swing).set_timer(timers::mob3_bat_strike, 45);
    if (world.exactly_one(Kind::armorblack)) {
        world.play(msc_jump);
        world.all(Kind::armorblack).set_timer(timers::armorblack_end_charge, 90);
    }
}

void rouse_gun_crew(Self& self) {
    open_on_gangsters(self, 4);
    self.world().all(Kind::minion5).set_timer(timers::minion5_alarm, 80);
}

// The camera starts at the player here, where the other two rouse actions start it at the barrier.
void rouse_killer(Self& self) {
    World& world = self.world();
    world.all(Kind::playerpar).create(Kind::camera);
    world.all(Kind::clowncarry).set_hspeed(-4).show(spr_clowncarryw);
    world.play(msc_jumpscare);
}

void define_breach_points(Catalog& catalog) {
    catalog.define(Kind::breach, breach_point(rouse_gangsters));
    catalog.define(Kind::breach2, breach_point(rouse_gun_crew));
    catalog.define(Kind::breach3, breach_point(rouse_killer));
}

void fire_slowly(Self& self) {
    World& world = self.world();
    world.create(Kind::riff);
    // The step handler resets the speed to 1 while spr_dadcharge shows; the new picture below ends
    // that, and this drag can then stop him.
    self.friction = 0.5;
    self.create(Kind::flareslow, {38, -10});
    self.create(8, Kind::bullet, {38, 2});
    self.show_from_start(spr_dadcharges);
    spend_shell(world);
    world.play(snd_shotgun);
}

void define_charge(Catalog& catalog) {
    catalog.define(Kind::dadcharge, player_form(spr_dadcharge, unmirrored_shadow))
        .with(arms_after(50))
        // There is no shooting his way past the machine gun.
        .on_timer(timers::scene_form_arm,
                  [](Self& self) {
                      // Takes back the window that arms_after opens after 50, so it has to act
                      // after it.
                      if (self.world().exists(Kind::minion5)) self[Var::kill] = window_shut;
                  })
        .on_create([](Self& self) { self.hspeed = 1; })
        .on_step([](Self& self) {
            if (self.shows(spr_dadcharge)) self.hspeed = 1;
            self.world().view(1).follows = Kind::camera;
        })
        .with(on_stroke(action_prompt({42, -16}), fire_slowly))
        .with(at_frame(spr_dadcharges, 30,
                       [](Self& self) {
                           self.create(Kind::shellslow, {24, -12});
                           self.world().play(snd_rack);
                       }))
        .with(at_end_of(spr_dadcharges,
                        [](Self& self) {
                            self.hspeed = 0;
                            self.show(spr_dadaim);
                            self.set_timer(walk_on, 25);
                        }))
        .on_timer(walk_on, shoulder_gun_and_cut);
}

void define_slow_shot(Catalog& catalog) {
    static constexpr Timer puff{0};
    // One pellet of the blast.
    catalog.define(Kind::bullet)
        .sprite(spr_bullet)
        .depth(depths::particle)
        .on_create([](Self& self) {
            World& world = self.world();
            self.hspeed = world.last_flip({7, 6, 5});
            // Up to 1 up or down against at least 5 across keeps a pellet within about 11 degrees
            // of level.
            self.vspeed = world.random(world.one_in(2) ? 1 : -1);
        })
        .with(every(puff, 1,
                    [](Self& self) {
                        // A pellet covers 5 to 7 pixels a step, so two wisps 4 apart fill the gap.
                        self.create(Kind::trail);
                        self.create(Kind::trail, {4, 0});
                    }))
        .on_step([](Self& self) { self.angle = self.direction(); })
        .on_leave_room(vanish);
    // A wisp of smoke, a few pixels long, that thins away behind a pellet.
    catalog.define(Kind::trail, flash(spr_trail));
    catalog.define(Kind::flareslow, flash(spr_flare))
        .on_create([](Self& self) { self.frame_speed = 0.5; })
        .on_end_step([](Self& self) {
            // Done at the end of the step, after the father has moved, so the flash keeps up with
            // him.
            if (const Instance* father = player(self.world()))
                self.jump_to(father->position() + Point{38, 2});
        });
}

}  // namespace

void define_breach(Catalog& catalog) {
    define_breach_points(catalog);
    define_wreckage(catalog);
    define_charge(catalog);
    define_slow_shot(catalog);
}

}  // namespace mossbay
