/*
 * Follows up the talk at the crime scenes: a phone call ends in a fade, the ultraviolet lamp comes
 * out and is later put away, and the find of a body turns into the next encounter. The lamp made
 * by one scene's ending stays in the world until another scene's ending clears it through the
 * shared search helper.
 */
#include "dialogue/dialogue.hpp"
#include "dialogue/scene_player.hpp"

namespace mossbay {
namespace {

void hang_up(World& world) {
    world.play(snd_phone2);
    fade_to_next_room(world);
}

void take_out_uv_lamp(World& world) {
    world.play(snd_blacklight);
    world.create(Kind::pocketlight);
}

/// The clue that only the lamp shows is a crime scene's last.
void finish_search(World& world, Kind hidden_clue) {
    // Takes one off the count, so 1 clue left becomes 0.
    world.all(Kind::clues).add(Var::线索, -1);
    world.destroy({Kind::pocketlight, Kind::blacklight, hidden_clue});
}

void finish_flat(World& world) { finish_search(world, Kind::uvprint); }

void finish_arcade(World& world) {
    finish_search(world, Kind::date);
    // The door changes kind without running the new kind's creation code.
    world.all(Kind::arcadedoor2).become_without_creation(Kind::arcadedoor4);
}

/// One of the bodies coughs.
void divir_stirs(World& world) {
    lock_player(world);
    world.all(Kind::divir_body).create(2, Kind::drop).show(spr_divir_live);
    world.play(msc_jump2);
    world.play(snd_cough);
    world.all(Kind::cop).set(Var::viewdir, facing_right);
    // The lock taken above holds the player while these 60 steps run.
    world.all(Kind::divir_body).set_timer(timers::divir_body_speak, 60);
}

void open_way_back_to_car(World& world) {
    world.create(Kind::backcar);
    world.all(Kind::wrongway).become_without_creation(Kind::next);
    release_player(world);
}

}  // namespace

void define_crime_scene_dialogue(Catalog& catalog) {
    // Acts 1 and 5
    define_scene(catalog, Kind::phonedia, {.ending = hang_up});
    define_scene(catalog, Kind::uvdia, {.ending = take_out_uv_lamp});
    define_scene(catalog, Kind::printdia, {.ending = finish_flat});
    define_scene(catalog, Kind::coordinates_dia, {.ending = finish_arcade});

    // Act 9
    define_scene(catalog, Kind::diacop3, {.ending = follow_player});
    define_scene(catalog, Kind::pistoldia, {.ending = divir_stirs});
    define_scene(catalog, Kind::kenzodia3, {.ending = open_way_back_to_car});
}

}  // namespace mossbay
