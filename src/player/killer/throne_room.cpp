// The killer meets the father's charge, carries him out by the throat, and shows him his face.

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

// Set on the killer by the father's be_punched below, hence shared by both functions.
constexpr Timer lower_fist{0};

// The killer has few timers of his own at first: the father's form stops him, makes him punch and
// lowers his fist. The later stages hang on pictures, so showing spr_clowntakeoff starts the
// unmasking, and showing spr_clownputon leads to his walking off.
void define_killer(Catalog& catalog) {
    static constexpr Timer speak_unmasked{1};
    static constexpr Timer walk_off{2};
    catalog.define(Kind::clowncarry, figure(spr_clown))
        .with(starts_facing_left())
        .on_touch(Kind::dadcharge,
                  [](Self& self, Instance& father) {
                      World& world = self.world();
                      // The same speed as the father gets in dadcarry. The two move separately, so
                      // a change to one speed alone would pull the hand away from the throat.
                      self.hspeed = -1;
                      // Runs the creation step of dadcarry, which lifts the father and sets him
                      // moving. become_without_creation would leave him on the ground.
                      father.become(Kind::dadcarry);
                      play_all(world, {snd_bodyhit, snd_bone1, snd_dad_die});
                      world.stop(msc_dad4);
                      world.destroy({Kind::stage_music_dad, Kind::shotgun_ui, Kind::shells_ui});
                  })
        .with(footsteps(spr_clowncarryw, snd_footstep1))
        .with(footsteps(spr_clownw, snd_footstep1))
        .on_touch(Kind::throne, [](Self& /*self*/, Instance& throne) { throne.depth = depths::pickup; })
        .on_timer(lower_fist, shows(spr_clown))
        .with(at_end_of(spr_clowntakeoff,
                        [](Self& self) {
                            self.world().play(msc_jump);
                            self.show(spr_clown_maskoff);
                            self.set_timer(speak_unmasked, 50);
                        }))
        .on_timer(speak_unmasked, creates(Kind::killerdia9))
        .with(at_end_of(spr_clownputon,
                        [](Self& self) {
                            self.show(spr_clown);
                            self.flipped = true;
                            self.set_timer(walk_off, 30);
                        }))
        .on_timer(walk_off,
                  [](Self& self) {
                      self.show(spr_clownw);
                      // He has been facing left since the mask went back on, and must turn before
                      // walking right.
                      self.flipped = false;
                      self.hspeed = 3;
                  })
        .on_leave_view([](Self& self) {
            // Only the last walk ends the scene. If he leaves the view in another picture, he is
            // kept and nothing fades.
            if (!self.shows(spr_clownw)) return;
            self.world().create(Kind::fade_out_long);
            self.destroy();
        });
    catalog.define(Kind::throne).sprite(spr_throne).depth(depths::scenery);
}

void define_father(Catalog& catalog) {
    static constexpr Timer be_punched{5};
    static constexpr Timer killer_speaks{6};
    catalog.define(Kind::dadcarry, player_form(spr_dadcarry, unmirrored_shadow))
        .on_create([](Self& self) {
            // Swung up onto the killer's shoulder.
            step_into_place(self, self.x - 6);
            // Given back when he is punched loose: from y 200 he is carried at 188 and lands at
            // 200 again. Change both numbers together.
            self.y -= 12;
            self.hspeed = -1;
            // If he had fired he was sliding to a stop, and would never reach the mark.
            self.friction = 0;
        })
        .with(loops_while(spr_dadcarry, snd_struggle))
        .with(loops_in_room(msc_menu))
        .on_touch(Kind::turner,
                  [](Self& self, Instance& mark) {
                      // The father's touch stops both of them, as the killer does not react to the
                      // mark himself.
                      self.world().all(Kind::clowncarry).set_hspeed(0).show(spr_clowncarry);
                      self.hspeed = 0;
                      self.set_timer(be_punched, 60);
                      // Removed so that the father, still standing on it, cannot touch it again
                      // and put off the punch.
                      mark.destroy();
                  })
        .on_timer(be_punched,
                  [](Self& self) {
                      World& world = self.world();
                      world.all(Kind::clowncarry)
                          .set_timer(lower_fist, 10)
                          .show_from_start(spr_clown_punch)
                          .set_flipped(true);
                      play_all(world, {snd_cough_short2, snd_bodyhit});
                      self.y += 12;
                      slide(self, -10, 0.6);
                      self.show(spr_dadnogun);
                      // The killer's fist comes down after 10, so he stands at rest well before he
                      // speaks at 70.
                      self.set_timer(killer_speaks, 70);
                      world.destroy(Kind::killview);
                  })
        .on_timer(killer_speaks, creates(Kind::killerdia8))
        .on_room_end(stops(snd_struggle));
}

}  // namespace

void define_throne_room(Catalog& catalog) {
    define_killer(catalog);
    define_father(catalog);
}

}  // namespace mossbay
