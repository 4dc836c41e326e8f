// Amanda, wherever she is not the player.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

/// She bolts from her hiding place in the father's trailer.
void define_bolt(Catalog& catalog) {
    catalog.define(Kind::amanda_spawn, marker()).on_timer(timers::amanda_spawn_burst, [](Self& self) {
        World& world = self.world();
        world.play(msc_jumpscare);
        self.create(Kind::runner);
        world.destroy(Kind::msc_vice_holder);
        world.stop(msc_vice);
        self.destroy();
    });

    static constexpr Timer get_out{0};
    catalog
        .define(Kind::runner, figure(spr_amanda_run, unmirrored_shadow))
        // She runs a little nearer than where the detective stands, past in front of him.
        .look([](const Self& self, Painter& painter) {
            Instance nearer = self;
            nearer.y += 6;
            shadowed(unmirrored_shadow)(nearer, painter);
        })
        .with(starts_moving(7))
        .with(heard({.sound = snd_footstep3, .first_strike = 5, .second_strike = 11}))
        .on_touch(Kind::playerpar,
                  [](Self& /*self*/, Instance& detective) {
                      detective.flipped = false;
                      detective[Var::viewdir] = facing_right;
                  })
        .on_touch(Kind::trailer_table, [](Self& self, Instance& /*table*/) { self.depth = -1; })
        .on_touch(Kind::lamp2,
                  [](Self& self, Instance& lamp) {
                      if (self[Var::lamp] != 0) return;
                      self[Var::lamp] = 1;
                      self.world().play(snd_bonk);
                      lamp.flipped = true;
                      lamp.show_from_start(spr_lamp2angle);
                      lamp.jump_to(lamp.position() + Point{80, 40});
                  })
        .with(after(get_out, 40, [](Self& self) {
            World& world = self.world();
            world.create(Kind::msc_chase_holder);
            world.create(Kind::runner_dia);
            world.play(snd_door);
            self.destroy();
        }));

    catalog.define(Kind::trailer_table, prop(spr_trailer_table));
    // A standard lamp; knocked over, it is mirrored and lies 80 px on and 40 px lower, once it has tipped.
    catalog.define(Kind::lamp2, prop(spr_lamp2)).with(starts_on_frame(0)).with(stays_on(spr_lamp2angle, 6));
}

void define_chase(Catalog& catalog) {
    catalog.define(Kind::amanda_run, figure(spr_amanda_run))
        .with(starts_moving(4.8))
        .with(heard(running_tread(spr_amanda_run, snd_footstep3)))
        .with(at_end_of(spr_amanda_throw, [](Self& self) { self.show(spr_amanda_run); }))
        .on_touch(Kind::turner,
                  [](Self& self, Instance& dead_end) {
                      dead_end.destroy();
                      self.friction = 0.7;
                      self.show(spr_amanda);
                  })
        .on_leave_view([](Self& self) {
            World& world = self.world();
            if (world.exists(Kind::got_away)) return;
            world.create(Kind::got_away);
            world.destroy({Kind::playerpar, Kind::amanda_run});
        });

    // Passers-by. The first also rides the subway, where he stares at the fleeing twin.
    catalog.define(Kind::citizen1, figure(spr_citizen1))
        .with(watches(Kind::amanda_run))
        .with(watches(Kind::jock1_2));
    catalog.define(Kind::watcher2, figure(spr_watcher2)).with(watches(Kind::amanda_run));
}

/// Questioned in her cell, alone in it as the killing starts, and in the SWAT truck.
void define_custody(Catalog& catalog) {
    catalog.define(Kind::amanda_sit, figure(spr_amanda_sit))
        .on_timer(timers::amanda_sit_fade, creates(Kind::fade_out_medium));

    static constexpr Timer jump_up{0};
    static constexpr Timer call_out{1};
    catalog.define(Kind::amanda_sit2, figure(spr_amanda_sit))
        .with(fade_in_at_room_start())
        .on_room_start([](Self& self) {
            set_music_stage(self.world(), 2);
            self.set_timer(jump_up, 50);
        })
        .on_timer(jump_up,
                  [](Self& self) {
                      self.show(spr_amanda2);
                      self.flipped = true;
                      self.world().play(snd_murderparty);
                      self.set_timer(call_out, 50);
                  })
        .on_timer(call_out, creates(Kind::amandadia3));

    static constexpr Timer speak{0};
    catalog.define(Kind::amanda_sit3, figure(spr_amanda_sit))
        .with(fade_in_at_room_start())
        .with(after(speak, 100, creates(Kind::amandadia5)));
}

void define_captivity(Catalog& catalog) {
    catalog.define(Kind::amanda_caged, figure(spr_amanda_caged, unmirrored_shadow))
        .with(opens_within(100, Kind::cagedia));

    // Strung up by the wrists, 16 px clear of the floor, until the detective cuts her down.
    catalog.define(Kind::amanda_caged2, figure(spr_amanda_tied, {.offset = {-8, 0}}))
        .on_room_start([](Self& self) { self.world().all(Kind::lamp_line).hold(1); })
        .with(opens_within(10, Kind::cagedia2))
        .with(heard(running_tread(spr_amanda2_run, snd_footstep3)))
        .on_touch(Kind::grey_exit5, [](Self& self, Instance& door) {
            self.world().play(snd_door);
            door.show_from_start(spr_greydooropen);
            self.destroy();
        });
}

/// Her body drops from the dragon's mouth: frame 0 falling, frame 1 on the floor.
void define_death(Catalog& catalog) {
    static constexpr Timer be_seen{0};
    catalog.define(Kind::amanda_dead, plain(spr_amanda_dead))
        .on_create([](Self& self) {
            self.world().play(msc_jump);
            self.hold(0);
            self.gravity = 0.4;
        })
        .on_touch(Kind::solid_block,
                  [](Self& self, Instance& /*floor*/) {
                      if (!self.at_frame(0)) return;
                      self.halt();
                      self.settle(10);
                      self.hold(1);
                      self.create(Kind::blood);
                      self.create(7, Kind::drop);
                      play_all(self.world(), {snd_smash, snd_bone1});
                      self.set_timer(be_seen, 30);
                  })
        .on_timer(be_seen, creates(Kind::dragondia));
}

}  // namespace

void define_amanda_scenes(Catalog& catalog) {
    define_bolt(catalog);
    define_chase(catalog);
    define_custody(catalog);
    define_captivity(catalog);
    define_death(catalog);
}

}  // namespace mossbay
