/*
 * Chains three controls so that each can be used only after the one before. The box's `切割`, the
 * switch's `electric` and the lever's `pump` each go from 0 to 1 once, which spends that control
 * and, for the first two, opens the next. The lever starts the water rising, and from there
 * contact does the rest: when the water meets `live_wire`, the welder dies and the water changes
 * sprite and slows.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

constexpr Timer spark{0};

/// Cut the wire, switch the power on, pull the pump's lever.
void define_controls(Catalog& catalog) {
    catalog.define(Kind::electrical, prop(spr_electrical, wall_shadow))
        .with(device(prompt_at({64, 0}, "切线"), both(holding(Kind::piers_ui), is(Var::切割, 0)),
                     [](Self& self) {
                         self.world().play(snd_cut);
                         self[Var::切割] = 1;
                         self.hold(spent_frame);
                         // The tool is used up here, so the condition above fails on both counts
                         // afterwards.
                         self.world().destroy(Kind::piers_ui);
                     }))
        .on_timer(spark, [](Self& self) {
            self.set_timer(spark, 10);
            self.create(Kind::spark, {16, 48});
        });

    const auto wire_cut = [](const Self& self) {
        return self[Var::electric] == 0 && any_has(self.world(), Kind::electrical, Var::切割, 1);
    };
    catalog.define(Kind::switch_, prop(spr_switch, wall_shadow))
        .with(device(prompt_at({-64, 0}, "打开"), wire_cut, [](Self& self) {
            World& world = self.world();
            set_music_stage(world, 3);
            world.play(snd_power);
            self[Var::electric] = 1;
            self.hold(spent_frame);
            // The first spark is set off from here; the box's own timer then repeats it every 10
            // steps.
            world.all(Kind::electrical).show(spr_electric_on).set_timer(spark, 1);
        }));

    static constexpr Timer flood{0};
    const auto powered = [](const Self& self) {
        return self[Var::pump] == 0 && any_has(self.world(), Kind::switch_, Var::electric, 1);
    };
    catalog.define(Kind::lever, prop(spr_lever, wall_shadow))
        .on_step([](Self& self) { self.depth = player_is_below(self.world(), Kind::rail) ? 3 : -3; })
        .with(device(kill_prompt({64, 0}), powered,
                     [](Self& self) {
                         World& world = self.world();
                         // The water moves at step 100 and the welder looks up at 130, when it has
                         // been rising for 30 steps.
                         self.set_timer(flood, 100);
                         world.all(Kind::welder).set_timer(timers::welder_look_up, 130);
                         world.all(Kind::drain).show(spr_drainwater);
                         world.create(Kind::killview);
                         lock_player(world);
                         set_music_stage(world, 4);
                         play_all(world, {msc_jump2, snd_power});
                         self[Var::pump] = 1;
                         self.hold(spent_frame);
                     }))
        .on_timer(flood, [](Self& self) { self.world().all(Kind::sewerwater).set_vspeed(-0.1); });
}

/// The water rises round the welder's legs until it meets the end of the cut wire.
void define_water(Catalog& catalog) {
    catalog.define(Kind::drain, doorway(spr_drain, wall_shadow))
        .with(loops_in_room(snd_drain, showing(spr_drainwater)));

    catalog.define(Kind::live_wire, marker({-2, -2, 2, 2}));
    catalog.define(Kind::sewerwater, plain(spr_watersewer, depths::in_front))
        .with(every(spark, 3,
                    [](Self& self) {
                        // Tried every 3 steps at one in 5, so a spark comes about every 15 steps,
                        // and none before the water is live.
                        if (self.shows(spr_watersewer2) && self.world().one_in(5))
                            self.create(Kind::waterspark, {0, -12});
                    }))
        .on_touch(Kind::live_wire, [](Self& self, Instance&) {
            World& world = self.world();
            // The water goes on rising past the wire, so the touch can come again; `die` lets only
            // the first one start the death.
            if (!world.exactly_one(Kind::welder) || !world.has(Kind::welder, Var::die, 0)) return;
            world.all(Kind::welder)
                .set(Var::die, 1)
                .set_timer(timers::welder_burn_out, 240)
                .show(spr_welder_die);
            // Half the speed it came up at.
            world.all(Kind::sewerwater).set_vspeed(-0.05).show(spr_watersewer2);
        });
}

}  // namespace

void define_sewer(Catalog& catalog) {
    define_controls(catalog);
    define_water(catalog);
}

}  // namespace mossbay
