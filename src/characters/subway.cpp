// Halloween on the subway: the twins, the passengers and the conductor.

#include <cmath>

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

// Both names stand for timer slot 0, so one kind cannot use the two together. The twin who
// chatters (jock1, jock1_2) has the first, and the twin who follows (jock2, jock2_2) has the
// second.
constexpr Timer talk{0};
constexpr Timer follow_brother{0};

void stroll(Self& self) {
    self.show(spr_jockw);
    self.hspeed = 2;
}

Behaviour walking_twin() { return footsteps(spr_jockw, snd_footstep2).on_leave_room(vanish); }

/// The first 15 frames of spr_jock1 are the shapes of his mouth and hands, shown in no order.
Behaviour chatters() {
    // Each ring holds one random frame, with floor turning a draw such as 14.2 into frame 14, and
    // then sets the timer again. Once another sprite is showing, the next ring returns without
    // doing so and the chatter ends. Whoever shows spr_jock1 again must also restart the timer, as
    // the turner does for jock1_2.
    return Behaviour().on_timer(talk, [](Self& self) {
        if (!self.shows(spr_jock1)) return;
        self.hold(std::floor(self.world().random(15)));
        self.set_timer(talk, self.world().last_flip({4, 5, 6}));
    });
}

void take_stairs(Self& self, Instance& /*mark*/) { self.move(315, 2); }

void define_twins_in_street(Catalog& catalog) {
    catalog.define(Kind::jock1, plain(spr_jock1))
        .with(walking_twin())
        .with(chatters())
        .on_create([](Self& self) {
            self.hold(0);
            self.set_timer(talk, 15);
            // The matching release is in jock2's turner handler, so the player stays locked until
            // the second twin has reached the stairs. Changing how jock2 sets off or where he
            // turns also changes when control comes back.
            lock_player(self.world());
        })
        .on_timer(timers::jock1_speak, creates(Kind::killerdia4))
        .on_timer(timers::jock1_walk,
                  [](Self& self) {
                      stroll(self);
                      // The delay makes the gap between the brothers: 50 ticks at a speed of 2 put
                      // jock1 100 units ahead when jock2 starts.
                      self.world().all(Kind::jock2).set_timer(follow_brother, 50);
                  })
        .on_touch(Kind::turner, take_stairs);

    // Drawn in his clothes, so that he walks in his own way (see `wearers`).
    catalog.define(Kind::jock2, plain(spr_jock2).look(draw_figure))
        .with(walking_twin())
        .on_timer(follow_brother, stroll)
        .on_touch(Kind::turner, [](Self& self, Instance& mark) {
            take_stairs(self, mark);
            release_player(self.world());
        });
}

void sprint(Self& self) {
    self.hspeed = 6;
    self.show(spr_jockr);
}

void define_fleeing_twin(Catalog& catalog) {
    catalog.define(Kind::jock1_2, figure(spr_jockw))
        .with(walking_twin())
        .with(heard(running_tread(spr_jockr, snd_footstep2)))
        .with(chatters())
        .with(starts_moving(2))
        .on_touch(Kind::jock_walk_mark,
                  [](Self& self, Instance& /*mark*/) {
                      self.hspeed = 3;
                      self.show(spr_jockw);
                  })
        .on_touch(Kind::turner,
                  [](Self& self, Instance& mark) {
                      // The mark is used up on the first touch. If it stayed, it would halt him
                      // again when he sprints off, and repeated touches would keep setting the
                      // talk timer back to 15. His brother is stopped and turned here too, since
                      // jock2_2 has no turner handler of his own.
                      self.hspeed = 0;
                      self.flipped = true;
                      self.show(spr_jock1);
                      self.set_timer(talk, 15);
                      self.world().all(Kind::jock2_2).set_hspeed(0).set_flipped(true).show(spr_jock2);
                      mark.destroy();
                  })
        .on_touch(Kind::jock_burst, [](Self& self, Instance& /*remains*/) { sprint(self); })
        .on_timer(timers::jock1_2_get_up, sprint)
        // He scrambles up at once rather than be overtaken.
        .on_touch(Kind::playerpar,
                  [](Self& self, Instance& /*killer*/) {
                      // Only a twin lying in the trip picture reacts. Otherwise he gets up when
                      // timers::jock1_2_get_up rings, and if both happen the second sprint merely
                      // sets the same speed and sprite again.
                      if (self.shows(spr_jock_trip)) sprint(self);
                  })
        .on_touch(Kind::flight_end,
                  [](Self& self, Instance& /*mark*/) {
                      self.world().all(Kind::running).become_without_creation(Kind::next);
                      self.destroy();
                  })
        .on_leave_view([](Self& self) {
            World& world = self.world();
            // Leaving the view counts as an escape only once Var::run is 1, so he may go out of
            // sight earlier without ending the chase. The second test keeps got_away2 to a single
            // instance.
            if (self[Var::run] != 1 || world.exists(Kind::got_away2)) return;
            world.create(Kind::got_away2);
            world.destroy(Kind::playerpar);
            self.destroy();
        });

    catalog.define(Kind::jock_walk_mark, marker());
    catalog.define(Kind::flight_end, marker());
    // Holds the place of the carriage's exit until he has fled through it.
    catalog.define(Kind::running, marker());

    // In the tunnel, in front of the train.
    catalog.define(Kind::jock_run, figure(spr_jockr, rightward_shadow))
        .on_room_start([](Self& self) { set_music_stage(self.world(), 3); })
        .with(at_end_of(spr_jock_crush, [](Self& self) {
            play_all(self.world(), {snd_burst, snd_bone1});
            self.create(9, Kind::drop_noblood, {0, 24});
            // The cockpit is bloodied and its timer started before he is destroyed, so the 150
            // ticks to the cut do not depend on him.
            self.world().all(Kind::cockpit2).show(spr_cockpit2_blood).set_timer(timers::cockpit2_cut, 150);
            self.destroy();
        }));
}

// One link in a chain: when its timer rings, the next size is shown and the following timer set
// for 60 ticks. The lambda copies its arguments, because it runs long after this function has
// returned.
Behaviour swells(Timer when, Sprite bigger, Timer next) {
    return Behaviour().on_timer(when, [=](Self& self) {
        self.show(bigger);
        self.set_timer(next, 60);
    });
}

// Ends the swelling and starts what follows. The jock_burst created here is what sends jock1_2
// sprinting when he touches it, and the killer's close-up gets 30 ticks before its finishing timer
// rings. The victim goes last, as the gore is created from him.
void burst(Self& self) {
    World& world = self.world();
    self.create(13, Kind::drop);
    self.create(19, Kind::guts);
    self.create(Kind::splatter);
    self.create(Kind::jock_burst);
    world.destroy(Kind::ext_ui);
    world.all(Kind::clown_ext).show(spr_clown_ext2).set_timer(timers::clown_ext_finish, 30);
    world.stop(snd_agony);
    play_all(world, {snd_splatter, snd_burst});
    self.destroy();
}

/// The twin who is pumped full from the fire extinguisher.
void define_doomed_twin(Catalog& catalog) {
    // Every stage has a slot of its own, clear of follow_brother in slot 0. Counting from
    // timers::jock2_2_swell at tick 0, the larger pictures come at 0, 60, 120 and 180, and he
    // bursts at 240.
    static constexpr Timer swell_more{3};
    static constexpr Timer swell_further{4};
    static constexpr Timer swell_to_limit{5};
    static constexpr Timer give_way{6};
    catalog.define(Kind::jock2_2, figure(spr_jock2))
        .with(walking_twin())
        // Not from one who comes to kill him.
        .with(makes_way_for({Kind::clown}, 24, 20))
        .with(after(follow_brother, 8, stroll))
        .with(offers(
            kill_prompt(),
            [](const Self& self) {
                return approached_from_left(self, Kind::clown) && holds(self.world(), Kind::ext_ui);
            },
            [](Self& self) { start_close_up(self.world(), Kind::clown_ext); }))
        .on_timer(timers::jock2_2_foam,
                  [](Self& self) {
                      self.create(Kind::smoke_ext);
                      // Both animations quicken together with each puff. A puff comes every 3
                      // ticks, so 30 ticks add about 1.0 to each frame speed. Nothing here caps
                      // the rise; it ends when the burst destroys him and his timer with him.
                      self.frame_speed += 0.1;
                      for (Instance& killer : self.world().all(Kind::clown_ext)) killer.frame_speed += 0.1;
                      self.set_timer(timers::jock2_2_foam, 3);
                  })
        .with(swells(timers::jock2_2_swell, spr_jock_ext2, swell_more))
        .with(swells(swell_more, spr_jock_ext3, swell_further))
        .with(swells(swell_further, spr_jock_ext4, swell_to_limit))
        .with(swells(swell_to_limit, spr_jock_ext5, give_way))
        .on_timer(give_way, burst);

    // The remains drop under their own gravity until they meet ground_block2. They also serve as a
    // trigger, since jock1_2 listens for touching this kind.
    catalog.define(Kind::jock_burst, figure(spr_jock_burst, {.offset = {-8, 0}, .mirrors = false}))
        .on_create([](Self& self) { self.gravity = 0.3; })
        .on_touch(Kind::ground_block2, [](Self& self, Instance& /*ground*/) { self.halt(); });
}

void define_passengers(Catalog& catalog) {
    // A reveller in costume, whose radio drowns the score.
    catalog.define(Kind::hallow7, figure(spr_hallow7, unmirrored_shadow))
        .on_room_end(stops(msc_club))
        .on_step([](Self& self) {
            // The stage music is stopped on every step in earshot, not just on entering, so a
            // score that starts up while the player stands here is silenced too. The room-end
            // handler covers a player who leaves with the radio still playing.
            const bool in_earshot = near_player(self, 220);
            if (in_earshot) self.world().stop(msc_stage3);
            loop_while(self.world(), msc_club, in_earshot);
        });

    // Another: frame 0 at ease, frame 1 shaking a fist at the twin who has barged past.
    catalog.define(Kind::hallow9, figure(spr_hallow9, unmirrored_shadow))
        .with(starts_on_frame(0))
        .with(watches(Kind::jock1_2))
        .on_step([](Self& self) {
            // Frame 0 is also the latch: hold(1) below makes this test fail afterwards, so he
            // shouts once. The twin must be present before the distance to him is asked for.
            if (!self.at_frame(0) || !self.world().exactly_one(Kind::jock1_2)) return;
            if (!self.within(50, Kind::jock1_2)) return;
            self.world().play(snd_angry);
            self.hold(1);
        });

    catalog.define(Kind::conductor, figure(spr_conductor, unmirrored_shadow))
        .solid()
        .with(makes_way_for({Kind::playerpar}, 60, 12))
        .on_step([](Self& self) {
            // Nothing in this definition puts the first picture back, so once the clown has come
            // within 60 the conductor keeps the second one.
            if (self.world().exactly_one(Kind::clown) && near_player(self, 60)) self.show(spr_conductor2);
        })
        .with(offers(
            standard_prompt("拳击"), [](const Self& self) { return approached_from_left(self, Kind::clown); },
            [](Self& self) {
                stop_player(self.world());
                change_player(self.world(), Kind::clown_hit);
            }));
}

}  // namespace

void define_subway_cast(Catalog& catalog) {
    define_twins_in_street(catalog);
    define_fleeing_twin(catalog);
    define_doomed_twin(catalog);
    define_passengers(catalog);
}

}  // namespace mossbay
