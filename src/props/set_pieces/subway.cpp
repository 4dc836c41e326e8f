/*
 * Covers three scenes on the train line: boarding at a station, a chase through a carriage and a
 * killing in the tunnel. Each is a chain of timers and touches in which one step starts the next,
 * so a delay changed early on shifts what follows. In the station the train creates its own door;
 * in the carriage the brake calls for one at a marker; in the cab the chain sets `kill`, which
 * holds the prompt open until E is pressed.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

Behaviour sliding_door(Sprite sprite) { return plain(sprite, depths::door).with(stays_on(sprite, 10)); }

void define_station(Catalog& catalog) {
    static constexpr Timer open_door{1};
    catalog.define(Kind::train, prop(spr_train, wall_shadow))
        .depth(depths::door + 1)
        .on_timer(timers::train_arrive,
                  [](Self& self) {
                      self.hspeed = 15;
                      // From 15, losing 0.085 a step, the train needs about 176 steps to stop,
                      // well inside the 250 before its door appears.
                      self.friction = 0.085;
                      self.world().keep_playing(snd_train_stop);
                      self.set_timer(open_door, 250);
                  })
        .on_timer(open_door, [](Self& self) {
            self.create(Kind::traindoor, {152, 32});
            self.world().keep_playing(snd_traindoor);
        });

    // The twins board first.
    static constexpr Timer twins_board{0};
    catalog.define(Kind::traindoor, sliding_door(spr_traindoor))
        .with(after(twins_board, 55,
                    [](Self& self) {
                        // The prompt below waits for both twins to be out of the way, which this
                        // settles after 55 steps.
                        self.world().destroy({Kind::jock1_2, Kind::jock2_2});
                    }))
        .with(usable(enter_prompt, both(clear_of(Kind::jock1_2), clear_of(Kind::jock2_2)), to_next_room));
}

void kick(Self& bag) {
    // Counts the kicks: the twin's makes it 1 and the player's 2, and each handler answers to only
    // one value, so the bag slides at most twice.
    ++bag[Var::bump];
    bag.hspeed = 4;
    bag.friction = 0.8;
}

/// The fleeing twin trips over the luggage and pulls the emergency brake.
void define_carriage(Catalog& catalog) {
    catalog.define(Kind::graffiti, plain(spr_graffiti, depths::scenery)).with(starts_on_random_frame(22));

    catalog.define(Kind::luggage, prop(spr_luggage, floor_shadow))
        .with(starts_on_random_frame(3))
        .on_touch(Kind::jock1_2,
                  [](Self& self, Instance& jock) {
                      if (self[Var::bump] != 0) return;
                      kick(self);
                      self.world().play(snd_luggage);
                      jock.show_from_start(spr_jock_trip);
                      jock.hspeed = 1;
                      jock.set_timer(timers::jock1_2_get_up, 25);
                  })
        .on_touch(Kind::playerpar, [](Self& self, Instance&) {
            if (self[Var::bump] == 1) kick(self);
        });

    static constexpr Timer open_door{0};
    catalog.define(Kind::brakes, prop(spr_brakes, floor_shadow))
        .with(starts_on_frame(0))
        .on_touch(Kind::jock1_2, [](Self& self, Instance&) {
            // The frame doubles as the record that the brake has been pulled, so a second touch
            // does nothing.
            if (!self.at_frame(0)) return;
            World& world = self.world();
            play_all(world, {snd_buzzer, snd_train_brake});
            self.hold(1);
            world.all(Kind::brake_light).hold(1);
            // The doors follow 80 steps later, each made by its marker at the marker's own place.
            world.all(Kind::traindoorsp).set_timer(open_door, 80);
            for (Instance& lamp : world.all(Kind::wall_lamp_far)) {
                // Friction brings the lamps to rest gradually, in place of a sudden stop.
                lamp.friction = 0.2;
                lamp.show_from_start(spr_wall_lamp_train2);
            }
            world.destroy(Kind::train_ambiance);
        });
    catalog.define(Kind::brake_light, prop(spr_brake_light, wall_shadow))
        .with(starts_on_frame(0))
        .on_draw([](const Self& self, Painter& painter) {
            if (self.at_frame(1)) painter.sprite(spr_brake_light_glow, self.position());
        });

    catalog.define(Kind::traindoorsp, marker()).on_timer(open_door, [](Self& self) {
        self.create(Kind::traindoor2);
        self.world().play(snd_traindoor);
        // Its work is done once the door stands.
        self.destroy();
    });
    catalog.define(Kind::traindoor2, sliding_door(spr_traindoor2));
}

/// The front of the train, with the killer at the controls, running the last twin down in the tunnel.
void define_cab(Catalog& catalog) {
    static constexpr Timer close_in{0};
    static constexpr Timer hang_back{1};
    static constexpr Timer sparks{2};
    static constexpr Timer horn{3};
    static constexpr Timer arm{4};
    // The approach runs on a fixed clock: the cab moves off at step 100, sounds the horn at 180,
    // stops at 260 and takes the key from 310. At speed 2 for 160 steps it covers 320.
    catalog.define(Kind::cockpit2, prop(spr_cockpit2, {.offset = {-8, -16}}))
        .with(shines(spr_cockpit_light))
        .with(after(close_in, 100,
                    [](Self& self) {
                        self.hspeed = 2;
                        self.set_timer(horn, 80);
                    }))
        .on_timer(horn,
                  [](Self& self) {
                      World& world = self.world();
                      self.set_timer(hang_back, 80);
                      self.set_timer(sparks, 40);
                      set_music_stage(world, 4);
                      play_all(world, {snd_train_horn, snd_scared});
                      // This pose is also what lets the cab's touch crush him later.
                      world.all(Kind::jock_run).show(spr_jockr2);
                  })
        .on_timer(sparks,
                  [](Self& self) {
                      self.create(5, Kind::spark, {64, 0});
                      self.create(6, Kind::spark, {112, 132});
                      // Re-arms itself, so the sparks go on after the cab has stopped.
                      self.set_timer(sparks, self.world().last_flip({40, 60, 15}));
                  })
        .on_timer(hang_back,
                  [](Self& self) {
                      self.hspeed = 0;
                      self.set_timer(arm, 50);
                  })
        .on_timer(arm, [](Self& self) { self[Var::kill] = 1; })
        .on_draw([](const Self& self, Painter& painter) {
            if (self[Var::kill] == 1) draw_prompt(self.position(), painter, kill_prompt({196, 32}));
        })
        .on_press(Key::e,
                  [](Self& self) {
                      if (self[Var::kill] != 1) return;
                      World& world = self.world();
                      world.create(Kind::killview);
                      world.all(Kind::jock_run).create(Kind::camera);
                      // Clearing this takes down the prompt and makes further presses do nothing
                      // while the cab creeps forward at 0.5.
                      self[Var::kill] = 0;
                      self.hspeed = 0.5;
                      world.play(snd_train_horn);
                  })
        .on_touch(Kind::jock_run,
                  [](Self& self, Instance& jock) {
                      // The crush changes his sprite, so while the two still overlap this handler
                      // runs its course once.
                      if (!jock.shows(spr_jockr2)) return;
                      self.hspeed = 0;
                      jock.hspeed = -2;
                      jock.show_from_start(spr_jock_crush);
                      jock.depth = 1;
                      self.world().play(snd_man_die);
                  })
        .on_timer(timers::cockpit2_cut, creates(Kind::static_));
}

}  // namespace

void define_subway(Catalog& catalog) {
    define_station(catalog);
    define_carriage(catalog);
    define_cab(catalog);
}

}  // namespace mossbay
