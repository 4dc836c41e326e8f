// The detective in the duct. One picture, head to the right, is turned to all four directions.

#include "common/common.hpp"
#include "player/player.hpp"

namespace mossbay {
namespace {

// Crawls the detective 3 pixels at a time while an arrow key is held. The key handlers keep the
// direction in Var::viewdir, and the step handler uses it in degrees as the picture's angle, with
// mirroring switched off.
constexpr int facing_up = 90;
constexpr int facing_down = 270;

Behaviour arrow(Key key, int viewdir) {
    return Behaviour()
        .on_hold(key,
                 [=](Self& self) {
                     // The way must be free 8 pixels ahead for a move of 3, and a blocked key does
                     // not even turn him.
                     if (in_dialogue(self.world()) || !self.is_free(heading(viewdir, 8))) return;
                     self[Var::viewdir] = viewdir;
                     self.jump_to(self.position() + heading(viewdir, 3));
                     self.show(spr_cop_crawlw);
                 })
        .on_release(key, [=](Self& self) {
            // Letting go of a key he no longer faces changes nothing, since another may still
            // drive him.
            if (!in_dialogue(self.world()) && self[Var::viewdir] == viewdir) self.show(spr_cop_crawl);
        });
}

}  // namespace

void define_crawl(Catalog& catalog) {
    catalog.define(Kind::copcrawl, player_form(spr_cop_crawl, {.turns = true}))
        .with(starts_with(Var::viewdir, facing_up))
        .with(arrow(Key::right, facing_right))
        .with(arrow(Key::up, facing_up))
        .with(arrow(Key::left, facing_left))
        .with(arrow(Key::down, facing_down))
        .on_step([](Self& self) {
            self.flipped = false;
            self.angle = self[Var::viewdir];
        })
        .with(sounds_at(spr_cop_crawlw, 7, snd_crawl))
        .with(sounds_at(spr_cop_crawlw, 15, snd_crawl))
        .with(fade_in_at_room_start());
}

}  // namespace mossbay
