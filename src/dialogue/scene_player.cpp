/*
 * Turns a scene of the script into a behaviour that shows pages, moves the camera and runs staging
 * cues. Creation opens the first page, E turns to the next, and E on the last page destroys the
 * instance, which fires the ending. The instance's dia variable is the sole record of progress, so
 * drawing, camera and key handling all look the page up from it.
 */
#include "dialogue/scene_player.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mossbay {
namespace {

// The frame, from view 0's corner.
constexpr Point lower_bar{0, 256};
constexpr Point text_box{0, 188};
constexpr int portrait_width = 216;

// A scene needs at least one page, or this would be -1 and the clamp below would have no valid
// range.
int last_page(const Scene& scene) { return static_cast<int>(scene.pages.size()) - 1; }

/// An actor may write `dia`, and a snapshot may come from a build with a longer scene.
const Page& current_page(const Scene& scene, const Self& self) {
    // With 4 pages, a dia of 9 shows page 3 and a dia of -1 shows page 0.
    return scene.pages[static_cast<std::size_t>(std::clamp(self[Var::dia], 0, last_page(scene)))];
}

bool moves_camera(const Scene& scene) {
    return std::ranges::any_of(scene.pages, [](const Page& page) { return page.camera.has_value(); });
}

void point_camera(World& world, std::optional<Kind> target) {
    if (target) world.view(0).follows = target;
}

void open(const Scene& scene, Self& self) {
    const Page& first = scene.pages.front();
    if (!first.is_beat()) self.world().play(snd_dialogue);
    // The first page's own camera wins over the scene's.
    point_camera(self.world(), first.camera ? first.camera : scene.camera);
}

void turn_page(const Scene& scene, const Staging& staging, Self& self) {
    if (current_page(scene, self).is_beat()) return;
    self.world().play(snd_dialogue);
    // Must run before the counter rises, because cues compare the number of the page being left.
    if (staging.leaving_page) staging.leaving_page(self.world(), self[Var::dia]);
    if (self[Var::dia] < last_page(scene)) {
        ++self[Var::dia];
    } else {
        // A dia past the end also lands here, so such a scene closes at the next press.
        self.destroy();
    }
}

int text_top(const Page& page) {
    if (page.top) return *page.top;
    // Breaks are one fewer than lines: a text with one `#` has two lines and starts at 204, a
    // little higher than a single line.
    switch (std::ranges::count(page.text, '#')) {
        case 0: return 208;
        case 1: return 204;
        default: return 196;
    }
}

void draw_portrait(Painter& painter, Point corner, const Portrait& portrait) {
    // A flip is about the origin, which is the picture's left edge.
    const int x = portrait.x + (portrait.mirrored ? portrait_width : 0);
    painter.sprite(portrait.sprite, {corner.x + x, corner.y + portrait.y}, 0, {.flipped = portrait.mirrored});
}

void draw_page(const Scene& scene, const Staging& staging, const Self& self, Painter& painter) {
    const Page& page = current_page(scene, self);
    if (page.is_beat()) return;
    const Point corner = self.world().view(0).corner();

    // Painted from back to front: the dimming falls over the backdrop but not over portrait, box
    // or text.
    if (staging.backdrop) staging.backdrop(self, painter);
    painter.tiled(spr_dialogue_dim, corner);
    painter.sprite(spr_letterbox, corner);
    painter.sprite(spr_letterbox, corner + lower_bar);

    std::optional<Portrait> portrait = staging.portrait ? staging.portrait(self.world()) : std::nullopt;
    if (!portrait) portrait = page.portrait;
    if (portrait) draw_portrait(painter, corner, *portrait);

    painter.sprite(spr_dialogue_box, corner + text_box);
    painter.text(page.text, {corner.x + screen_width / 2.0, corner.y + text_top(page)},
                 {.colour = page.red ? colours::red : colours::white, .centred = true});
}

Action as_action(const Staging::Cue& cue) {
    // The cue is copied, since the staging it came from may be a temporary.
    return [cue](Self& self) { cue(self.world()); };
}

}  // namespace

Behaviour& define_scene(Catalog& catalog, Kind kind, const Staging& staging) {
    const Scene* scene = find_scene(kind);
    // Fails while the catalog is being built, not when the scene would first play.
    if (scene == nullptr) throw std::logic_error("not in the script: " + std::string(catalog.name(kind)));

    Behaviour& behaviour =
        catalog.define(kind)
            .parent(Kind::dialoguepar)
            .depth(depths::dialogue)
            .on_create([scene](Self& self) { open(*scene, self); })
            .on_press(Key::e, [scene, staging](Self& self) { turn_page(*scene, staging, self); })
            .look([scene, staging](const Self& self, Painter& painter) {
                draw_page(*scene, staging, self, painter);
            });
    // A step handler here displaces the inherited one that halts the player, so it is added just
    // where some page names a camera.
    if (moves_camera(*scene)) {
        behaviour.on_step(
            [scene](Self& self) { point_camera(self.world(), current_page(*scene, self).camera); });
    }
    if (staging.opening) behaviour.on_create(as_action(staging.opening));
    if (staging.each_step) behaviour.on_step(as_action(staging.each_step));
    if (staging.ending) behaviour.on_destroy(as_action(staging.ending));
    return behaviour;
}

// Names the parent kind, so the view keeps to the player when change_player swaps his form.
void follow_player(World& world) { world.view(0).follows = Kind::playerpar; }

void fade_to_next_room(World& world) { world.create(Kind::fade_out_medium); }

void cut_to_next_room(World& world) { world.create(Kind::static_); }

Staging::Cue sets_timer(Kind actor, Timer timer, double steps) {
    return [=](World& world) { world.all(actor).set_timer(timer, steps); };
}

}  // namespace mossbay
