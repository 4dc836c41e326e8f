/*
 * Runs a conveyor of hooks past a butcher and into a grinder, driven by one lever. The lever's
 * `pump` says whether the line runs; hooks do not poll it, so whatever changes `pump` or a hook's
 * stretch must call `follow_rail`. The butcher's sprite is the other shared state: it decides what
 * a pull does, when the marked `hook2` may change places with a plain hook, and whether
 * `drop_butcher` acts. The grinder's timers then close the scene.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

constexpr Shadow hanging_shadow{.offset = {-2, -2}};

/// A hook's `phase` is the stretch of rail that it is on, so that it can stop and start on the slope.
constexpr int level = 0;
constexpr int rising = 1;

void follow_rail(Instance& hook) {
    const bool running = hook.world().has(Kind::lever3, Var::pump, 1);
    // Direction 135 is up and to the left, 180 straight left. At speed 0 the hook stands still,
    // but `phase` still remembers which way to send it on.
    hook.move(hook[Var::phase] == rising ? 135 : 180, running ? 1 : 0);
}

void set_conveyor(Self& lever, bool running) {
    World& world = lever.world();
    world.play(snd_power);
    // Must be written before the loop below, because `follow_rail` reads it back through the
    // world.
    lever[Var::pump] = running ? 1 : 0;
    lever.hold(running ? spent_frame : plain_frame);
    for (const Kind kind : {Kind::hook, Kind::hook2}) {
        for (Instance& hook : world.all(kind)) follow_rail(hook);
    }
}

bool butcher_caught(const Self& self) { return self.world().shows(Kind::butcher, spr_butcher_trap); }

/// The first pull brings the butcher over to see to it; the second sends him the hook.
void pull_lever(Self& self) {
    World& world = self.world();
    set_conveyor(self, true);
    world.all(Kind::opendoor_depth).become_without_creation(Kind::conveyor_door);
    // The pull has already started the line in either case. A free butcher walks over at 3 and his
    // touch stops it again, which puts `pump` back to 0 and lets the lever be pulled a second
    // time.
    if (!butcher_caught(self)) {
        world.all(Kind::butcher).show(spr_butcherw).set_hspeed(3);
        return;
    }
    world.create(Kind::killview);
    lock_player(world);
    for (Instance& butcher : world.all(Kind::butcher)) butcher.depth = -3;
    for (Instance& trap : world.all(Kind::trap_floor)) trap.depth = -4;
    world.all(Kind::grinder).show(spr_grinder_on);
}

void define_lever(Catalog& catalog) {
    const Condition ready = [](const Self& self) {
        return self[Var::pump] == 0 && self.world().exactly_one(Kind::trap_floor);
    };
    const auto butcher_free = [](const Self& self) { return !butcher_caught(self); };
    catalog.define(Kind::lever3, prop(spr_lever3, wall_shadow))
        .with(highlights(ready))
        .with(usable(raised_prompt("打开"), both(ready, butcher_free), pull_lever))
        .with(usable(kill_prompt(), both(ready, butcher_caught), pull_lever))
        .with(loops_in_room(snd_factory, is(Var::pump, 1)))
        .on_touch(Kind::butcher, [](Self& self, Instance& butcher) {
            if (self[Var::pump] != 1 || !butcher.shows(spr_butcherw)) return;
            set_conveyor(self, false);
            self.world().stop(snd_factory);
        });

    // The strip curtain that the rail runs through: hanging still, and flapping.
    catalog.define(Kind::opendoor_depth, plain(spr_strip_curtain, depths::scenery));
    catalog.define(Kind::conveyor_door, plain(spr_strip_curtain_flapping, depths::scenery));
}

Behaviour meat_hook() {
    const auto turns = [](int stretch) {
        return [=](Self& self, Instance&) {
            self[Var::phase] = stretch;
            follow_rail(self);
        };
    };
    return prop(spr_hook, hanging_shadow)
        .on_touch(Kind::rail_rise, turns(rising))
        .on_touch(Kind::rail_level, turns(level))
        .on_leave_room([](Self& self) {
            // The rail carries hooks left, so one that has left the room starts over from the
            // right.
            self.jump_to({1600, 160});
        });
}

/// The line may have run on while the butcher was free. Whichever hook reaches him next is then his.
void yield_to_next_hook(Self& self) {
    if (!butcher_caught(self)) return;
    World& world = self.world();
    // A hook less than 16 to the left of him still counts as coming. With him at 500 the line is
    // 484: a hook at 470 is past, and of those at 600 and 900 the one at 600 is chosen.
    const double gone_by = world.first(Kind::butcher)->x - 16;
    Instance* next = self.x > gone_by ? &self : nullptr;
    for (Instance& hook : world.all(Kind::hook)) {
        if (hook.x > gone_by && (next == nullptr || hook.x < next->x)) next = &hook;
    }
    // With none still to come, wait: a later step finds one that has gone back to the start of the
    // line.
    if (next == nullptr || next == &self) return;
    // The two trade kinds, so the number of `hook2` stays the same. Creation is skipped in both,
    // as these hooks are already on the rail.
    next->become_without_creation(Kind::hook2);
    self.become_without_creation(Kind::hook);
}

void drop_butcher(Self& hook, Instance& trigger) {
    World& world = hook.world();
    // An empty hook passes over the grinder and comes round again.
    if (!world.shows(Kind::butcher, spr_butcher_hang)) return;
    world.all(Kind::sausage).set_alpha(1);
    world.view(0).follows = Kind::butcher;
    // As a plain hook it no longer looks for the butcher or answers the grinder trigger.
    hook.become_without_creation(Kind::hook);
    play_all(world, {snd_man_die, snd_behead, snd_splatter2, snd_grind});
    world.all(Kind::grinder).show(spr_grinder_on2);
    world.all(Kind::butcher)
        .show(spr_butcher_die)
        .set_vspeed(0.3)
        .set_timer(timers::butcher_grind, 10)
        .set_timer(timers::butcher_gone, 180);
    // The same 0.3 as the butcher, so the camera sinks with him.
    world.all(Kind::camera).set_vspeed(0.3);
    for (const Point offset : {Point{0, 32}, Point{24, 16}, Point{-16, -8}})
        hook.create(Kind::splatter, offset);
    trigger.destroy();
}

void define_hooks(Catalog& catalog) {
    catalog.define(Kind::hookline, scenery(spr_hookline, hanging_shadow));
    catalog.define(Kind::pig, scenery(spr_pig, {.offset = {-4, 0}}));
    catalog.define(Kind::rail_rise, marker());
    catalog.define(Kind::rail_level, marker());
    catalog.define(Kind::grinder_trigger, marker());
    catalog.define(Kind::hook, meat_hook());
    // The one that takes the butcher.
    catalog.define(Kind::hook2, meat_hook())
        .on_step(yield_to_next_hook)
        .on_touch(Kind::grinder_trigger, drop_butcher);
}

void define_grinder(Catalog& catalog) {
    static constexpr Timer speak{1};
    // In front of the butcher, who sinks into it.
    catalog.define(Kind::grinder, prop(spr_grinder, standing_shadow))
        .depth(depths::in_front)
        .with(loops_only_while(snd_saw, [](const Self& self) { return self.within(150, Kind::camera); }))
        .on_timer(timers::grinder_finish,
                  [](Self& self) {
                      World& world = self.world();
                      set_music_stage(world, 1);
                      world.destroy({Kind::killview, Kind::camera});
                      turn_player(world, facing_left);
                      self.set_timer(speak, 50);
                  })
        .on_timer(speak, creates(Kind::killerdia));

    catalog.define(Kind::sausage, prop(spr_sausage, hanging_shadow)).with(starts_unseen());
}

/// Left of this line the killer walks behind the carcasses, a silhouette that the butcher cannot see.
void define_depth_line(Catalog& catalog) {
    catalog.define(Kind::slaught, marker()).on_step([](Self& self) {
        Instance* form = player(self.world());
        // While the player touches a `hidepar`, the depth and the HUD flag are left alone; with no
        // player there is nothing to set.
        if (form == nullptr || form->touches(Kind::hidepar)) return;
        const bool behind = player_is_left(self);
        form->depth = behind ? 45 : depths::player;
        self.world().all(Kind::basichud).set(Var::hide, behind ? 1 : 0);
    });
}

}  // namespace

void define_meat_plant(Catalog& catalog) {
    define_depth_line(catalog);
    define_lever(catalog);
    define_hooks(catalog);
    define_grinder(catalog);
}

}  // namespace mossbay
