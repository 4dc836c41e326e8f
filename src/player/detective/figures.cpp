// The detective outside the player's control, in the town.

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

/// He walks up to the father at the grave, to arrest him.
void define_arrest(Catalog& catalog) {
    static constexpr Timer speak{0};
    catalog.define(Kind::cop_npc, figure(spr_copw))
        .on_create([](Self& self) { self.hspeed = 2; })
        .with(footsteps(spr_copw, snd_footstep_grass))
        .on_step([](Self& self) {
            if (!self.shows(spr_copw) || !self.within(20, Kind::dadsit)) return;
            self.hspeed = 0;
            self.show(spr_cop);
            self.set_timer(speak, 30);
        })
        .on_timer(speak, creates(Kind::detdia))
        .on_touch(Kind::exit_marker, [](Self& self, Instance& /*exit*/) { self.destroy(); });
}

/// He questions Amanda, and leaves her in the cell.
void define_questioning(Catalog& catalog) {
    static constexpr Timer door_shuts{0};
    catalog.define(Kind::cop_npc2, player_form(spr_cop))
        .on_timer(timers::cop_npc2_speak, creates(Kind::amandadia2))
        .on_timer(timers::cop_npc2_leave,
                  [](Self& self) {
                      self.show(spr_copw);
                      self.flipped = false;
                      self.hspeed = 2;
                  })
        .with(footsteps(spr_copw, snd_footstep_grass))
        .on_touch(Kind::celldoor4, [](Self& self, Instance& door) {
            self.world().play(snd_metaldoor);
            door.show(spr_celldoor2_open);
            door.set_timer(door_shuts, 15);
            self.world().all(Kind::amanda_sit).set_timer(timers::amanda_sit_fade, 30);
            self.destroy();
        });
    catalog.define(Kind::celldoor4, prop(spr_celldoor2))
        .depth(depths::door)
        .on_timer(door_shuts, shows(spr_celldoor2));
}

/// He takes the disguised killer for one of his men, before and after the errand to the armoury.
void define_errand(Catalog& catalog) {
    catalog.define(Kind::cop_npc3, figure(spr_cop, unmirrored_shadow)).with(opens_within(60, Kind::diahank));
    catalog.define(Kind::cop_npc3_2, figure(spr_cop, unmirrored_shadow))
        .with(starts_with(Var::dia, 1))
        .on_step([](Self& self) {
            World& world = self.world();
            const bool equipped = holds(world, Kind::cknife_ui) && holds(world, Kind::grenade_ui) &&
                                  holds(world, Kind::goggles_ui);
            if (self[Var::dia] != 1 || !equipped || !self.within(60, Kind::playerpar)) return;
            self[Var::dia] = 0;
            world.create(Kind::diahank2);
        });
}

}  // namespace

void define_detective_figures(Catalog& catalog) {
    // In his armchair, as the story opens.
    catalog.define(Kind::copchair, player_form(spr_copchair, unmirrored_shadow))
        .with(fade_in_at_room_start());
    define_arrest(catalog);
    define_questioning(catalog);
    define_errand(catalog);
    // In the alley, where Amanda runs into him.
    catalog.define(Kind::cop_npc4, figure(spr_cop, unmirrored_shadow))
        .with(opens_within(60, Kind::amandadia4));
}

}  // namespace mossbay
