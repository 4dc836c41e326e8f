// The detective and the father together, as the killer watches them hunt for him.

#include <algorithm>

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

// Shared by both pursuers, who differ only in sprite and footstep. The figure starts unseen and
// already walking right, and gains 0.1 alpha a step, so it is solid after about ten steps;
// std::min keeps the sum from passing 1. It walks until it touches an exit_marker and then
// destroys itself, so the room needs one on its path.
Behaviour steps_out_of_ride(Sprite walk, Sound footstep) {
    return figure(walk)
        .on_create([](Self& self) {
            self.alpha = 0;
            self.hspeed = 3;
        })
        .on_step([](Self& self) { self.alpha = std::min(self.alpha + 0.1, 1.0); })
        .with(footsteps(walk, footstep))
        .on_touch(Kind::exit_marker, [](Self& self, Instance& /*exit*/) { self.destroy(); });
}

// The marker runs the scene as a chain in which each timer sets the next. Counted from the start
// of the first timer, the father appears at step 100, the detective at 132, the view moves at 222
// and the killer speaks at 272. Changing one delay shifts everything after it.
void define_ride_station(Catalog& catalog) {
    static constexpr Timer father_alights{0};
    static constexpr Timer detective_alights{1};
    static constexpr Timer return_view{2};
    static constexpr Timer killer_speaks{3};
    catalog.define(Kind::dadsp, marker())
        .on_create([](Self& self) {
            self.world().all(Kind::ride1_2).set_hspeed(20);
            self.world().play(snd_rollercoaster);
        })
        .with(checkpoint_at_room_start())
        .with(after(father_alights, 100,
                    [](Self& self) {
                        self.create(Kind::dadw);
                        // At 3 pixels a step, 32 steps put the father about 96 pixels ahead when
                        // the detective appears.
                        self.set_timer(detective_alights, 32);
                    }))
        .on_timer(detective_alights,
                  [](Self& self) {
                      self.create(Kind::copnpc5);
                      self.set_timer(return_view, 90);
                  })
        .on_timer(return_view,
                  [](Self& self) {
                      self.world().view(0).follows = Kind::playerpar;
                      self.set_timer(killer_speaks, 50);
                  })
        .on_timer(killer_speaks, [](Self& self) {
            self.world().destroy(Kind::ride1_2);
            self.world().create(Kind::killerdia10);
        });
    catalog.define(Kind::dadw, steps_out_of_ride(spr_dadw, snd_footstep1));
    catalog.define(Kind::copnpc5, steps_out_of_ride(spr_copw, snd_footstep2));
    catalog.define(Kind::exit_marker, marker());
}

/// The portcullis drops between them.
void define_gate(Catalog& catalog) {
    // All three timers run on copsus, so their numbers must differ from one another.
    static constexpr Timer suspect{0};
    static constexpr Timer turn_round{1};
    static constexpr Timer speak{2};
    // The detective leads this scene: his touch on the line also halts the father and drops the
    // bars. Counted from that touch, he turns round after 30 steps and the dialogue opens after
    // 45.
    catalog.define(Kind::copsus, figure(spr_cop))
        .with(after(suspect, 30, creates(Kind::susdia)))
        .with(footsteps(spr_copw, snd_footstep2))
        .on_touch(Kind::castle_trigger,
                  [](Self& self, Instance& /*line*/) {
                      // Var::door lets the touch act once. A repeated touch would otherwise set
                      // turn_round back to 30 each time and start the bars and the sound again.
                      if (self[Var::door] != 0) return;
                      World& world = self.world();
                      self[Var::door] = 1;
                      self.hspeed = 0;
                      self.show(spr_cop);
                      world.all(Kind::dadsus).set_hspeed(0).show(spr_dad);
                      // At 8 pixels a step, the bars have fallen 104 pixels when the 13 steps are
                      // over. Speed and delay have to be changed together to keep that drop.
                      world.all(Kind::castlebars).set_vspeed(8).set_timer(timers::castlebars_stop, 13);
                      step_into_place(self, self.x + 8);
                      self.depth = depths::scenery;
                      world.play(snd_gates);
                      self.set_timer(turn_round, 30);
                  })
        .on_timer(turn_round,
                  [](Self& self) {
                      self.flipped = true;
                      self.set_timer(speak, 15);
                  })
        .on_timer(speak, creates(Kind::gatedia));
    // He starts on his standing picture and walks only once timers::dadsus_follow runs out.
    // Nothing here stops him again: that is done by copsus on touching the line, which clears his
    // speed and puts the standing picture back.
    catalog.define(Kind::dadsus, figure(spr_dad))
        .with(footsteps(spr_dadw, snd_footstep1))
        .on_timer(timers::dadsus_follow, [](Self& self) {
            self.show(spr_dadw);
            self.hspeed = 3;
        });
}

}  // namespace

void define_pursuers(Catalog& catalog) {
    define_ride_station(catalog);
    define_gate(catalog);
}

}  // namespace mossbay
