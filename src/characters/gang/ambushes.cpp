// Divir and his swordsmen at the cabin, and the dog that brings two of them down.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

// Timers 1 and 2 belong to gets_mauled. A man who uses it has to number his own timers around
// them, as those below do with 0, 3 and 4.
constexpr Timer get_bitten{1};
constexpr Timer bleed{2};

/// A man whom the dog knocks off his feet and then takes by the throat.
struct Mauling {
    Kind dog;
    double side;  ///< The way that he is thrown: -1 left, 1 right.
    double speed;
    double dog_speed;
    // Measured along the throw, as it is multiplied by side: 8 with side -1 puts the dog 8 px to
    // the left.
    double dog_shift = 0;
    Sprite standing;
    Sprite falling;
    Sprite bitten;
    Sound grunt;
    Sound scream;
};

// Gives only the mauling, to be added to a figure by with(). The sprite holds the progress:
// standing until the dog touches him, falling until the bite 15 steps later, then bitten for as
// long as he bleeds.
Behaviour gets_mauled(const Mauling& man) {
    return Behaviour()
        .on_touch(man.dog,
                  [=](Self& self, Instance& dog) {
                      // Dog and man go on touching after the first contact, and only a man still
                      // standing may be knocked down.
                      if (!self.shows(man.standing)) return;
                      self.gravity = 1;
                      // Side -1 gives 90 + 45 = 135 degrees and side 1 gives 45, so he is thrown
                      // up and away to the left or right, and gravity brings him back.
                      self.move(90 - 45 * man.side, man.speed);
                      self.show(man.falling);
                      dog.friction = 0.8;
                      step_into_place(dog, dog.x + man.dog_shift * man.side);
                      dog.hspeed = man.dog_speed * man.side;
                      play_all(self.world(), {snd_bodyhit, man.grunt});
                      self.set_timer(get_bitten, 15);
                  })
        .on_step([=](Self& self) {
            // He spins 4 degrees a step for as long as the falling sprite shows, whichever way he
            // was thrown; the sign only turns the spin round.
            if (self.shows(man.falling)) self.angle -= 4 * man.side;
        })
        .on_touch(Kind::ground_block,
                  [](Self& self, Instance& /*ground*/) {
                      // He lies sunk into the ground, so only the first touch is a landing. He is drawn
                      // settling there from where he came down.
                      if (same(self.gravity, 0)) return;
                      // This has to leave gravity at zero, since that is what the test above reads
                      // at the next touch. Otherwise he would sink another 12 px each time.
                      self.halt();
                      self.y += 12;
                      // His position drops by 12 at once, and the matching offset of -12 starts
                      // the drawing at the old height.
                      starts_off_by(self, Point{0, -12});
                  })
        .on_timer(get_bitten,
                  [=](Self& self) {
                      play_all(self.world(), {man.scream, snd_bite, snd_splatter2});
                      self.world().all(man.dog).show(spr_dog2_bite);
                      self.show(man.bitten);
                      // Takes away the tilt left by the spin, so that the bitten sprite is drawn
                      // level.
                      self.angle = 0;
                      self.set_timer(bleed, 2);
                  })
        .on_timer(bleed, [=](Self& self) {
            // The timer sets itself again every 2 steps, and the chain breaks as soon as another
            // sprite replaces the bitten one.
            if (!self.shows(man.bitten)) return;
            self.create(Kind::drop_noblood, {24 * man.side, 16});
            self.set_timer(bleed, 2);
        });
}

/// Dashes out at the father, facing left, and stops with his sword drawn.
Behaviour swordsman(Sprite dashing) {
    // Locks the player and creates a killview, neither of which is undone here; whatever follows
    // the dash has to see to both.
    return figure(dashing)
        .on_create([](Self& self) {
            World& world = self.world();
            // Man and camera get the same speed and friction, so the view keeps pace with the
            // dash.
            const auto dash = [](Instance& mover) {
                mover.hspeed = -10;
                mover.friction = 0.7;
            };
            lock_player(world);
            // Created before the loop over the cameras below, so that the loop sets this one
            // moving too.
            self.create(Kind::camera);
            world.create(Kind::killview);
            dash(self);
            for (Instance& camera : world.all(Kind::camera)) dash(camera);
            world.play(snd_sword);
        })
        .with(stays_on(dashing, 8));
}

/// The hiding place reaches out to the left, so that the dash ends short of the father.
Behaviour lies_in_wait(Kind released, double reach, const Condition& when) {
    // The condition is captured by value, so a temporary lambda may be passed in. Destroying the
    // marker right after the release means that one hiding place yields one man.
    return marker({-reach, -36, 12, 40}).on_step([=](Self& self) {
        if (!player_is_left(self) || !when(self)) return;
        self.create(released);
        self.destroy();
    });
}

void define_mauled_swordsman(Catalog& catalog) {
    // Springs only while the father is more than 65 away, whereas the second swordsman waits until
    // he is within 65.
    catalog.define(Kind::mob4_sp, lies_in_wait(Kind::mob4sword, 96, [](const Self& self) {
                       return self.farther_than(65, Kind::playerpar);
                   }));

    static constexpr Timer dog_comes{0};
    static constexpr Timer die{3};
    static constexpr Timer thank_dog{4};
    catalog.define(Kind::mob4sword, swordsman(spr_mob4sword))
        .on_create([](Self& self) { turn_player(self.world(), facing_right); })
        .with(after(dog_comes, 80,
                    [](Self& self) {
                        self.world().view(1).hspeed = 30;
                        self.create(Kind::dog4, {256, 24});
                        // Lifts him in front of the father, yet still behind the dog, whose depth
                        // is -2.
                        self.depth = -1;
                    }))
        .with(gets_mauled({
            .dog = Kind::dog4,
            .side = -1,
            .speed = 7,
            .dog_speed = 7,
            .dog_shift = 8,
            .standing = spr_mob4sword,
            .falling = spr_mob4fall,
            .bitten = spr_mob4bit,
            .grunt = snd_pain1,
            .scream = snd_long_scream,
        }))
        .on_timer(get_bitten, [](Self& self) { self.set_timer(die, 140); })
        .on_timer(die,
                  [](Self& self) {
                      // Reached 140 steps after the bite, through a second handler on get_bitten
                      // that runs beside the one from gets_mauled.
                      World& world = self.world();
                      world.create(Kind::riff);
                      world.stop(snd_long_scream);
                      play_all(world, {snd_dog_pant, snd_dog_bark, snd_bone2});
                      // Replacing the bitten sprite also ends the bleeding.
                      self.show(spr_mob4dead);
                      world.all(Kind::dog4).show(spr_dog_sit2);
                      world.destroy(Kind::killview);
                      self.set_timer(thank_dog, 30);
                  })
        .on_timer(thank_dog, [](Self& self) {
            // Undoes the lock that swordsman put on the player as the man dashed out.
            release_player(self.world());
            self.world().create(Kind::daddia9);
        });
}

void define_shot_swordsman(Catalog& catalog) {
    catalog.define(Kind::mob4sp2, lies_in_wait(Kind::mob4sword2, 72,
                                               [](const Self& self) { return near_player(self, 65); }));

    static constexpr Timer father_aims{0};
    catalog.define(Kind::mob4sword2, swordsman(spr_mob4sword2))
        .with(after(father_aims, 10,
                    [](Self& self) {
                        // The father takes aim 10 steps after the man appears, while for the first
                        // swordsman it is the dog that comes, after 80.
                        change_player(self.world(), Kind::dadaim8);
                        self.depth = -1;
                    }))
        .with(at_frame(spr_mob4die, 35,
                       [](Self& self) {
                           self.create(5, Kind::drop_noblood, {0, 8});
                           self.create(6, Kind::drop_noblood);
                           self.world().play(snd_splatter2);
                       }))
        .with(stays_on(spr_mob4sword2_past, 15))
        .with(stays_on(spr_mob4die, 62));
}

/// Divir on his feet again, patched up and facing left.
void define_divir(Catalog& catalog) {
    static constexpr Timer give_orders{0};
    catalog.define(Kind::divir2, figure(spr_divir_patched, divir_shadow))
        .with(fade_in_at_room_start())
        .with(after(give_orders, 90, creates(Kind::kenzodia4)));

    static constexpr Timer end_act{3};
    static constexpr Timer look_away{4};
    catalog.define(Kind::divir3, figure(spr_divir_patched, divir_shadow))
        .with(starts_with(Var::dia, 1))
        .on_step([](Self& self) {
            // Var::dia starts at 1 and is cleared on the first approach within 60, so the change
            // of player and the dialogue come once.
            if (self[Var::dia] != 1 || !near_player(self, 60)) return;
            World& world = self.world();
            self[Var::dia] = 0;
            world.view(0).hspeed = 10;
            change_player(world, Kind::dadaim10);
            world.play(snd_rack);
            world.create(Kind::kenzodia5);
        })
        .with(gets_mauled({
            .dog = Kind::dog5,
            .side = 1,
            .speed = 5,
            .dog_speed = 9,
            .standing = spr_divir_patched,
            .falling = spr_divir_fall,
            .bitten = spr_divir_bit,
            .grunt = snd_pain2,
            .scream = snd_agony,
        }))
        .on_timer(get_bitten,
                  [](Self& self) {
                      // Both run from the bite, itself 15 steps after the dog hits him: the
                      // killview goes 85 steps after the hit and the act ends at 255.
                      self.set_timer(look_away, 70);
                      self.set_timer(end_act, 240);
                  })
        .on_timer(look_away, [](Self& self) { self.world().destroy(Kind::killview); })
        .on_timer(end_act, creates(Kind::static_))
        .on_room_end(stops(snd_agony));
}

}  // namespace

void define_ambushes(Catalog& catalog) {
    define_mauled_swordsman(catalog);
    define_shot_swordsman(catalog);
    define_divir(catalog);
}

}  // namespace mossbay
