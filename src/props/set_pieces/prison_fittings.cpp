#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

void define_siren(Catalog& catalog) {
    static constexpr int flashing = 0;
    static constexpr int dark = 1;
    static constexpr Timer flash{0};
    static constexpr Timer dim{1};
    catalog.define(Kind::siren, plain(spr_siren, depths::door)).with(starts_on_frame(dark));
    catalog.define(Kind::siren_on, doorway(spr_siren, {.offset = {-2, -2}}))
        .with(starts_on_frame(dark))
        .with(after(flash, 50,
                    [](Self& self) {
                        self.hold(flashing);
                        self.create(Kind::sirenlight);
                        self.set_timer(dim, 10);
                        if (!self.world().exists(Kind::sirenred)) self.world().create(Kind::sirenred);
                    }))
        .on_timer(dim, [](Self& self) {
            self.hold(dark);
            self.set_timer(flash, 60);
        });
}

}  // namespace

void define_prison_fittings(Catalog& catalog) {
    // The door of the father's cell. When it has slid open, the riot is on.
    catalog.define(Kind::bargate, prop(spr_bargate, standing_shadow))
        .on_timer(timers::bargate_stop, [](Self& self) {
            World& world = self.world();
            set_dad_music_stage(world, 2);
            self.hspeed = 0;
            world.all(Kind::prisoner7).set_hspeed(5);
            world.all(Kind::siren).become(Kind::siren_on);
            for (Instance& father : world.all(Kind::dadsit4)) {
                father.become(Kind::dadjail);
                // He stands up from the bench a little to the left of where he sat.
                starts_off_by(father, 8);
            }
            save_checkpoint(world);
        });

    define_siren(catalog);

    // Televisions high on the wall, showing the killer. The first that the father passes under stops him.
    catalog.define(Kind::tv_kill, prop(spr_tv_kill, {.offset = {0, -8}}))
        .with(starts_with(Var::dia, 1))
        .on_step([](Self& self) {
            if (self[Var::dia] != 1 || !player_is_below(self) || !self.within(30, Kind::playerpar)) return;
            self.world().all(Kind::tv_kill).set(Var::dia, 0);
            self.world().create(Kind::daddia4);
        });

    // An open cell to duck into while the SWAT line goes by.
    catalog.define(Kind::hide_cell, marker())
        .with(usable_by(Kind::dadjail, standard_prompt("躲藏"), is(Var::sit, 1), [](Self& self) {
            World& world = self.world();
            stop_player(world);
            world.play(snd_footstep1);
            world.all(Kind::basichud).set(Var::hide, 1);
            change_player(world, Kind::dadhide);
            self[Var::sit] = 0;
        }));
}

}  // namespace mossbay
