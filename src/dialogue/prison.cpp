/*
 * Links the father's talks at the graveyard and in prison to what comes next, with guards walking
 * off, a knife fight breaking out and cell doors leading to the next room. Small helpers hold the
 * shared steps, and the cues that need it set the father's music stage first.
 */
#include "dialogue/dialogue.hpp"
#include "dialogue/scene_player.hpp"

namespace mossbay {
namespace {

void guard_walks_off(World& world, Kind guard) {
    follow_player(world);
    // Negative speed sends the guard left, 180 pixels in 60 steps if nothing stops him.
    world.all(guard).set_hspeed(-3).show(spr_guard2w);
}

void jailer_leaves(World& world) { guard_walks_off(world, Kind::guard2); }

void start_knife_fight(World& world) {
    set_dad_music_stage(world, 4);
    follow_player(world);
    world.play(snd_knife_ui);
    world.all(Kind::prisoner9).set_timer(timers::prisoner9_charge, 25);
    change_player(world, Kind::dadknife);
}

void pass_cell_door(World& world) {
    follow_player(world);
    world.play(snd_metaldoor);
    // Changes room at once, without the fade or static that other scenes use.
    world.go_to_next_room();
}

void enter_martins_cell(World& world) {
    set_dad_music_stage(world, 1);
    pass_cell_door(world);
}

void jeff_leaves(World& world) {
    set_dad_music_stage(world, 2);
    guard_walks_off(world, Kind::guard2_3);
}

}  // namespace

void define_prison_dialogue(Catalog& catalog) {
    // The graveyard
    define_scene(catalog, Kind::daddia2,
                 {.ending = sets_timer(Kind::dadsit, timers::dadsit_call_detective, 50)});
    // Continues on the same dadsit whose timer the previous scene wound, this time to fade after
    // 60 steps.
    define_scene(catalog, Kind::detdia, {.ending = sets_timer(Kind::dadsit, timers::dadsit_fade, 60)});

    // Inside
    define_scene(catalog, Kind::daddia3,
                 {.ending = sets_timer(Kind::dadsit4, timers::dadsit4_call_guard, 50)});
    define_scene(catalog, Kind::guard2dia, {.ending = jailer_leaves});
    define_scene(catalog, Kind::daddia4, {.ending = save_checkpoint});
    define_scene(catalog, Kind::bossdiajail, {.ending = follow_player});
    define_scene(catalog, Kind::prisoner9dia, {.ending = start_knife_fight});
    define_scene(catalog, Kind::guard2dia2, {.ending = enter_martins_cell});
    define_scene(catalog, Kind::martindia, {.ending = pass_cell_door});
    define_scene(catalog, Kind::guard2dia3, {.ending = jeff_leaves});
    define_scene(catalog, Kind::prisoner14dia2, {.ending = follow_player});
}

}  // namespace mossbay
