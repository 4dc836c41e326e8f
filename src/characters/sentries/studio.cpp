// The television studio: the cameraman on the prowl, and the reporter in his cheap clown suit.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

// The cameraman's scenes hang on two flags that the handlers below share. Var::alert records that
// he has seen the player, and Var::kill that he has reached the lure stop. This test is handed to
// his patrol as its distraction, so it holds from the moment he is alerted, or while a soundboard
// has its own flag at 1.
bool off_his_beat(const Self& self) {
    return self[Var::alert] != 0 || self.world().has(Kind::soundboard, Var::按, 1);
}

// Runs on each step but acts once: setting Var::alert makes the guard return from then on, so a
// single cameramandia2 is created. The same flag makes off_his_beat true and withdraws the kill
// prompt. He sees only the way he faces, left when flipped, so a player behind him goes unnoticed
// even within 150.
void look_out(Self& self) {
    const bool ahead = self.flipped ? player_is_left(self) : player_is_right(self);
    if (self[Var::alert] != 0 || !ahead || !near_player(self, 150) || player_hidden(self.world())) return;
    self[Var::alert] = 1;
    self.hspeed = 0;
    self.show(spr_cameraman2);
    self.world().create(Kind::cameramandia2);
}

void define_cameraman(Catalog& catalog) {
    catalog.define(Kind::cameraman2, plain(spr_cameraman2));
    catalog.define(Kind::lure_stop, marker());

    catalog.define(Kind::cameraman2_patrol, figure(spr_cameraman2))
        .on_create([](Self& self) { self.set_timer(patrol_set_off, 100); })
        .with(patrols({
            .standing = spr_cameraman2,
            .tread = {.sprite = spr_cameraman2w, .sound = snd_footstep2, .earshot = 500},
            .walk =
                [](World& world) {
                    return world.last_flip({70, 100, 80, 150});
                },
            .stand =
                [](World& world) {
                    return world.last_flip({70, 50, 30, 15});
                },
            .distracted = off_his_beat,
        }))
        .on_step(look_out)
        .on_touch(Kind::lure_stop,
                  [](Self& self, Instance& /*stop*/) {
                      // Only the first touch counts. A later one would put spr_cameraman2 back
                      // over the down or hurt pictures, and with it bring back the kill prompt.
                      if (self[Var::kill] != 0) return;
                      self[Var::kill] = 1;
                      self.show(spr_cameraman2);
                      self.hspeed = 0;
                      self.depth = -1;
                  })
        .with(offers(
            kill_prompt(),
            [](const Self& self) {
                // All four conditions are needed: he must have been lured to the stop and not have
                // seen the killer. The sprite test withdraws the prompt as soon as the attack
                // changes his picture.
                return approached_from_right(self, Kind::clown) && self[Var::kill] == 1 &&
                       self[Var::alert] == 0 && self.shows(spr_cameraman2);
            },
            [](Self& self) {
                set_music_stage(self.world(), 4);
                start_close_up(self.world(), Kind::clown_cam);
                bring_player(self, 44);
            }))
        .with(at_end_of(spr_cameraman_down, [](Self& self) { self.show(spr_cameraman_hurt); }))
        .with(at_end_of(spr_cameraman_hit, [](Self& self) { self.show(spr_cameraman_hurt); }));
}

Behaviour walking_reporter() { return figure(spr_reporter2w).with(footsteps(spr_reporter2w, snd_footstep2)); }

void define_costumed_reporter(Catalog& catalog) {
    // Overheard by the killer, with the mask still in his hand.
    catalog.define(Kind::reporter_mask, figure(spr_reporter_mask))
        .with(footsteps(spr_reporter2w, snd_footstep2))
        .with(at_end_of(spr_reporter2_masking, [](Self& self) {
            self.world().all(Kind::cameramandia).add(Var::dia, 1);
            self.show(spr_reporter2);
        }));

    // Called by the cameraman, he walks in on the real killer.
    catalog.define(Kind::reporter2_alert, walking_reporter())
        .on_create([](Self& self) {
            // He is turned before the speed is worked out, because facing() gives the speed its
            // sign: with the player on his left he walks at -4, otherwise at 4.
            self.flipped = player_is_left(self);
            self.hspeed = 4 * self.facing();
        })
        .on_step([](Self& self) {
            // The walking sprite doubles as a once-only latch. The alert picture shown below makes
            // later steps return here, so the sting and the alert marks are not repeated.
            if (!self.shows(spr_reporter2w) || !near_player(self, 100)) return;
            play_all(self.world(), {msc_jumpscare, snd_alert});
            self.hspeed = 0;
            self.show(spr_reporter2_alert);
            self.create(Kind::alert, overhead);
            self.world().all(Kind::cameraman2_patrol).show(spr_cameraman_alert).create(Kind::alert, overhead);
        });

    // He comes back to find the body.
    static constexpr Timer speak{0};
    catalog.define(Kind::reporter2_discover, walking_reporter())
        .with(starts_facing_left())
        .with(starts_moving(-3))
        .on_step([](Self& self) {
            // Changing the sprite below also stops this from running again. Otherwise each step
            // near the soundboard would set the timer back to 15 and the dialogue would never
            // open.
            if (!self.shows(spr_reporter2w) || !self.within(80, Kind::soundboard)) return;
            self.hspeed = 0;
            self.show(spr_reporter2);
            self.set_timer(speak, 15);
        })
        .on_timer(speak, creates(Kind::report4dia));
}

}  // namespace

void define_studio_cast(Catalog& catalog) {
    define_cameraman(catalog);
    define_costumed_reporter(catalog);
}

}  // namespace mossbay
