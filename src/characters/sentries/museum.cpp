// The museum's night watchman and his torch.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

bool back_is_turned(const Self& self) {
    const World& world = self.world();
    return self.touches(Kind::clown, {-8 * self.facing(), 0}) && holds(world, Kind::mace_ui) &&
           !player_hidden(world);
}

void strike_from_behind(Self& self) {
    World& world = self.world();
    set_music_stage(world, 4);
    self.hspeed = 0;
    self.become(Kind::guard_die);
    start_close_up(world, Kind::clown_mace);
    for (Instance& killer : world.all(Kind::playerpar)) {
        step_into_place(killer, killer.x - 10 * self.facing());
        killer.flipped = self.flipped;  // He may have crept up backwards.
        killer.depth = self.depth - 1;  // The mace must not vanish behind his victim.
    }
}

void define_watchman(Catalog& catalog) {
    catalog.define(Kind::guard, figure(spr_guard))
        .with(checkpoint_at_room_start())
        .on_create([](Self& self) {
            self.create(Kind::flashlight);
            self.set_timer(patrol_set_off, 100);
        })
        .with(patrols({
            .standing = spr_guard,
            .tread = {.sprite = spr_guardw, .sound = snd_footstep2, .earshot = 500},
            .walk =
                [](World& world) {
                    return world.last_flip({70, 100, 80, 150});
                },
            .stand =
                [](World& world) {
                    return world.last_flip({70, 100, 200, 150});
                },
        }))
        .with(raises_tension(200, Kind::mace_ui))
        .with(offers(kill_prompt(), back_is_turned, strike_from_behind));

    catalog.define(Kind::guard_alert, figure(spr_guard_alert));

    // Each swing of the mace moves spr_guarddie on by one frame.
    catalog.define(Kind::guard_die, figure(spr_guard_struck))
        .with(starts_with(Var::die, 0))
        .on_step([](Self& self) {
            if (!self.shows(spr_guarddie) || self[Var::die] == 2) return;
            self[Var::die] = 1;
            if (!self.at_frame(8)) return;
            self[Var::die] = 2;
            self.set_timer(timers::guard_die_cut, 150);
            self.hold(10);
            self.world().all(Kind::clown_mace).set(Var::kill, 2);
        })
        .on_timer(timers::guard_die_cut, creates(Kind::static_));
}

void define_torch(Catalog& catalog) {
    // The beam, shining to the right. Its box is all that the watchman sees.
    catalog.define(Kind::flashlight, plain(spr_flashlight, depths::particle))
        .on_step([](Self& self) {
            if (self.world().exactly_one(Kind::guard))
                self.flipped = self.world().first(Kind::guard)->flipped;
        })
        .on_end_step([](Self& self) {
            if (!self.world().exactly_one(Kind::guard)) return;
            self.jump_to(self.world().first(Kind::guard)->position() + Point{0, 8});
        })
        .on_touch(Kind::playerpar, [](Self& self, Instance& /*killer*/) {
            World& world = self.world();
            if (world.exists(Kind::alert) || player_hidden(world)) return;
            world.all(Kind::guard).set_hspeed(0).create(Kind::alert, overhead).become(Kind::guard_alert);
            play_all(world, {msc_jumpscare, snd_alarm, snd_alert});
        });

    // The torch on the floor, still lit, pointing back at the killer. Its light falls on the floor behind the
    // two men, not through their legs.
    catalog.define(Kind::flashlight2, plain(spr_flashlight2, depths::particle)).on_create([](Self& self) {
        const Instance* killer = player(self.world());
        self.flipped = killer != nullptr && !killer->flipped;
        self.x -= 24 * self.facing();
        if (const Instance* guard = self.world().first(Kind::guard_die)) self.depth = guard->depth + 1;
    });
}

}  // namespace

void define_museum_cast(Catalog& catalog) {
    catalog.define(Kind::turner, marker());
    define_watchman(catalog);
    define_torch(catalog);
}

}  // namespace mossbay
