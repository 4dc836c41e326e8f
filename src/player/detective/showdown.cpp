// The last scene: the father falls on the detective, they shoot it out, and the killer staggers in to die.
// Nothing in it can fail.

#include "player/father/shotgun.hpp"
#include "player/player.hpp"
#include "player/walker.hpp"

namespace mossbay {
namespace {

// Plays the last fight as a chain of kinds that create or turn into one another. Touching lungetr
// brings dadlunge, whose blow makes copgun into cophurt; hit_back then makes the father dadstun,
// and the detective's next armed form, copgun2, sets off the exchange of shots. Once the father
// has fallen he sends for clowndeath, which the player shoots until Var::ammo is 0. The actors
// drive one another by setting timers and variables across kinds, so a partner has to exist
// already when it is set. Dialogue is created at the pauses between the stages.
constexpr Timer father_takes_aim{0};
// Same number as the one above, but on another kind: this one runs on copgun2 and is set by
// dadstun, while father_takes_aim runs on dadstun and is set by copgun2.
constexpr Timer detective_answers{0};
constexpr int magazine = 9;

void define_entrance(Catalog& catalog) {
    catalog.define(Kind::copgun, walker({.standing = spr_copgun, .walking = spr_copgunw}))
        .with(footsteps(spr_copgunw, snd_footstep2))
        .on_room_start([](Self& self) {
            set_music_stage(self.world(), 2);
            self.world().all(Kind::frontlight).set_alpha(1);
        });
    catalog.define(Kind::lungetr, marker()).on_touch(Kind::copgun, [](Self& self, Instance& detective) {
        // The lock lasts until dadlunge reaches him and calls release_player. The marker destroys
        // itself, so the father comes once.
        lock_player(self.world());
        detective.create(Kind::dadlunge, {-80, 0});
        self.destroy();
    });
    // Where the detective stands for the end.
    catalog.define(Kind::copsp, marker());
}

void define_lunge(Catalog& catalog) {
    static constexpr Timer be_heard{0};
    static constexpr Timer accuse{2};
    static constexpr Point face{0, -12};
    catalog.define(Kind::dadlunge, figure(spr_dadlunge))
        .on_create([](Self& self) {
            // At 7 a step he has covered about 28 of the 80 pixels when be_heard turns the
            // detective to the left to meet him.
            self.hspeed = 7;
            play_all(self.world(), {snd_dad_angry, msc_jump});
        })
        .with(after(be_heard, 4,
                    [](Self& self) {
                        self.world().all(Kind::copgun).set(Var::viewdir, facing_left).set_flipped(true);
                    }))
        .on_touch(Kind::copgun,
                  [](Self& self, Instance& detective) {
                      World& world = self.world();
                      set_music_stage(world, 3);
                      self.create(Kind::handgun_air, {32, 0});
                      release_player(world);
                      play_all(world, {snd_punch, snd_cough_short});
                      detective.create(2, Kind::drop_noblood, face);
                      detective.frame = 0;
                      slide(detective, 7, 0.6);
                      detective.become(Kind::cophurt);
                      self.friction = 0.8;
                      self.show(spr_dadhit);
                      self.set_timer(accuse, 20);
                  })
        .on_timer(accuse, creates(Kind::angrydia))
        .on_timer(timers::dadlunge_punch,
                  [](Self& self) {
                      World& world = self.world();
                      set_music_stage(world, 4);
                      world.play(snd_punch);
                      self.show_from_start(spr_dadhits);
                      world.all(Kind::cophurt)
                          .add(Var::hp, -1)
                          .create(2, Kind::drop_noblood, face)
                          .show_from_start(spr_cophurts);
                  })
        .with(at_end_of(spr_dadhits, [](Self& self) {
            self.show(spr_dadhit);
            self.set_timer(timers::dadlunge_punch, 15);
        }));
}

constexpr Timer stand_up{0};

// Ends the beating by changing the father's kind, which cuts off the punches that dadlunge keeps
// timing. The detective stays cophurt, showing spr_cophit, until stand_up 40 later makes him a
// cop.
void hit_back(Self& self) {
    World& world = self.world();
    set_music_stage(world, 3);
    self.show_from_start(spr_cophit);
    play_all(world, {snd_dad_die, snd_punch, snd_bone1, snd_grunt});
    for (Instance& father : world.all(Kind::dadlunge)) {
        slide(father, 0, 0.5);
        father.create(3, Kind::drop_noblood, {0, -16});
        father.become(Kind::dadstun);
        // He reels back from behind where he struck.
        starts_off_by(father, 11);
    }
    self.set_timer(stand_up, 40);
}

/// From the sixth punch on, he may hit back.
void define_beating(Catalog& catalog) {
    static constexpr Timer look_back{2};
    // Five punches bring hp from 5 to 0 and the sixth to -1, and the prompt wants it below 0. It
    // also wants spr_cophit not on show, so that hit_back, which puts that picture up, cannot be
    // started again before he stands.
    catalog.define(Kind::cophurt, player_form(spr_cophurt))
        .with(starts_with(Var::hp, 5))
        .on_timer(timers::cophurt_look_at_pistol,
                  [](Self& self) {
                      self.world().view(1).follows = Kind::handgun2;
                      self.set_timer(look_back, 40);
                  })
        .on_timer(look_back, [](Self& self) { self.world().view(1).follows = Kind::playerpar; })
        .with(at_end_of(spr_cophurts, shows(spr_cophurt)))
        .with(offers(
            second_action_prompt({28, -16}),
            [](const Self& self) { return self[Var::hp] < 0 && !self.shows(spr_cophit); }, hit_back))
        .on_timer(stand_up, [](Self& self) {
            self.world().destroy(Kind::killview);
            self[Var::idle] = 0;
            self.become_without_creation(Kind::cop);
        });
}

void define_fathers_end(Catalog& catalog) {
    static constexpr Timer speak{3};
    static constexpr Timer collapse{4};
    static constexpr Timer be_hit{5};
    static constexpr Timer killer_enters{6};
    // The picture goes back to this frame whenever it ends, so the frames from 24 on repeat and
    // the reeling before them is not seen again.
    static constexpr int down_on_one_knee = 24;
    // The father from his defeat to his corpse. While he exists he holds Var::idle of the player
    // at 0, and his own Var::dia stays 0 until the killer's death sets it to 1.
    catalog.define(Kind::dadstun, figure(spr_dadhurt2))
        .with(plays_from_start())
        // He reels once, and then stays down.
        .with(at_end_of(spr_dadhurt2, [](Self& self) { self.frame = down_on_one_knee; }))
        .with(starts_with(Var::dia, 0))
        .on_step([](Self& self) { self.world().all(Kind::playerpar).set(Var::idle, 0); })
        .on_timer(father_takes_aim,
                  [](Self& self) {
                      self.show(spr_dadaim);
                      self.world().play(snd_rack);
                      self.set_timer(speak, 30);
                  })
        .on_timer(speak, creates(Kind::showdowndia))
        .on_timer(timers::dadstun_fire,
                  [](Self& self) {
                      blast(self);
                      self.create(Kind::guntrail2, {38, -10});
                      self.world().all(Kind::copgun2).set_timer(detective_answers, 5);
                      self.set_timer(be_hit, 10);
                      self.set_timer(collapse, 80);
                  })
        .with(pumps(spr_dads, {24, -12}))
        .with(at_end_of(spr_dads, shows(spr_dadaim)))
        .on_timer(be_hit, [](Self& self) { self.world().play(snd_gunshot); })
        .on_timer(collapse,
                  [](Self& self) {
                      self.world().play(snd_big_die);
                      self.show_from_start(spr_daddeath);
                  })
        .with(at_frame(spr_daddeath, 23,
                       [](Self& self) {
                           self.create(Kind::shotgun_drop, {8, 0});
                       }))
        .with(sounds_at(spr_daddeath, 50, snd_bodyhit))
        .with(at_end_of(spr_daddeath,
                        [](Self& self) {
                            self.hold(60);
                            self.set_timer(killer_enters, 40);
                        }))
        .on_timer(killer_enters,
                  [](Self& self) {
                      // Measured from the copsp marker, so the killer enters at the same place
                      // wherever the father has fallen.
                      self.world().all(Kind::copsp).create(Kind::clowndeath, {128, -4});
                  })
        .on_step([](Self& self) {
            if (self[Var::dia] != 1 || !self.within(20, Kind::playerpar)) return;
            // Clearing the flag opens finaldia once, although the player may stay within 20 for
            // many steps.
            self[Var::dia] = 0;
            self.world().create(Kind::finaldia);
        });

    catalog.define(Kind::shotgun_drop)
        .sprite(spr_shotgun)
        .with(starts_on_frame(0))
        .depth(depths::player)
        .with(starts_with(Var::fall, 1))
        .on_create([](Self& self) { self.gravity = 0.4; })
        .on_touch(Kind::ground_block2, [](Self& self, Instance& /*ground*/) {
            // The gun goes on touching the ground it lies on; the flag lets it settle and sound a
            // single time.
            if (self[Var::fall] != 1) return;
            self[Var::fall] = 0;
            self.halt();
            self.settle(self.world().room_height());
            self.world().play(snd_drop);
        });
}

void shoot_killer(Self& self) {
    World& world = self.world();
    for (Instance& killer : world.all(Kind::clowndeath)) {
        // Ammo is lowered after this loop, so the first shot still finds 9 and moves him 8 pixels
        // to the right; the other eight leave his place alone.
        if (self[Var::ammo] == magazine) step_into_place(killer, killer.x + 8);
        killer.show_from_start(spr_clownshots);
        killer.create(3, Kind::drop_noblood, {4, -6});
    }
    --self[Var::ammo];
    self.create(Kind::flare, {38, -10});
    self.create(Kind::husk, {24, -10});
    self.show_from_start(spr_copguns);
    play_all(world, {snd_gunshot, snd_pistol});
}

/// The smoke that hangs along a shot's path, drawn from the muzzle to the right.
Behaviour smoke_trail(double thinning) {
    return Behaviour().sprite(spr_guntrail).depth(depths::particle).with(fades_away(thinning));
}

void define_pistol(Catalog& catalog) {
    // A shot has to play out before the next: spr_copguns bars the prompt until its end brings
    // spr_copgun2 back. The window opens when copgun2_arm runs.
    const Condition may_fire = [](const Self& self) {
        return self[Var::kill] == window_open && !self.shows(spr_copguns) && self[Var::ammo] > 0;
    };
    // He starts facing left, towards the father, and be_heard on clowndeath turns him round. His
    // creation starts the father's aim, so dadstun must be there first.
    catalog.define(Kind::copgun2, player_form(spr_copgun2))
        .with(starts_facing_left())
        .with(starts_with(Var::kill, window_shut))
        .with(starts_with(Var::ammo, magazine))
        .on_create([](Self& self) { self.world().all(Kind::dadstun).set_timer(father_takes_aim, 15); })
        .on_timer(detective_answers,
                  [](Self& self) {
                      // Offsets run to the left here and to the right in shoot_killer, as he has
                      // turned by then. This shot takes nothing from ammo, which leaves nine for
                      // the killer.
                      self.create(Kind::flarethug, {-30, -8});
                      self.create(Kind::guntrail1, {-30, -8});
                      self.create(Kind::husk, {-24, -8});
                      self.world().play(snd_pistol);
                      self.show_from_start(spr_copguns);
                  })
        .with(at_end_of(spr_copguns, shows(spr_copgun2)))
        .on_timer(timers::copgun2_arm, [](Self& self) { self[Var::kill] = window_open; })
        .with(offers(action_prompt(), may_fire, shoot_killer));
    // The shared smoke picture runs to the right, so the detective's shot to the left has to
    // mirror it.
    catalog.define(Kind::guntrail1, smoke_trail(0.03)).with(starts_facing_left());
    catalog.define(Kind::guntrail2, smoke_trail(0.05));
}

constexpr Timer bleed{0};
constexpr int topples = 36;

// Re-arms itself every 4 while he is upright and lets the chain lapse otherwise. The shot pictures
// do not count as upright, so the dying step below has to start it afresh.
void drip(Self& self) {
    // The drops start at the height of his chest, so they stop when he topples.
    const bool upright =
        self.shows(spr_clown_stagger) || (self.shows(spr_clowndeath) && self.frame < topples);
    if (!upright) return;
    self.create(Kind::drop3, {-4, 0});
    self.set_timer(bleed, 4);
}

/// He is never flipped: all his pictures here face left, towards the detective.
void define_killers_end(Catalog& catalog) {
    static constexpr Timer be_heard{1};
    static constexpr Timer collapse{2};
    static constexpr Timer lie_still{3};
    // A push of 1.5 that loses 0.1 a step is spent in about 15, so he comes on in jerks, two to a
    // cycle of the stagger.
    const Action lurch = [](Self& self) { slide(self, -1.5, 0.1); };
    catalog.define(Kind::clowndeath, figure(spr_clown_stagger))
        .on_create([](Self& self) { self.world().play(snd_clown_death); })
        .with(after(be_heard, 10,
                    [](Self& self) {
                        self.world().all(Kind::copgun2).set_flipped(false);
                        play_all(self.world(), {snd_gun_click, msc_jump});
                    }))
        .with(after(bleed, 30, drip))
        .with(at_frame(spr_clown_stagger, 0, lurch))
        .with(sounds_at(spr_clown_stagger, 9, snd_footstep1))
        .with(at_frame(spr_clown_stagger, 29, lurch))
        .with(sounds_at(spr_clown_stagger, 38, snd_footstep1))
        .with(after(collapse, 190,
                    [](Self& self) {
                        self.hspeed = 0;
                        self.show_from_start(spr_clowndead);
                    }))
        .with(sounds_at(spr_clowndead, 26, snd_bodyhit))
        .with(at_end_of(spr_clowndead,
                        [](Self& self) {
                            self.hold(45);
                            self.world().create(Kind::killerdia12);
                        }))
        .with(at_end_of(spr_clownshots, shows(spr_clownshot)))
        .with(stays_on(spr_clowndeath, 65))
        .on_step([](Self& self) {
            World& world = self.world();
            // The ninth shot leaves ammo at 0, and this step then takes over from the shot
            // picture. The second test keeps it from running again: it would restart the picture
            // and put lie_still back to 70 at each step.
            if (!world.has(Kind::copgun2, Var::ammo, 0) || self.shows(spr_clowndeath)) return;
            self.set_timer(bleed, 4);
            world.play(snd_splatter);
            self.create(6, Kind::drop_noblood, {-4, -4});
            self.show_from_start(spr_clowndeath);
            self.set_timer(lie_still, 70);
            world.all(Kind::dadstun).set(Var::dia, 1);
        })
        .on_timer(lie_still, [](Self& self) {
            World& world = self.world();
            world.all(Kind::copgun2).become(Kind::cop);
            // The picture changes but the kind stays dadstun, so his step handler still waits for
            // the player.
            world.all(Kind::dadstun).show(spr_dadcorpse);
            world.destroy(Kind::killview);
        });
}

}  // namespace

void define_showdown(Catalog& catalog) {
    define_entrance(catalog);
    define_lunge(catalog);
    define_beating(catalog);
    define_fathers_end(catalog);
    define_pistol(catalog);
    define_killers_end(catalog);
}

}  // namespace mossbay
