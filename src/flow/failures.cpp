// Being seen, outrun or killed. Each of these ends in the static that reloads the checkpoint.

#include "common/common.hpp"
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

/// The exclamation mark over a watcher's head.
Behaviour alert_mark() { return Behaviour().sprite(spr_alert).depth(depths::icon); }

}  // namespace

void define_failures(Catalog& catalog) {
    catalog.define(Kind::got_away, failure_screen(spr_got_away, 100));    // Amanda has outrun the detective.
    catalog.define(Kind::got_away2, failure_screen(spr_got_away2, 100));  // The jock has outrun the killer.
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
