// Sparks, splinters and smoke.

#include <algorithm>

#include "common/common.hpp"
#include "effects/effects.hpp"

namespace mossbay {
namespace {

constexpr Timer expire{0};

Behaviour particle(Sprite sprite) { return Behaviour().sprite(sprite).depth(depths::particle); }

void define_sparks(Catalog& catalog) {
    catalog.define(Kind::spark, particle(spr_spark)).with(flung_right(3, 0.3)).on_animation_end(vanish);
    catalog.define(Kind::waterspark, particle(spr_waterspark))
        .on_create([](Self& self) { self.hspeed = self.world().one_in(2) ? -3 : 3; })
        .on_animation_end(vanish);
    // A bullet or a bolt glancing off metal.
    catalog.define(Kind::rico, particle(spr_rico))
        .with(starts_on_random_frame(8))
        .with(flung_right(10, 0.4))
        .with(turns_with_its_motion())
        .with(after(expire, 7, vanish));
}

void define_debris(Catalog& catalog) {
    // The shooting gallery's cork.
    catalog.define(Kind::gunball, particle(spr_gunball)).with(tossed(10, 0.8)).on_leave_room(vanish);
    catalog.define(Kind::shards, particle(spr_shards))
        .with(starts_on_random_frame(5))
        .with(tossed(8, 0.5))
        .on_leave_room(vanish);

    // Where the father has fired up through the catwalk.
    catalog.define(Kind::bulletholes).sprite(spr_bulletholes).depth(depths::gore).on_create([](Self& self) {
        self.flipped = std::ranges::all_of(self.world().instances(Kind::dadguard), &Instance::flipped);
    });
}

void define_smoke(Catalog& catalog) {
    // From the electrocuted welder.
    catalog.define(Kind::smoke, particle(spr_smoke)).with(fades_away(0.01)).on_create([](Self& self) {
        World& world = self.world();
        self.x += world.random(world.one_in(2) ? 8 : -8);
        self.vspeed = -1;
    });
    // From the grenade.
    catalog.define(Kind::smoke2, particle(spr_smoke2)).with(fades_away(0.02)).on_create([](Self& self) {
        self.hspeed = -3;
        self.gravity = 0.1;
        self.gravity_direction = 90;
    });
    // From the fire extinguisher.
    catalog.define(Kind::smoke_ext, particle(spr_smoke_ext))
        .with(starts_on_random_frame(3))
        .with(fades_away(0.02))
        .on_create([](Self& self) {
            self.vspeed = self.world().random(-3);
            self.hspeed = self.world().random(-3);
            self.alpha = 0.7;
        });

    // The grenade's smoke fills the screen, and once it is dense, billows.
    catalog.define(Kind::smog, starts_unseen())
        .sprite(spr_smog)
        .depth(depths::smog)
        .look(fills_screen)
        .on_step([](Self& self) { self.alpha = std::min(1.0, self.alpha + 0.03); })
        .on_draw([](const Self& self, Painter& painter) {
            if (below(self.alpha, 1)) return;
            const World& world = self.world();
            const Sprite billows = world.exists(Kind::filter_ir) ? spr_smog_billows_ir : spr_smog_billows;
            painter.tiled(billows, {-0.6 * static_cast<double>(world.steps()), world.view(0).y});
        });
}

/// Each turn of the prison's siren: a flare at the lamp, and a red pulse over the screen.
void define_siren_pulse(Catalog& catalog) {
    catalog.define(Kind::sirenlight).sprite(spr_sirenlight).depth(depths::haze).on_animation_end(vanish);
    catalog.define(Kind::sirenred, after(expire, 10, vanish))
        .sprite(spr_sirenred)
        .depth(depths::filter)
        .look(fills_screen)
        .on_create([](Self& self) { self.world().play(snd_siren); });
}

}  // namespace

void define_particles(Catalog& catalog) {
    define_sparks(catalog);
    define_debris(catalog);
    define_smoke(catalog);
    define_siren_pulse(catalog);
}

}  // namespace mossbay
