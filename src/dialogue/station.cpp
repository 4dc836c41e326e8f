/*
 * Moves the police station story along as its conversations end, from the questioning of Amanda
 * and the chase after her to the raid and the escape. Cues swap the player's form, change actors
 * into their next kind, set the music stage and wind timers. The larger turning points also save a
 * checkpoint, after the world has been changed.
 */
#include "dialogue/dialogue.hpp"
#include "dialogue/scene_player.hpp"

namespace mossbay {
namespace {

void amanda_bolts(World& world) {
    world.all(Kind::amanda_spawn).set_timer(timers::amanda_spawn_burst, 40);
    // Holds the player through the 40 steps before she bursts out.
    lock_player(world);
}

// The lock's step rule passes over coprun, so a standing lock does not stop this form.
void give_chase(World& world) { change_player(world, Kind::coprun); }

void take_amanda_in(World& world) { world.create(Kind::fade_out_long); }

void sergeant_starts_his_beat(World& world) {
    world.all(Kind::cop_npc3).become(Kind::cop_npc3_2);
    world.all(Kind::sarge).set_hspeed(-3).show(spr_swatwalk);
    follow_player(world);
    // Saved last, so that the sergeant's walk and the changed officer belong to the checkpoint.
    save_checkpoint(world);
}

/// From here on there is no way back, by the stairs or into the armoury.
void drop_smoke_grenade(World& world) {
    change_player(world, Kind::clown_drop);
    set_music_stage(world, 2);
    follow_player(world);
    world.destroy(Kind::stairs_up);
    // The door turns into the other kind without that kind's creation code being run.
    world.all(Kind::celldoor5_2).become_without_creation(Kind::celldoor5);
    save_checkpoint(world);
}

void start_escape(World& world) {
    set_music_stage(world, 3);
    world.all(Kind::amanda_sit2).become(Kind::amanda_playable);
    // The 500 steps are already counting when the checkpoint is saved.
    world.all(Kind::mirror).set_timer(timers::mirror_burst, 500);
    save_checkpoint(world);
}

void calm_music(World& world) { set_music_stage(world, 1); }

}  // namespace

void define_station_dialogue(Catalog& catalog) {
    // Act 13
    define_scene(catalog, Kind::diacop4, {.ending = follow_player});
    define_scene(catalog, Kind::report5dia, {.ending = follow_player});
    define_scene(catalog, Kind::investigation_dia, {.ending = amanda_bolts});
    define_scene(catalog, Kind::runner_dia, {.ending = give_chase});
    define_scene(catalog, Kind::amandadia, {.ending = take_amanda_in});

    // Act 14
    define_scene(catalog, Kind::amandadia2,
                 {.ending = sets_timer(Kind::cop_npc2, timers::cop_npc2_leave, 10)});
    define_scene(catalog, Kind::diacop5, {.ending = follow_player});
    define_scene(catalog, Kind::diahank, {.ending = sergeant_starts_his_beat});
    define_scene(catalog, Kind::diahank2, {.ending = drop_smoke_grenade});
    define_scene(catalog, Kind::amandadia3, {.ending = start_escape});
    // Brings the music down to stage 1 as the talk opens, after start_escape had raised it to 3.
    define_scene(catalog, Kind::amandadia4, {.opening = calm_music, .ending = fade_to_next_room});
    define_scene(catalog, Kind::amandadia5,
                 {.ending = sets_timer(Kind::clown_suit_sit, timers::clown_suit_sit_reveal, 60)});
}

}  // namespace mossbay
