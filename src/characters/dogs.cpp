// The priest's shepherd dog, which follows first the killer and then the father.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

// The dog turns towards the player only while the bark sprite shows, so a sleeping, running or
// sitting dog keeps the way it faces.
Behaviour barks_at_player() {
    return sounds_at(spr_dog2_bark, 0, snd_dog_bark).on_step([](Self& self) {
        if (self.shows(spr_dog2_bark)) face(self, Kind::playerpar);
    });
}

// The speed is not cleared here; friction is left to wear it down while the bark plays from its
// first frame.
void skid_and_bark(Self& self) {
    self.friction = 0.7;
    self.show_from_start(spr_dog2_bark);
}

/// Asleep in the priest's yard; a snapped twig wakes it.
void define_sleeping_dog(Catalog& catalog) {
    catalog.define(Kind::dog2, figure(spr_dog2_sleep))
        .on_step([](Self& self) {
            // Judged anew on each step, so the snoring depends on both the sleeping sprite and a
            // player within 200. The handler for the room's end stops it as well, for a player who
            // leaves while the dog sleeps.
            loop_while(self.world(), snd_dog_sleep, self.shows(spr_dog2_sleep) && near_player(self, 200));
        })
        .with(barks_at_player())
        .on_timer(timers::dog2_catch, creates(Kind::static_die))
        .on_room_end(stops(snd_dog_sleep));
}

/// It comes for its master's murderer, and is won over.
void define_orphaned_dog(Catalog& catalog) {
    static constexpr Timer be_named{0};
    catalog.define(Kind::dog_run, figure(spr_dog2_run, unmirrored_shadow))
        .on_create([](Self& self) {
            World& world = self.world();
            world.play(snd_dog_growl);
            self.hspeed = 5;
            // Marks the charge as under way; the step handler clears it when the dog arrives.
            self[Var::run] = 1;
            world.all(Kind::playerpar).set(Var::viewdir, facing_left).set_flipped(true);
            world.all(Kind::priest2).set_solid(false);
        })
        .with(sounds_at(spr_dog2_run, 2, snd_footstep3))
        .on_step([](Self& self) {
            // Clearing the mark makes the arrival happen once. Without it, each step within 60 of
            // the player would start the bark again from its first frame and change the player
            // again.
            if (self[Var::run] != 1 || !near_player(self, 60)) return;
            self[Var::run] = 0;
            skid_and_bark(self);
            change_player(self.world(), Kind::clown);
        })
        .with(sounds_at(spr_dog2_bark, 0, snd_dog_bark))
        .with(offers(
            raised_prompt("摸狗"),
            [](const Self& self) {
                // The bark sprite doubles as the state: there is no petting during the charge, and
                // none a second time, since accepting the offer shows the sitting dog.
                return self.shows(spr_dog2_bark) && approached_from_right(self, Kind::clown);
            },
            [](Self& self) {
                World& world = self.world();
                world.play(snd_dog_pant);
                self.show(spr_dog_sit);
                self.set_timer(be_named, 70);
                world.stop(msc_stage4);
                world.destroy(Kind::stage_music);
                change_player(world, Kind::clown_pet);
                bring_player(self, 35);
                stop_player(world);
            }))
        .on_timer(be_named,
                  [](Self& self) {
                      self.world().destroy(Kind::killview);
                      self.world().create(Kind::killerdia3);
                  })
        .on_room_end(stops(snd_dog_pant));
}

/// It holds the father at bay outside the cabin until he fires over its head.
void define_guard_dog(Catalog& catalog) {
    static constexpr Timer father_aims{0};
    // Var::alert holds the stage: 0 waiting, 1 charging, 2 at bay. Each stage is entered once, so
    // the sounds, the lock on the player and the timer are not repeated.
    catalog.define(Kind::dog3, figure(spr_dog2))
        .with(starts_facing_left())
        .on_step([](Self& self) {
            if (self[Var::alert] == 0 && near_player(self, 230)) {
                self[Var::alert] = 1;
                lock_player(self.world());
                self.show(spr_dog2_run);
                play_all(self.world(), {snd_dog_growl, snd_dog_bark, msc_jumpscare});
                self.hspeed = -5;
            }
            // Tested after the first stage on the same step, so a dog that is already within 40
            // when it notices the player goes straight from 0 to 2.
            if (self[Var::alert] == 1 && near_player(self, 40)) {
                self[Var::alert] = 2;
                skid_and_bark(self);
                self.set_timer(father_aims, 70);
            }
        })
        .with(barks_at_player())
        .on_timer(father_aims, [](Self& self) {
            start_close_up(self.world(), Kind::dadaim6);
            self.world().play(snd_rack);
            // Leaving the bark sprite also ends the barking and turning that barks_at_player ties
            // to it.
            self.show(spr_dog2_growl);
        });
}

/// Runs in and leaps at a man, whose own rules take over when it hits him.
Behaviour rescuer(Kind prey, double side) {
    // The side must be -1 or 1, because it sets both direction and speed: -1 mirrors the dog and
    // runs it at -6, then leaps at -7.
    return figure(spr_dog2_run)
        .on_create([=](Self& self) {
            self.flipped = side < 0;
            self.hspeed = 6 * side;
            play_all(self.world(), {snd_dog_growl, snd_dog_bark});
        })
        .on_step([=](Self& self) {
            // Var::jump lets the leap happen once; otherwise the speed, sprite and bark would be
            // set again on each step near the prey.
            if (self[Var::jump] != 0 || !self.within(60, prey)) return;
            self[Var::jump] = 1;
            self.hspeed = 7 * side;
            self.show(spr_dog2_jump);
            self.world().play(snd_dog_bark);
        });
}

}  // namespace

void define_dogs(Catalog& catalog) {
    define_sleeping_dog(catalog);
    define_orphaned_dog(catalog);
    define_guard_dog(catalog);
    // In front of its man, who himself falls in front of the father.
    catalog.define(Kind::dog4, rescuer(Kind::mob4sword, -1)).depth(-2);
    // Joins the on_create that rescuer already brings; the dog needs both, one to set it running
    // and one to add the camera.
    catalog.define(Kind::dog5, rescuer(Kind::divir3, 1)).on_create([](Self& self) {
        self.create(Kind::camera);
    });
}

}  // namespace mossbay
