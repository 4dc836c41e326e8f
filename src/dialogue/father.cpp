/*
 * Drives the father's scenes in acts 3 and 7: when the talk ends, cues arm him, swap the form he
 * is played in, or wind the timers of the people facing him. One scene also plays a sound and
 * draws pictures behind its pages.
 */
#include "dialogue/dialogue.hpp"
#include "dialogue/scene_player.hpp"

namespace mossbay {
namespace {

void start_remembering(World& world, int page) {
    // Called with the page being left, before the counter rises, so the sound comes just as page 1
    // brings up the first picture.
    if (page == 0) world.play(snd_flashback);
}

/// His daughter's nightmare, and the night it came true.
void draw_memory(const Self& self, Painter& painter) {
    const int page = self[Var::dia];
    // Other pages keep the plain room behind them.
    if (page != 1 && page != 2) return;
    const Point corner = self.world().view(0).corner();
    painter.sprite(page == 1 ? spr_flashback_nightmare : spr_flashback_murder, corner);
    painter.sprite(spr_flashback_haze, corner);
}

void aim_at_boss(World& world) {
    world.all(Kind::dadaim2).set_timer(timers::scene_form_arm, 20);
    world.create(Kind::killview);
}

void aim_at_bouncer(World& world) {
    // The armed form lasts until bouncer_stands_aside changes him back to dad.
    change_player(world, Kind::dadaim3);
    world.play(snd_rack);
    world.create(Kind::killview);
    world.all(Kind::bouncer).show(spr_bouncer_scared);
}

void bouncer_stands_aside(World& world) {
    follow_player(world);
    change_player(world, Kind::dad);
    // Without this the bouncer would still block the way as a solid.
    world.all(Kind::bouncer).set_solid(false);
}

void start_roulette(World& world) {
    world.all(Kind::traitor).set_timer(timers::traitor_grab, 30);
    world.create(Kind::killview);
}

void turn_revolver_on_divir(World& world) {
    world.create(Kind::killview);
    world.all(Kind::dadroullette).set_timer(timers::dadroullette_take_aim, 50);
}

}  // namespace

void define_father_dialogue(Catalog& catalog) {
    // Act 3
    define_scene(catalog, Kind::daddia,
                 {.leaving_page = start_remembering,
                  .ending = sets_timer(Kind::dadsit2, timers::dadsit2_reload, 30),
                  .backdrop = draw_memory});
    define_scene(catalog, Kind::bossdia, {.ending = aim_at_boss});
    // Both boss scenes steer the same dadaim2, through different timers: the first arms him after
    // 20 steps, this one cuts after 80.
    define_scene(catalog, Kind::bossdia2, {.ending = sets_timer(Kind::dadaim2, timers::dadaim2_cut, 80)});

    // Act 7
    define_scene(catalog, Kind::bouncerdia, {.ending = aim_at_bouncer});
    define_scene(catalog, Kind::bouncerdia2, {.ending = bouncer_stands_aside});
    define_scene(catalog, Kind::kenzodia, {.ending = start_roulette});
    define_scene(catalog, Kind::kenzodia2, {.ending = turn_revolver_on_divir});
    define_scene(catalog, Kind::traitordia, {.ending = cut_to_next_room});
}

}  // namespace mossbay
