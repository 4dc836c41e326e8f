/*
 * Makes obstacles that Amanda knocks over as she runs and that the detective then jumps or trips
 * on, and a bottle that she throws. An obstacle's `fall` goes to 1 for good when she touches it,
 * while `使用` is 1 only between that and the detective's jump or stumble. Both outcomes clear `使用`
 * and go through `break_stride`, which sets his pose and speed and starts a timer on `coprun2`.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

// What differs between one obstacle and another; `obstacle` copies it into its handlers, so a
// temporary will do.
struct Obstacle {
    Sprite standing;
    Sprite toppled;  ///< Frame 0 plain, frame 1 highlighted.
    Sound crash;
    Sound trip;
    double shove;  ///< How far left it jumps when knocked over.
    double friction;
    Condition in_jumping_range;
};

void break_stride(World& world, Sprite pose, double speed, int steps) {
    world.all(Kind::playerpar).show(pose);
    world.all(Kind::coprun2).set_hspeed(speed).set_timer(timers::coprun2_run, steps);
}

/// Amanda knocks it into the detective's way; he jumps it or trips.
Behaviour obstacle(const Obstacle& thing) {
    return prop(thing.standing, standing_shadow)
        .with(starts_on_frame(1))
        .on_touch(Kind::amanda_run,
                  [=](Self& self, Instance& amanda) {
                      // She can overlap it for several steps, and it must not jump left and crash
                      // again on each.
                      if (self[Var::fall] != 0) return;
                      self[Var::fall] = 1;
                      self[Var::使用] = 1;
                      self.world().play(thing.crash);
                      amanda.show(spr_amanda_throw);
                      self.show_from_start(thing.toppled);
                      self.x -= thing.shove;
                      self.hspeed = -5;
                      self.friction = thing.friction;
                  })
        .on_step([](Self& self) {
            if (self[Var::fall] != 1) return;
            highlight(self, self[Var::使用] == 1 && self.within(20, Kind::playerpar));
        })
        .with(offers(standard_prompt("跳跃"), both(is(Var::使用, 1), thing.in_jumping_range),
                     [](Self& self) {
                         // Cleared so that his leap across it does not count as a trip: the
                         // `coprun2` touch below ignores it from now on.
                         self[Var::使用] = 0;
                         play_all(self.world(), {snd_grunt, snd_jump});
                         break_stride(self.world(), spr_copjump, 4, 10);
                     }))
        .on_touch(Kind::coprun2, [=](Self& self, Instance&) {
            if (self[Var::使用] != 1) return;
            self[Var::使用] = 0;
            play_all(self.world(), {thing.trip, snd_stumble});
            // A stumble costs more than a jump: speed 2 for 32 steps against 4 for 10.
            break_stride(self.world(), spr_copstumble, 2, 32);
        });
}

void shatter(Self& bottle) {
    bottle.world().play(snd_bottle);
    // Thrown from the bottle's position, so they come before it is destroyed.
    bottle.create(5, Kind::beer_shard);
    bottle.destroy();
}

void define_bottle(Catalog& catalog) {
    catalog.define(Kind::beer_throw, prop(spr_beer, wall_shadow))
        .on_touch(Kind::amanda_run,
                  [](Self& self, Instance& amanda) {
                      // Without this the bottle would start its throw anew, 8 further right and
                      // down, for as long as she touched it.
                      if (self[Var::投掷] != 0) return;
                      self.jump_to(self.position() + Point{8, 8});
                      self[Var::投掷] = 1;
                      self.world().play(snd_throw);
                      amanda.show(spr_amanda_throw);
                      self.show_from_start(spr_beer_throw);
                      self.hspeed = -6;
                      self.gravity = 0.3;
                  })
        .on_touch(Kind::playerpar,
                  [](Self& self, Instance&) {
                      self.world().play(snd_stumble);
                      shatter(self);
                  })
        .on_touch(Kind::ground_block, [](Self& self, Instance&) { shatter(self); });

    catalog.define(Kind::beer_shard, plain(spr_beer_shard, depths::particle))
        .with(starts_on_random_frame(8))
        .with(tossed(10, 0.4))
        .with(turns_with_its_motion())
        .on_leave_room(vanish);
}

}  // namespace

void define_street_chase(Catalog& catalog) {
    catalog.define(Kind::trash_block, obstacle({
                                          .standing = spr_trashcan,
                                          .toppled = spr_trash_down,
                                          .crash = snd_trash,
                                          .trip = snd_bonk,
                                          .shove = 24,
                                          .friction = 0.8,
                                          .in_jumping_range =
                                              [](const Self& self) {
                                                  // The sprite test keeps the prompt away while he is
                                                  // still jumping or stumbling.
                                                  return self.within(20, Kind::playerpar) &&
                                                         self.world().shows(Kind::playerpar, spr_coprun);
                                              },
                                      }));
    // Its range of 25 is wider than the 20 at which `obstacle` highlights, so the prompt can come
    // a little before the light.
    catalog.define(Kind::bench2,
                   obstacle({
                       .standing = spr_bench2,
                       .toppled = spr_bench2_pushed,
                       .crash = snd_bench,
                       .trip = snd_bench,
                       .shove = 0,
                       .friction = 0.7,
                       .in_jumping_range = [](const Self& self) { return self.within(25, Kind::playerpar); },
                   }));
    define_bottle(catalog);
}

}  // namespace mossbay
