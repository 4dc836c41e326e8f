// The killer's followers at the fairground. All their pictures face left.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

/// Ends the flight that a shotgun blast began.
void land(Self& self, Sprite dead) {
    // hspeed stays, so a body thrown sideways slides on until the friction of 0.3 has used it up.
    self.vspeed = 0;
    self.gravity = 0;
    self.friction = 0.3;
    self.show(dead);
}

// Three sparks for each cart, at 48, 50 and 52 below its origin and at random across the width of
// its picture. The sound stands outside the loop, so several carts still give one ricochet.
void ricochet_off(World& world, Kind cart) {
    for (Instance& cover : world.all(cart)) {
        for (const double height : {48, 50, 52}) {
            cover.create(Kind::rico, {world.random(cover.picture().width()), height});
        }
    }
    world.play(snd_rico);
}

constexpr Timer rush{0};

/// Bursts from a mirror or a door, and after a moment runs at the father with a knife.
Behaviour knife_minion() {
    // His picture is also his state: spr_minion waits, spr_minionrun charges, spr_minionstab has
    // struck. The touch handler relies on this, so a new picture for the run must be changed there
    // and in the tread too.
    return figure(spr_minion)
        .on_create([](Self& self) { self.world().play(msc_jump2); })
        .with(after(rush, 40,
                    [](Self& self) {
                        self.world().play(snd_angry);
                        self.show(spr_minionrun);
                        // The pictures face left, hence the minus: where facing() is 1 he runs at
                        // -5, and where it is -1 he runs at 5.
                        self.hspeed = -5 * self.facing();
                        stop_player(self.world());
                    }))
        .with(heard(running_tread(spr_minionrun, snd_footstep2)))
        .on_touch(Kind::playerpar,
                  [](Self& self, Instance& /*father*/) {
                      // Contact can last for many steps. Leaving spr_minionrun on the first of
                      // them makes the rest fall through here, and a minion caught by the blast,
                      // who shows spr_miniondie, cannot stab either.
                      if (!self.shows(spr_minionrun)) return;
                      self.show_from_start(spr_minionstab);
                      self.hspeed = 0;
                      self.world().play(snd_stab);
                      // The shotgun may have got there first, and he falls only once.
                      if (!self.world().exists(Kind::daddie)) kill_father(self.world());
                  })
        .on_timer(timers::minion_land, [](Self& self) { land(self, spr_miniondead); });
}

/// The blast is meant for the father; if he ducks, it takes the minion behind him.
void fire_shotgun(Self& self) {
    World& world = self.world();
    self.create(Kind::flarethug, {-38, -12});
    self.create(Kind::shell, {-12, -8});
    self.show_from_start(spr_minion2s);
    // The father's 蹲下 decides at the moment of firing, not when the gun is raised. At 0 he dies;
    // at 1 the blast passes to each minion3. If no dadaim14 has either value, there is just the
    // flash, the shell and the picture.
    if (world.has(Kind::dadaim14, Var::蹲下, 0)) {
        world.play(snd_shotgun);
        kill_father(world);
    } else if (world.has(Kind::dadaim14, Var::蹲下, 1)) {
        world.play(snd_behead);
        for (Instance& behind : world.all(Kind::minion3)) {
            // The 12 belongs with the speeds below. With gravity applied once a step, vspeed goes
            // from -5 to -5 + 12 * 0.8 = 4.6, so the rise and the fall nearly cancel and land()
            // catches him close to the height he left. Change one of the three and he comes to
            // rest in the air or under the floor.
            behind.set_timer(timers::minion_land, 12);
            behind.show_from_start(spr_miniondie);
            behind.hspeed = behind.vspeed = -5;
            behind.gravity = 0.8;
            behind.create(Kind::splatter, chest);
            behind.create(8, Kind::drop, chest);
            behind.create(8, Kind::guts_right, chest);
        }
    }
}

void define_mirror_minions(Catalog& catalog) {
    // Uses the same timer as the run in knife_minion(), so the father turns and the close-up opens
    // as the charge begins, not as the minion bursts in.
    catalog.define(Kind::minion, knife_minion()).on_timer(rush, [](Self& self) {
        turn_player(self.world(), facing_right);
        self.world().create(Kind::killview);
    });
    // Mirrored, he also runs the other way, since the speed of the run is taken from facing().
    catalog.define(Kind::minion3, knife_minion()).on_create([](Self& self) { self.flipped = true; });

    // The close-up opens at 40 and the gun goes off at 70, which leaves 30 between them for the
    // father to duck.
    static constexpr Timer fire{0};
    static constexpr Timer close_up{1};
    catalog.define(Kind::minion2, figure(spr_minion2, unmirrored_shadow))
        .on_create([](Self& self) {
            play_all(self.world(), {msc_jump2, snd_rack});
        })
        .with(after(close_up, 40, creates(Kind::killview)))
        .with(after(fire, 70, fire_shotgun))
        .with(at_end_of(spr_minion2s, [](Self& self) { self.show(spr_minion2); }))
        .on_timer(timers::minion2_land, [](Self& self) { self.vspeed = self.gravity = 0; });
}

/// He begs for his life in a vest of dynamite, which goes off if he is spared. Its fire and smoke are a
/// picture of their own, laid over him as the last beep ends, so that they stay where the vest went off
/// while the blast throws him down.
void define_pleading_minion(Catalog& catalog) {
    // Coming near sets plead, which opens the talk; the beep timer, once set, starts both scream
    // at 10 and explode at 40.
    static constexpr Timer plead{0};
    static constexpr Timer explode{2};
    static constexpr Timer scream{3};
    // The flash waits for a frame and the explosion for a timer. The explosion takes
    // spr_minion4beep away, so frame 36 has to come up before the count of 40 ends, or the vest
    // would go off without its fire. Slowing the picture means lengthening the timer.
    static constexpr int flash_frame = 36;
    catalog.define(Kind::vest_blast, plain(spr_vest_blast, depths::particle))
        .with(at_end_of(spr_vest_blast, vanish));
    catalog.define(Kind::minion4, figure(spr_minion4_weeping, unmirrored_shadow))
        .on_room_start([](Self& self) { self.world().all(Kind::lamp_line).hold(1); })
        .with(checkpoint_at_room_start())
        .with(starts_with(Var::dia, 1))
        .on_step([](Self& self) {
            // Var::dia is 1 until the father has been noticed. Without clearing it, each step
            // within 50 would set plead back to 30, and the talk would not open while he stood
            // there.
            if (self[Var::dia] != 1 || !near_player(self, 50)) return;
            self[Var::dia] = 0;
            self.create(Kind::alert_short, overhead);
            change_player(self.world(), Kind::dadaim15);
            self.show(spr_minion4);
            self.set_timer(plead, 30);
        })
        .on_timer(plead, creates(Kind::miniondia))
        .on_timer(timers::minion4_beep,
                  [](Self& self) {
                      self.world().play(snd_blip);
                      self.show_from_start(spr_minion4beep);
                      self.set_timer(scream, 10);
                      self.set_timer(explode, 40);
                  })
        .on_timer(scream, [](Self& self) { self.world().play(snd_long_scream); })
        .on_timer(explode,
                  [](Self& self) {
                      World& world = self.world();
                      self.show_from_start(spr_minion4_blown);
                      self.create(Kind::splatter, chest);
                      self.create(11, Kind::drop, chest);
                      self.create(12, Kind::guts, chest);
                      // The scream began 30 earlier and may still be sounding, so it is cut off
                      // before the explosion is played.
                      world.stop(snd_blip);
                      world.stop(snd_long_scream);
                      play_all(world, {snd_explode, snd_splatter});
                      // The father stays in his scene form for a further 60, so that the blast is
                      // over before he walks on.
                      world.all(Kind::dadaim15).set_timer(timers::dadaim15_walk_on, 60);
                  })
        .with(
            at_frame(spr_minion4beep, flash_frame, [](Self& self) { self.create(Kind::vest_blast, chest); }))
        .with(stays_on(spr_minion4die, 40))
        .with(stays_on(spr_minion4_blown, 40));
}

void fire_machine_gun(Self& self) {
    // Here Var::ammo is a switch, 1 for working and 0 for stopped, not a count of rounds.
    // Returning without showing spr_lmgs also ends the firing cycle, as it is the end of that
    // picture that sets the next burst.
    if (self[Var::ammo] != 1) return;
    World& world = self.world();
    world.play(snd_m60);
    self.create(Kind::flarethug, {-30, 2});
    self.create(Kind::husk, {2, 0});
    self.show(spr_lmgs);
    world.all(Kind::minion5).show(spr_minion5s);
    // Kind::dad is the father in the open, Kind::dadcover the father behind the cart. Once he is
    // killed he has another form, so later bursts find neither and harm nobody.
    if (world.exactly_one(Kind::dad)) {
        world.all(Kind::hotdogs).set(Var::push, 0).hold(plain_frame);
        kill_father(world);
    }
    if (world.exactly_one(Kind::dadcover)) ricochet_off(world, Kind::hotdogs);
}

void rest_machine_gun(Self& self) {
    self.show(spr_lmg);
    self.world().all(Kind::minion5).show(spr_minion5);
}

/// It fires until the father has pushed the hot-dog cart up to its muzzle.
void define_machine_gun_nest(Catalog& catalog) {
    // pull_trigger and surrender share number 1 without clashing, because the first is set on
    // minion5 and the second on the lmg.
    static constexpr Timer pull_trigger{1};
    static constexpr Timer fire{0};
    static constexpr Timer surrender{1};
    catalog.define(Kind::minion5, figure(spr_minion5, unmirrored_shadow))
        .with(checkpoint_at_room_start())
        .on_timer(timers::minion5_alarm,
                  [](Self& self) {
                      World& world = self.world();
                      stop_player(world);
                      world.destroy({Kind::killview, Kind::camera});
                      self.create(Kind::alert_short, overhead);
                      // fire_machine_gun() looks for Kind::dad, so a father who arrives as
                      // dadcharge has to be changed back before the shooting starts; left as he
                      // was, the bursts would pass him by.
                      world.all(Kind::dadcharge).become(Kind::dad);
                      world.all(Kind::playerpar).show(spr_dadaim);
                      self.set_timer(pull_trigger, 80);
                  })
        .on_timer(pull_trigger, [](Self& self) { self.world().all(Kind::lmg).set_timer(fire, 1); })
        .with(stays_on(spr_minion5die, 40));

    catalog.define(Kind::lmg, figure(spr_lmg, rightward_shadow))
        .with(starts_with(Var::ammo, 1))
        .on_timer(fire, fire_machine_gun)
        .with(at_end_of(spr_lmgs,
                        [](Self& self) {
                            rest_machine_gun(self);
                            // Picks 1 or 2 at random, so that the bursts do not fall into an even
                            // beat.
                            self.set_timer(fire, self.world().last_flip({1, 2}));
                        }))
        .on_step([](Self& self) {
            // The gun stops once the covered father is within 56. Clearing Var::ammo keeps this
            // from repeating, and a burst that is already timed is turned away at the top of
            // fire_machine_gun().
            if (self[Var::ammo] != 1 || !self.within(56, Kind::dadcover)) return;
            self[Var::ammo] = 0;
            rest_machine_gun(self);
            self.world().all(Kind::dadcover).set(Var::walk, 0).show(spr_dadcover);
            self.world().play(snd_gun_empty);
            self.set_timer(surrender, 40);
        })
        .on_timer(surrender, [](Self& self) {
            World& world = self.world();
            world.all(Kind::minion5).show(spr_minion5_up);
            world.create(Kind::killview);
            change_player(world, Kind::dadaim16);
        });
}

// Sets no timer itself: the end of spr_minion6s does that, 10 later, and so leads to the next
// shot. Replace that picture and the gunslinger falls silent.
void fire_revolver(Self& self) {
    World& world = self.world();
    self.create(Kind::flarethug, {-38, -12});
    world.play(snd_pistol);
    self.show_from_start(spr_minion6s);
    --self[Var::ammo];
    if (world.exactly_one(Kind::dad)) {
        world.all(Kind::icecreams).set(Var::使用, 0).hold(plain_frame);
        kill_father(world);
    }
    if (world.exactly_one(Kind::dadcover2)) ricochet_off(world, Kind::icecreams);
}

/// The father rises in front of the ice-cream cart to fire, and ducks behind it again.
void let_father_fire(World& world, bool may) {
    // Var::kill and the depth have to change together. At depth 0 he is drawn before the cart and
    // may fire; at 2 he is behind it and may not.
    for (Instance& father : world.all(Kind::dadcover2)) {
        father[Var::kill] = may ? 1 : 0;
        father.depth = may ? 0 : 2;
    }
}

/// Six shots, and then a reload that is the father's chance.
void define_gunslinger(Catalog& catalog) {
    // One number for the rounds loaded and the husks shaken out, so that the two always agree.
    static constexpr int chambers = 6;
    static constexpr Timer pull_trigger{0};
    static constexpr Timer reloaded{1};
    catalog.define(Kind::minion6, figure(spr_minion6, unmirrored_shadow))
        .on_create([](Self& self) {
            self[Var::ammo] = chambers;
            play_all(self.world(), {msc_jump2, snd_gun_click});
            self.world().all(Kind::icecreams).set(Var::使用, 1);
        })
        .with(after(pull_trigger, 40,
                    [](Self& self) {
                        // A dead man's timers may still run out. Returning here, and again in
                        // reloaded, sets nothing further and lets the cycle die with him.
                        if (self[Var::die] != 0) return;
                        // Shots take the count from 6 down to 0. The seventh pull finds 0, clicks,
                        // and gives the father until the reload ends, 60 later, to fire.
                        if (self[Var::ammo] > 0) {
                            fire_revolver(self);
                            return;
                        }
                        self.world().play(snd_gun_empty);
                        let_father_fire(self.world(), true);
                        self.show(spr_minion6r);
                        self.create(chambers, Kind::husk, {-16, 8});
                        self.set_timer(reloaded, 60);
                    }))
        .with(at_end_of(spr_minion6r, [](Self& self) { self.world().play(snd_gun_click); }))
        .with(at_end_of(spr_minion6s,
                        [](Self& self) {
                            self.show(spr_minion6);
                            self.set_timer(pull_trigger, 10);
                        }))
        .on_timer(reloaded,
                  [](Self& self) {
                      if (self[Var::die] != 0) return;
                      self.show(spr_minion6);
                      // Closes the father's chance before the gun is loaded again; the next shot
                      // follows after a count of 1.
                      let_father_fire(self.world(), false);
                      self[Var::ammo] = chambers;
                      self.set_timer(pull_trigger, 1);
                  })
        .on_step([](Self& self) {
            // Walking right up to him draws a shot outside the timed cycle. It does not repeat on
            // the next step, since kill_father() has by then given the father a form other than
            // Kind::dad.
            if (self[Var::die] == 0 && self.world().exactly_one(Kind::dad) && near_player(self, 10)) {
                fire_revolver(self);
            }
        })
        .on_timer(timers::minion6_land, [](Self& self) { land(self, spr_minion6dead); });
}

}  // namespace

void define_minions(Catalog& catalog) {
    define_mirror_minions(catalog);
    define_pleading_minion(catalog);
    define_machine_gun_nest(catalog);
    define_gunslinger(catalog);
}

}  // namespace mossbay
