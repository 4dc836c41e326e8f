/*
 * Hands control on when the childhood conversations end, by sending the view back to the player,
 * marking a prop or actor as ready, or fading to the next room. The scenes share no state here;
 * what carries over is written into other actors.
 */
#include "dialogue/dialogue.hpp"
#include "dialogue/scene_player.hpp"

namespace mossbay {
namespace {

void send_billy_to_father(World& world) {
    follow_player(world);
    // This dia belongs to dadread, not to the scene that is ending.
    world.all(Kind::dadread).set(Var::dia, 1);
}

void send_billy_to_console(World& world) {
    follow_player(world);
    world.all(Kind::console).set(Var::使用, 1);
}

void mother_turns_her_back(World& world) {
    follow_player(world);
    release_player(world);
}

void start_drill(World& world) {
    world.create(Kind::killview);
    set_music_stage(world, 4);
    // The halt comes before the change, while the old form is still the player.
    stop_player(world);
    change_player(world, Kind::clown2drill);
}

}  // namespace

void define_childhood_dialogue(Catalog& catalog) {
    define_scene(catalog, Kind::momdia, {.ending = send_billy_to_father});
    define_scene(catalog, Kind::dad_readdia, {.ending = send_billy_to_console});
    define_scene(catalog, Kind::momdia2, {.ending = mother_turns_her_back});
    define_scene(catalog, Kind::dadyoungdia, {.ending = fade_to_next_room});
    define_scene(catalog, Kind::therapist_dia, {.ending = fade_to_next_room});
    define_scene(catalog, Kind::stepdad_dia, {.ending = follow_player});
    define_scene(catalog, Kind::killerdia5, {.ending = start_drill});
}

}  // namespace mossbay
