// Being seen, outrun or killed. Each of these ends in the static that reloads the checkpoint.

#include "common/common.hpp"
#include "common/videotape.hpp"
#include "flow/flow.hpp"

namespace mossbay {
namespace {

constexpr Timer finish{0};

Behaviour failure_screen(Sprite picture, int steps) {
    return Behaviour()
        .sprite(picture)
        .depth(depths::fade)
        .look(fills_screen)
        .with(after(finish, steps, creates(Kind::static_die)));
}

/// The pursuer in close-up, and behind him his quarry, who runs on across the picture.
struct Escape {
    Sprite place;
    Sprite runner;
    Sprite pursuer;
    bool mirrored;  ///< The pursuer's portrait is drawn facing left.
    Sprite verdict;
};

Behaviour escape_screen(const Escape& escape) {
    static constexpr int steps = 100;
    return failure_screen(escape.place, steps).on_draw([=](const Self& self, Painter& painter) {
        const double run = steps - self.timers.at(index_of(finish));
        painter.sprite(escape.runner, in_view(self, {230 + 2.6 * run, 142}), run);
        painter.sprite(escape.pursuer, in_view(self, {escape.mirrored ? 216.0 : 0.0, 44}), 0,
                       {.flipped = escape.mirrored});
        painter.fill(escape.verdict);
    });
}

/// The exclamation mark over a watcher's head.
Behaviour alert_mark() { return Behaviour().sprite(spr_alert).depth(depths::icon); }

}  // namespace

void define_failures(Catalog& catalog) {
    catalog.define(Kind::got_away, escape_screen({spr_got_away, spr_amanda_run,
                                                  spr_portrait_detective_shouting, false, spr_she_got_away}));
    catalog.define(Kind::got_away2,
                   escape_screen({spr_got_away2, spr_jockr, spr_portrait_killer, true, spr_he_got_away}));
    catalog.define(Kind::black2, failure_screen(spr_black, 50));
    catalog.define(Kind::reddead, failure_screen(spr_reddead, 50));

    catalog.define(Kind::alert, alert_mark()).with(after(finish, 100, [](Self& self) {
        self.world().stop(snd_alarm);
        self.world().create(Kind::static_die);
    }));

    // No failure yet: what follows is up to the watcher.
    catalog.define(Kind::alert_short, alert_mark())
        .on_create([](Self& self) { self.world().play(snd_spotted); })
        .with(after(finish, 30, [](Self& self) {
            World& world = self.world();
            if (world.exactly_one(Kind::hotdogs)) world.all(Kind::hotdogs).set(Var::push, 1);
            self.destroy();
        }));
}

}  // namespace mossbay
