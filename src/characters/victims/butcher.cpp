// The butcher: lured from his block, trapped, hooked and fed to his own grinder.

#include <algorithm>
#include <cmath>

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

constexpr Timer drip{0};

void throw_cleaver_on_sight(Self& self) {
    if (!self.shows(spr_butcherw) || !near_player(self, 200) || player_hidden(self.world())) return;
    play_all(self.world(), {msc_jumpscare, snd_throw});
    self.hspeed = 0;
    self.show(spr_butcher_throw);
    self.create(Kind::cleaver, {16, -4});
}

/// The cleaver only flies right, so a killer behind him is missed.
void walk_on_after_miss(Self& cleaver) {
    World& world = cleaver.world();
    if (world.shows(Kind::butcher, spr_butcher_throw))
        world.all(Kind::butcher).show(spr_butcherw).set_hspeed(3);
    cleaver.destroy();
}

void step_in_trap(Self& self, Instance& trap) {
    if (!self.shows(spr_butcherw)) return;
    World& world = self.world();
    set_music_stage(world, 3);
    play_all(world, {msc_jump2, snd_alert, snd_trap_spring, snd_stab});
    self.hspeed = 0;
    self.show(spr_butcher_trap);
    trap.show_from_start(spr_trap_snap);
    self.create(4, Kind::drop, {4, 32});
    world.all(Kind::shipdoor_open).become_without_creation(Kind::shipdoor_shut);
}

void get_hooked(Self& self, Instance& /*hook*/) {
    if (!self.shows(spr_butcher_trap)) return;
    set_music_stage(self.world(), 4);
    play_all(self.world(), {snd_man_hurt, snd_stab, snd_bone1});
    self.show(spr_butcher_hang);
    // Carried off along the rail, he hangs behind the killer, as the hooks do.
    self.depth = depths::figure;
    self.set_timer(drip, 1);
    self.create(Kind::splatter, {4, 32});
}

/// The carcasses that he is carried past hang in front of the killer, who hides behind them; the butcher
/// passes in front of them.
constexpr double beside_carcass = 40;

void hang_from_hook(Self& self) {
    if (!self.shows(spr_butcher_hang) || !self.world().exactly_one(Kind::hook2)) return;
    self.jump_to(self.world().first(Kind::hook2)->position() + Point{0, 12});
    const auto carcasses = self.world().instances(Kind::pig);
    const bool passing_carcasses = std::ranges::any_of(
        carcasses, [&](const Instance* pig) { return std::abs(pig->x - self.x) < beside_carcass; });
    // He goes behind or in front of the killer only where they are clear of each other.
    if (!self.touches(Kind::playerpar))
        self.depth = passing_carcasses ? depths::in_front - 2 : depths::figure;
}

/// A killer out in the open, whom the hook carries the butcher past, is drawn in front of him, so that
/// the two never pass through each other; one hiding behind the carcasses stays behind them.
constexpr int in_front_of_the_hooked = depths::in_front - 3;

void keep_the_killer_in_front(Self& self) {
    const bool passing = self.shows(spr_butcher_hang) && self.touches(Kind::playerpar);
    for (Instance& killer : self.world().all(Kind::playerpar)) {
        if (passing && !killer.touches(Kind::hidepar))
            killer.depth = in_front_of_the_hooked;
        else if (killer.depth == in_front_of_the_hooked)
            killer.depth = depths::player;
    }
}

}  // namespace

void define_butcher(Catalog& catalog) {
    // His own picture is of him chopping; the cleaver lands on frame 0.
    catalog.define(Kind::butcher, figure(spr_butcher, unmirrored_shadow))
        .with(checkpoint_at_room_start())
        .with(at_frame(spr_butcher, 0,
                       [](Self& self) {
                           if (near_player(self, 300)) self.world().play(snd_meat);
                       }))
        .on_room_end(stops(snd_meat))
        .with(footsteps(spr_butcherw, snd_footstep2))
        .on_step(throw_cleaver_on_sight)
        .on_touch(Kind::trap_floor, step_in_trap)
        .on_touch(Kind::hook2, get_hooked)
        .on_step([](Self& self) { loop_while(self.world(), snd_struggle, self.shows(spr_butcher_hang)); })
        .on_end_step(hang_from_hook)
        .on_end_step(keep_the_killer_in_front)
        .on_timer(drip,
                  [](Self& self) {
                      self.create(Kind::drop3, {4, 42});
                      self.set_timer(drip, 5);
                  })
        .on_timer(timers::butcher_grind,
                  [](Self& self) {
                      self.create(Kind::guts);
                      self.set_timer(timers::butcher_grind, 3);
                  })
        .on_timer(timers::butcher_gone, [](Self& self) {
            World& world = self.world();
            world.all(Kind::camera).set_vspeed(0);
            world.stop(snd_grind);
            world.all(Kind::grinder).set_timer(timers::grinder_finish, 80);
            self.destroy();
        });

    catalog.define(Kind::cleaver, plain(spr_cleaver, depths::particle))
        .with(starts_moving(10))
        .on_touch(Kind::playerpar,
                  [](Self& self, Instance& killer) {
                      play_all(self.world(), {snd_dad_die, snd_splatter});
                      self.destroy();
                      killer.become(Kind::clowndie);
                  })
        .on_leave_room(walk_on_after_miss);

    // The hall's steel door, which slams when the trap springs.
    catalog.define(Kind::shipdoor_open, plain(spr_shipdoor_open, depths::door));
    catalog.define(Kind::shipdoor_shut, plain(spr_shipdoor_shut, depths::door));
}

}  // namespace mossbay
