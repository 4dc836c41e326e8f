// Words laid over the picture: when and where a scene plays.

#include "common/common.hpp"
#include "common/videotape.hpp"
#include "flow/flow.hpp"

namespace mossbay {
namespace {

constexpr Timer fade{0};
constexpr Timer leave{1};
constexpr Timer appear{2};

/// Shown at once. Its picture is laid out from the view's top left corner.
Behaviour caption_card(Sprite sprite) {
    return Behaviour()
        .sprite(sprite)
        .depth(depths::card)
        .with(pinned_to_view())
        .with(after(fade, 100, [](Self& self) {
            self.set_timer(fade, 1);
            self.alpha -= 0.02;
            if (below(self.alpha, 0)) self.destroy();
        }));
}

/// Comes up once the scene has run a while. Its picture is centred on the given place in the view.
Behaviour late_caption(Sprite sprite, Point place) {
    return Behaviour()
        .sprite(sprite)
        .depth(depths::card)
        .with(starts_unseen())
        .with(pinned_to_view(place))
        .with(after(appear, 100, [](Self& self) { self.alpha = 1; }))
        .with(after(fade, 250, [](Self& self) {
            self.alpha -= 0.01;
            if (above(self.alpha, 0)) self.set_timer(fade, 1);
        }));
}

/// A camera's date, left at the room's corner as the view moves on. It shows only while it is whole on
/// the screen, and not through a scene, whose bars and box would cut it.
Behaviour date_stamp(Sprite sprite) {
    return Behaviour().sprite(sprite).depth(depths::date_stamp).look([](const Self& self, Painter& painter) {
        const World& world = self.world();
        const Box stamp = world.assets().sprite(self.sprite).bounds().moved(self.position());
        if (in_scene(world) || !world.view(0).box().contains(stamp)) return;
        painter.sprite(self.sprite, self.position());
    });
}

}  // namespace

void define_captions(Catalog& catalog) {
    catalog.define(Kind::later, caption_card(spr_later));
    catalog.define(Kind::card1967, caption_card(spr_card1967)).on_room_start([](Self& self) {
        self.jump_to(in_view(self));
    });
    catalog.define(Kind::later3, caption_card(spr_later3)).on_destroy([](Self& self) {
        self.world().all(Kind::therapist).set_timer(timers::therapist_speak, 50);
    });
    catalog.define(Kind::time, caption_card(spr_time)).on_destroy(creates(Kind::parkdia));
    catalog.define(Kind::time2, caption_card(spr_time2)).on_destroy(creates(Kind::shotgun_ui));
    // The last act's hour, a little after the father's, and the boy's Christmas.
    catalog.define(Kind::time3, date_stamp(spr_time3));
    catalog.define(Kind::later4, date_stamp(spr_later4));

    catalog.define(Kind::somewhere, late_caption(spr_somewhere, {256, 128}))
        .with(after(leave, 550, creates(Kind::fade_out_medium)));
    catalog.define(Kind::halloween, late_caption(spr_halloween, {256, 64}));

    // The strongman machine's banner, along the top of the close-up: there it passes between the poster's
    // words and the machine's name, above the photograph's caption.
    catalog.define(Kind::highscore)
        .sprite(spr_highscore)
        .depth(depths::card)
        .look([](const Self& self, Painter& painter) {
            painter.sprite(self.sprite, painter.corner() + Point{123, 22}, self.frame);
        })
        .with(after(leave, 150, creates(Kind::static_)));
}

}  // namespace mossbay
