/*
 * Sets up the way into the castle: supplies, a drawbridge, a portcullis and the doors. The bolt
 * count lives on the bolts_ui instance, where the barrel refills it and the cogs spend it. A cog
 * goes through two stages, spent when it is shot at and hit when the bolt lands, and only the
 * landing starts its machine. The first cog lowers the bridge; the second, or the power box, lifts
 * the bars that keep the castle door from being used.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

constexpr int full_quiver = 10;
constexpr int broken_frame = 3;

// Without a counter in the world the answer is 0, so callers need no null check, but they cannot
// tell an empty quiver from a missing one.
int bolts_left(const World& world) {
    const Instance* counter = world.first(Kind::bolts_ui);
    return counter != nullptr ? (*counter)[Var::shells] : 0;
}

void define_supplies(Catalog& catalog) {
    catalog.define(Kind::chest, prop(spr_chest, floor_shadow))
        .with(starts_with(Var::使用, 1))
        .with(device(raised_prompt("打开"), is(Var::使用, 1), [](Self& self) {
            World& world = self.world();
            // Ends the chest's use, since its prompt depends on Var::使用 being 1; the bow is handed
            // out once.
            spend(self);
            play_all(world, {snd_stairs, snd_swap});
            world.create(Kind::bowdia);
            world.create(Kind::bow_ui);
        }));

    // The counter must exist as well: bolts_left gives 0 without one, and the barrel would then
    // offer bolts that have nowhere to be counted.
    const auto short_of_bolts = [](const Self& self) {
        return self.world().exists(Kind::bolts_ui) && bolts_left(self.world()) < full_quiver;
    };
    catalog.define(Kind::barrel2, prop(spr_bolt_barrel, wall_shadow))
        .with(highlights(short_of_bolts))
        .with(usable_by(Kind::cop, raised_prompt("弹药"), short_of_bolts, [](Self& self) {
            self.hold(plain_frame);
            self.world().play(snd_swap);
            // Sets the count instead of adding to it, so 3 bolts become 10 and not 13.
            self.world().all(Kind::bolts_ui).set(Var::shells, full_quiver);
        }));
}

/// A target for the crossbow, which sets its machine going the first time that it is hit.
Behaviour cog(const Action& release) {
    // Both the highlight and the shot rely on this one test, so a cog that lights up under the
    // crosshair is also one that can be shot.
    const auto shootable = [](const Self& self) {
        return self[Var::使用] == 1 && bolts_left(self.world()) > 0;
    };
    return prop(spr_cog, wall_shadow)
        // Shot at, it stays whole until the bolt has landed in it.
        .look([](const Self& self, Painter& painter) {
            // The broken frame goes onto a copy, because self is const while drawing and its real
            // frame belongs to hold and spend.
            Instance broken = self;
            if (self[Var::hit] == 1) broken.frame = broken_frame;
            shadowed(wall_shadow)(broken, painter);
        })
        .with(starts_on_frame(plain_frame))
        .with(starts_with(Var::使用, 1))
        .on_step([=](Self& self) {
            // After a miss it is a target again, or the room would have no way on.
            if (self[Var::使用] == 0 && self[Var::hit] == 0 && !self.world().exists(Kind::crosshair2)) {
                // Reached when the shot is spent, no bolt has landed and the aim is over. After a
                // hit Var::hit is 1, so the cog is not armed again.
                self[Var::使用] = 1;
                self.hold(plain_frame);
            }
            if (shootable(self)) highlight(self, self.touches(Kind::crosshair2));
        })
        .on_press(Key::e,
                  [=](Self& self) {
                      // Stops the shot before anything is paid for. It also ignores a second press
                      // while the bolt is in flight, as the cog is spent by then.
                      if (!shootable(self) || !self.touches(Kind::crosshair2)) return;
                      World& world = self.world();
                      // The test above has ensured at least one bolt, so the count can reach 0 but
                      // does not go below it.
                      world.all(Kind::bolts_ui).add(Var::shells, -1);
                      spend(self);
                      world.play(snd_crossbow);
                      world.all(Kind::crosshair2).set(Var::射击, 0);
                      world.all(Kind::copaim).create(Kind::bolt);
                  })
        .on_touch(Kind::bolt, [=](Self& self, Instance& bolt) {
            World& world = self.world();
            bolt.halt();
            // The bolt stays where it struck and changes kind, so it no longer counts as a bolt
            // touching the cog.
            bolt.become_without_creation(Kind::stuck_bolt);
            play_all(world, {snd_arrow, snd_lock});
            self.create(3, Kind::rico);
            // Set before the check for an earlier hit, so a stray bolt ends the aim after 40 steps
            // too.
            world.all(Kind::crosshair2).set_timer(timers::crosshair2_end_aim, 40);
            // A stray second bolt must not run the machine again.
            if (self[Var::hit] == 1) return;
            self[Var::hit] = 1;
            // Spent once more in case the cog had become a target again while this bolt was still
            // flying.
            spend(self);
            self.angle += 45;
            world.play(snd_drawbridge);
            release(self);
        });
}

/// Upright at angle 0, hinged at its foot on the far bank; at 90 it lies across the moat to the left.
void define_drawbridge(Catalog& catalog) {
    // The cog merely raises a flag; the bridge does the turning in its own step handler.
    catalog.define(Kind::cog, cog([](Self& self) { self.world().all(Kind::bridge).set(Var::hit, 1); }));
    // An unseen barrier over the moat, removed once the bridge is down.
    catalog.define(Kind::red, marker()).solid();
    catalog.define(Kind::bridge, prop(spr_bridge, {.offset = {-2, 2}, .turns = true}))
        .on_room_end(stops(snd_drawbridge))
        .on_step([](Self& self) {
            if (self[Var::hit] != 1) return;
            if (below(self.angle, 90)) {
                // One degree per step, so the fall from upright takes 90 steps. The return skips
                // the landing below until then.
                self.angle += 1;
                return;
            }
            World& world = self.world();
            // Clearing the flag makes the landing happen once; otherwise the thud would sound on
            // every later step.
            self[Var::hit] = 0;
            world.play(snd_wood);
            world.stop(snd_drawbridge);
            world.destroy(Kind::red);
            // Set exactly, so that no rounding is left over from the separate steps.
            self.angle = 90;
        });
}

void raise_portcullis(World& world, int steps) {
    // The bars rise 100 pixels whatever the duration: 200 steps give a speed of -0.5, 50 steps
    // give -2. Writing 100.0 matters, since whole-number division of 100 by 200 would give 0. The
    // count must not be zero.
    world.all(Kind::castlebars).set_vspeed(-100.0 / steps).set_timer(timers::castlebars_stop, steps);
}

void define_portcullis(Catalog& catalog) {
    catalog.define(Kind::castlebars, prop(spr_castlebars, {.offset = {-2, 2}, .turns = true}))
        .on_room_end(stops(snd_drawbridge))
        .on_timer(timers::castlebars_stop, [](Self& self) {
            self.vspeed = 0;
            self.world().stop(snd_drawbridge);
        });

    // The detective raises it with a bolt, the killer by breaking the power box.
    catalog.define(Kind::cog2, cog([](Self& self) { raise_portcullis(self.world(), 200); }));
    catalog.define(Kind::electrical4, prop(spr_power_box, wall_shadow))
        .with(starts_with(Var::使用, 1))
        .with(device(raised_prompt("打破"), is(Var::使用, 1), [](Self& self) {
            World& world = self.world();
            self.create(5, Kind::spark, {32, 16});
            set_music_stage(world, 3);
            spend(self);
            // The power box starts the drawbridge sound itself; on the other route the cog has
            // already done so. Both rely on castlebars_stop to end it.
            play_all(world, {snd_lock, snd_power, snd_drawbridge});
            raise_portcullis(world, 50);
            change_player(world, Kind::clownwalk);
        }));
}

/// The door opens in the detective's face, and it is his father.
void meet_father(Self& self) {
    World& world = self.world();
    world.play(msc_jump2);
    // Closes the door's own condition, so the meeting cannot be started a second time.
    self[Var::使用] = 0;
    turn_player(world, facing_right);
    world.all(Kind::playerpar).create(Kind::dadapp, {24, 0});
    change_player(world, Kind::copaim3);
}

}  // namespace

void define_castle_gate(Catalog& catalog) {
    catalog.define(Kind::castlegate, plain(spr_castlegate, depths::door))
        .with(starts_on_frame(0))
        .with(usable_by(Kind::cop, enter_prompt, {}, onward(snd_stairs)));
    define_supplies(catalog);
    define_drawbridge(catalog);
    define_portcullis(catalog);
    // Usable only once the bars have cleared it, which makes raise_portcullis the key to this
    // door.
    catalog.define(Kind::castledoor, plain(spr_castledoor, depths::door))
        .with(starts_with(Var::使用, 1))
        .with(usable(enter_prompt, both(is(Var::使用, 1), clear_of(Kind::castlebars)), meet_father));
}

}  // namespace mossbay
