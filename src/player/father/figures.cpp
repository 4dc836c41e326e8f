// The father outside the player's control.

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

/// At home before he sets out: a monologue, and he loads the shotgun.
void define_at_home(Catalog& catalog) {
    static constexpr Timer fade{2};
    catalog.define(Kind::dadsit2, player_form(spr_dadsit2, unmirrored_shadow))
        .on_timer(timers::dadsit2_monologue, creates(Kind::daddia))
        .on_timer(timers::dadsit2_reload, [](Self& self) { self.show_from_start(spr_dadsit_reload); })
        .with(sounds_at(spr_dadsit_reload, 17, snd_rack))
        .with(at_end_of(spr_dadsit_reload,
                        [](Self& self) {
                            self.hold(30);
                            self.set_timer(fade, 15);
                        }))
        .on_timer(fade, creates(Kind::fade_out_medium));
}

/// At the grave, where the detective finds him.
void define_at_the_grave(Catalog& catalog) {
    catalog.define(Kind::dadsit, player_form(spr_dadsit, unmirrored_shadow))
        .on_timer(timers::dadsit_monologue, creates(Kind::daddia2))
        .on_timer(timers::dadsit_call_detective,
                  [](Self& self) {
                      self.create(Kind::cop_npc, {-280, 0});
                  })
        .on_timer(timers::dadsit_fade, creates(Kind::fade_out_medium));
}

/// The young father of the flashback: reading, and later, unseen until then, at the foot of the stairs.
void define_flashback(Catalog& catalog) {
    // He has nothing to say until the boy has spoken to his mother.
    catalog.define(Kind::dadread, figure(spr_dadread, unmirrored_shadow))
        .with(opens_within(60, Kind::dad_readdia))
        .with(starts_with(Var::dia, 0));
    // Kneeling over the mother's body, which is not to be seen while she still stands upstairs.
    catalog.define(Kind::dadyoung, figure(spr_dadyoung, unmirrored_shadow))
        .look([](const Self& self, Painter& painter) {
            if (self.world().exists(Kind::mom2)) return;
            draw_shadow(self, painter, unmirrored_shadow);
            draw_figure(self, painter);
        })
        .with(starts_unseen())
        .on_timer(timers::dadyoung_speak, creates(Kind::dadyoungdia));
}

/// He walks into the room that the killer is about to darken.
void define_walk_in(Catalog& catalog) {
    catalog.define(Kind::dadw2, figure(spr_dad))
        .with(footsteps(spr_dadw, snd_footstep1))
        .on_timer(timers::dadw2_return_view,
                  [](Self& self) { self.world().view(0).follows = Kind::playerpar; })
        .on_touch(Kind::dad_stop, [](Self& self, Instance& mark) {
            self.hspeed = 0;
            self.show(spr_dad);
            self.world().all(Kind::switch4).set(Var::使用, 1);
            release_player(self.world());
            mark.destroy();
        });
    catalog.define(Kind::dad_stop, marker());
}

}  // namespace

void define_father_figures(Catalog& catalog) {
    define_at_home(catalog);
    define_at_the_grave(catalog);
    define_flashback(catalog);
    define_walk_in(catalog);
}

}  // namespace mossbay
