// Divir's table. From the left sit the man with the bat, the father, the traitor, and Divir with his dog.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

constexpr Timer pull_trigger{1};
constexpr Timer swing_bat{0};
constexpr int cowering_frame = 6;

void define_traitor(Catalog& catalog) {
    catalog.define(Kind::traitor, figure(spr_traitor, unmirrored_shadow))
        .on_timer(timers::traitor_grab,
                  [](Self& self) {
                      self.show_from_start(spr_traitor_grabs);
                      self.world().play(snd_gun_click);
                      for (Instance& revolver : self.world().all(Kind::magnum)) {
                          revolver.alpha = 0;
                          revolver.x += 16;
                      }
                  })
        .with(at_end_of(spr_traitor_grabs,
                        [](Self& self) {
                            self.show(spr_traitor_gun);
                            self.set_timer(pull_trigger, 100);
                        }))
        .on_timer(pull_trigger,
                  [](Self& self) {
                      self.show_from_start(spr_traitor_guns);
                      play_all(self.world(), {msc_jump2, snd_gun_empty});
                      self.world().all(Kind::magnum).add(Var::hp, -1);
                  })
        .with(at_frame(spr_traitor_guns, 35,
                       [](Self& self) {
                           self.world().all(Kind::magnum).set_alpha(1).set_hspeed(-2);
                           self.world().play(snd_gun_slide);
                       }))
        .with(at_end_of(spr_traitor_guns, [](Self& self) { self.show(spr_traitor); }))
        // Once he has ducked he goes on cowering, and does not sit up to duck again.
        .with(at_end_of(spr_traitor_scared, [](Self& self) { self.frame = cowering_frame; }))
        .on_touch(Kind::magnum, [](Self& self, Instance& revolver) {
            if (revolver[Var::hp] <= 0 || !self.shows(spr_traitor)) return;
            revolver.alpha = 0;
            revolver.hspeed = 0;
            self.show(spr_traitor_gun);
            self.world().play(snd_gun_click);
            self.set_timer(pull_trigger, 100);
        });
}

/// Divir slumps, the father snatches up his shotgun, and the man behind him raises the bat.
void start_last_duel(Self& self) {
    World& world = self.world();
    self.hold(65);
    world.all(Kind::magnum).set_hspeed(-10);
    play_all(world, {snd_swap, snd_rack});
    world.destroy(Kind::shotgun);
    world.all(Kind::mob3).set_hspeed(0.2).show_from_start(spr_mob3_bat2).set_timer(swing_bat, 70);
    for (Instance& father : world.all(Kind::playerpar)) {
        step_into_place(father, father.x - 24);
        father.become(Kind::dadaim5);
        father.flipped = true;
        // Turned to the door, his body first rises where it sat, to the right of where he stands.
        starts_off_by(father, 19);
    }
}

void define_host(Catalog& catalog) {
    static constexpr Timer explain_rules{0};
    catalog.define(Kind::divir, figure(spr_divir, divir_shadow))
        .with(after(explain_rules, 120, creates(Kind::kenzodia)))
        .on_timer(timers::divir_wound,
                  [](Self& self) {
                      self.show_from_start(spr_divir_hit);
                      play_all(self.world(), {snd_splatter, snd_man_hurt});
                      self.create(4, Kind::drop, chest);
                  })
        .on_touch(Kind::magnum,
                  [](Self& self, Instance& revolver) {
                      // Only once, or he would catch it again as it slides back.
                      if (self.shows(spr_divir_die)) return;
                      self.show_from_start(spr_divir_die);
                      revolver.hspeed = 0;
                  })
        .with(at_end_of(spr_divir_die, start_last_duel));

    catalog.define(Kind::dog, figure(spr_dog, prop_shadow)).on_timer(timers::dog_cower, [](Self& self) {
        self.world().play(snd_dog);
        self.show(spr_dog_scared);
    });
}

}  // namespace

void define_roulette_cast(Catalog& catalog) {
    define_traitor(catalog);
    define_host(catalog);

    catalog.define(Kind::mob3, figure(spr_mob3, unmirrored_shadow))
        .on_timer(swing_bat,
                  [](Self& self) {
                      if (self.shows(spr_mob3_bat2)) knock_father_out(self.world(), Kind::black2);
                  })
        .with(stays_on(spr_mob3_die, 35));

    // The father's own, kicked under the table.
    catalog.define(Kind::shotgun, plain(spr_shotgun, depths::pickup));
}

}  // namespace mossbay
