// The police station's night shift, before and after the smoke grenade.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

void cut_throat(Self& self) {
    World& world = self.world();
    self.frame = 0;
    self.hspeed = 0;
    world.all(Kind::playerpar).set_hspeed(0).show_from_start(spr_clown_knife_ir);
    self.become_without_creation(Kind::swat_die_ir);
    self.create(6, Kind::drop, chest);
    if (world.one_in(2)) world.play(snd_pain1);
    world.play(world.one_in(2) ? snd_stab : snd_stab3);
}

/// Blind in the smoke, and glowing in the killer's goggles.
void define_blinded_swat(Catalog& catalog) {
    catalog
        .define(Kind::swat_ir, figure(spr_swat_ir, optional_shadow))
        // They grope past each other in the smoke, and past the killer where he stands; one that he walks up
        // to waits for his knife.
        .with(makes_way_for({Kind::swat_ir}, 40, 16, {Kind::clown_suit}))
        .with(patrols({
            .standing = spr_swat_ir,
            .tread = {.sprite = spr_swatw_ir, .sound = snd_footstep2, .earshot = 150},
            .walk = restless_spell,
            .stand = restless_spell,
        }))
        .on_timer(patrol_halt,
                  [](Self& self) {
                      World& world = self.world();
                      if (near_player(self, 150))
                          world.play(world.one_in(2) ? snd_cough_short : snd_cough_short2);
                  })
        .with(offers(
            kill_prompt(),
            [](const Self& self) {
                return touches_player(self) && self.world().exactly_one(Kind::filter_ir);
            },
            cut_throat));

    catalog.define(Kind::swat_die_ir, plain(spr_swat_die_ir)).with(stays_on(spr_swat_die_ir, 35));
}

}  // namespace

void define_station_cast(Catalog& catalog) {
    catalog.define(Kind::copnpc, figure(spr_officer)).with(checkpoint_at_room_start());
    catalog.define(Kind::copnpc2, figure(spr_officer, optional_shadow));

    // The keycard hangs on his belt.
    catalog.define(Kind::sarge, figure(spr_sarge))
        .with(starts_facing_left())
        .with(faces_its_motion())
        .with(heard({.sprite = spr_swatwalk, .sound = snd_footstep2, .earshot = 150}))
        .with(turns_back_at(Kind::turner))
        .with(makes_way_for({Kind::playerpar}, 24, 20));

    define_blinded_swat(catalog);

    // Amanda's escort, on the bench of the truck.
    catalog.define(Kind::swat_sit1, figure(spr_swat_sit1)).on_create(fall_out_of_step);
}

}  // namespace mossbay
