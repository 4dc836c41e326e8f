// The grenade that fills the police station with smoke, through which the killer then hunts in infrared.

#include "common/common.hpp"
#include "common/videotape.hpp"
#include "flow/flow.hpp"

namespace mossbay {
namespace {

constexpr Timer puff{0};
constexpr Timer fill_room{1};
constexpr Timer choke{2};
constexpr Timer goggles_on{3};

void glow(World& world, Kind warm, Sprite sprite, int depth) {
    for (Instance& body : world.all(warm)) {
        body.show(sprite);
        body.depth = depth;
    }
}

void start_infrared(Self& self) {
    World& world = self.world();
    world.play(snd_goggles);
    // The swat_ir officers are placed 320 and 400 across from cop_npc3_2, so this must come before
    // that kind is destroyed below.
    world.all(Kind::cop_npc3_2).create(Kind::swat_ir, {320, 0}).create(Kind::swat_ir, {400, 0});
    world.create(Kind::filter_ir);
    world.create(Kind::noshadow);
    world.all(Kind::playerpar).become_without_creation(Kind::clown_suit);
    // The player has changed form by now, so the infrared sprite is put on the new form. The
    // officers' depth is one less, which draws them in front of him.
    glow(world, Kind::playerpar, spr_clown_ir, depths::infrared_glow);
    glow(world, Kind::swat_ir, spr_swat_ir, depths::infrared_glow - 1);
    glow(world, Kind::copnpc2, spr_cop_npc2_ir, depths::infrared_glow);
    // A separate draw for each officer staggers their timers.
    for (Instance& officer : world.all(Kind::swat_ir))
        officer.set_timer(timers::swat_ir_set_off, world.random(70));
    world.destroy({Kind::note, Kind::cop_npc3_2});
    // This also ends the puffs, whose timer otherwise sets itself again every 3 steps.
    self.destroy();
}

}  // namespace

// Landing starts a chain of timers: puffs from step 20, the smog at 40, the choking at 40 + 60 =
// 100 and the infrared at 100 + 110 = 210.
void define_smoke_grenade(Catalog& catalog) {
    catalog.define(Kind::drenade_drop, starts_on_frame(plain_frame))
        .sprite(spr_grenade)
        .depth(depths::particle)
        .on_create([](Self& self) {
            self.gravity = 1;
            // Stays 1 until it lands. The first touch of the ground clears it, so that later
            // touches cannot restart the timers or the sound.
            self[Var::丢弃] = 1;
        })
        .on_touch(Kind::ground_block2,
                  [](Self& self, Instance& /*ground*/) {
                      if (self[Var::丢弃] != 1) return;
                      self[Var::丢弃] = 0;
                      self.set_timer(puff, 20);
                      self.set_timer(fill_room, 40);
                      self.world().play(snd_grenade);
                      self.halt();
                      self.settle(0);
                  })
        .on_timer(puff,
                  [](Self& self) {
                      self.create(Kind::smoke2, {-5, 0});
                      self.set_timer(puff, 3);
                  })
        .on_timer(fill_room,
                  [](Self& self) {
                      self.world().create(Kind::smog, in_view(self));
                      self.world().play(snd_cough);
                      self.set_timer(choke, 60);
                  })
        .on_timer(choke,
                  [](Self& self) {
                      // Cut off so that it does not run on under snd_coughgroup.
                      self.world().stop(snd_cough);
                      self.world().play(snd_coughgroup);
                      self.set_timer(goggles_on, 110);
                  })
        .on_timer(goggles_on, start_infrared);
}

}  // namespace mossbay
