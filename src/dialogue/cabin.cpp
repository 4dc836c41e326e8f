/*
 * Ends the cabin's conversations by setting the next piece of action going: cues move the camera,
 * lock the player, wind an actor's timer or change the room. The define function at the bottom
 * ties these cues to their scenes, and the scene player runs them as a scene opens or is
 * destroyed.
 */
#include "dialogue/dialogue.hpp"
#include "dialogue/scene_player.hpp"

namespace mossbay {
namespace {

void open_way_round_back(World& world) { world.all(Kind::round_sp).create(Kind::round_back); }

void cars_arrive(World& world) {
    lock_player(world);
    world.play(snd_car_arrive);
    world.all(Kind::dateblood2).set_timer(timers::dateblood2_hear_visitors, 150);
}

/// The marker tells the cabin's window that the father has seen who is outside.
void return_to_cabin(World& world) {
    // The marker is made in the room being left, so its kind is defined below to survive the
    // change of room.
    world.create(Kind::divir_change);
    world.go_to(rm_chapter15home);
}

void raise_music(World& world) { set_dad_music_stage(world, 2); }

void aim_at_divir(World& world) {
    world.view(1).hspeed = unlimited;
    follow_player(world);
    world.all(Kind::playerpar).create(Kind::camera);
    world.create(Kind::killview);
    world.all(Kind::dadaim10).set_timer(timers::scene_form_arm, 20);
}

void dog_attacks(World& world) {
    world.create(Kind::killview);
    follow_player(world);
    world.view(1).hspeed = 30;
    // The offset counts from divir3: with him at x 600, the dog starts at 344.
    world.all(Kind::divir3).create(Kind::dog5, {-256, 24});
    lock_player(world);
}

}  // namespace

void define_cabin_dialogue(Catalog& catalog) {
    catalog.define(Kind::divir_change).survives();
    define_scene(catalog, Kind::daddia5, {.ending = open_way_round_back});
    define_scene(catalog, Kind::daddia6, {.ending = cars_arrive});
    define_scene(catalog, Kind::daddia7,
                 {.ending = sets_timer(Kind::barn_window3, timers::barn_window3_open, 30)});
    define_scene(catalog, Kind::kenzodia4, {.ending = return_to_cabin});
    define_scene(catalog, Kind::kenzodia5, {.opening = raise_music, .ending = aim_at_divir});
    define_scene(catalog, Kind::kenzodia6, {.ending = dog_attacks});
}

}  // namespace mossbay
