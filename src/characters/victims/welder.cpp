// The welder in the sewer, who works on with his back to the rising water.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {

// The welder's sprite drives his scene: sparks and the welding sound go with spr_welder, and the
// electric noises with spr_welder_die. Timers set from elsewhere make him look up or burn out, and
// burning out turns him into welder_dead, who smokes until the act ends.
void define_welder(Catalog& catalog) {
    static constexpr Timer throw_sparks{0};
    catalog.define(Kind::welder, figure(spr_welder))
        .look([](const Self& self, Painter& painter) {
            // The glow is drawn first so that it lies behind both shadow and man, and it uses his
            // own frame to flicker in step with him.
            painter.sprite(spr_welder_light, self.position(), self.frame);
            draw_shadow(self, painter, rightward_shadow);
            painter.draw(self);
        })
        .with(after(throw_sparks, 2,
                    [](Self& self) {
                        // The timer renews itself each tick, throwing three sparks a time. Once
                        // the sprite changes it is not set again, so the sparks stop for good.
                        if (!self.shows(spr_welder)) return;
                        self.create(3, Kind::spark, {-32, 10});
                        self.set_timer(throw_sparks, 1);
                    }))
        .on_step([](Self& self) {
            World& world = self.world();
            // This has to come before the return below, so that the loop also hears of the steps
            // on which he is no longer welding.
            loop_while(world, snd_weld, self.shows(spr_welder));
            if (!self.shows(spr_welder_die)) return;
            self.create(Kind::spark);
            world.keep_playing(snd_zap);
            world.keep_playing(snd_electrocute);
        })
        .on_timer(timers::welder_look_up,
                  [](Self& self) {
                      // The water may have reached him first.
                      if (self[Var::die] == 0) self.show(spr_welder_huh);
                  })
        .on_timer(timers::welder_burn_out,
                  [](Self& self) {
                      // His step handler keeps both sounds going while he dies, so he changes kind
                      // before they are stopped.
                      self.become(Kind::welder_dead);
                      self.world().stop(snd_electrocute);
                      self.world().stop(snd_zap);
                  })
        .on_room_end(stops(snd_weld));

    static constexpr Timer end_act{0};
    static constexpr Timer smoulder{1};
    catalog.define(Kind::welder_dead, figure(spr_welder_dead, rightward_shadow))
        .on_create([](Self& self) { self.vspeed = -0.05; })
        .with(stays_on(spr_welder_dead, 15))
        .with(every(smoulder, 2, [](Self& self) { self.create(Kind::smoke); }))
        .with(after(end_act, 100, [](Self& self) {
            self.world().destroy(Kind::stage_music);
            self.world().create(Kind::static_);
        }));
}

}  // namespace mossbay
