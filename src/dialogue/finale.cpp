/*
 * Carries the story from the castle through the circus to the final fade, mostly by cues that fire
 * as a conversation is destroyed. They start actors moving, wind their timers, switch music and
 * hand the view back to the player. Some scenes also run a cue in each step, which keeps chosen
 * forms from idling while the talk lasts.
 */
#include "dialogue/dialogue.hpp"
#include "dialogue/scene_player.hpp"

namespace mossbay {
namespace {

/// Nobody lights a cigarette at a moment like this.
Staging::Cue keeps_from_idling(Kind form) {
    // The kind is captured by value, since the cue is called long after this function has
    // returned.
    return [form](World& world) { world.all(form).set(Var::idle, 0); };
}

/// From here the player switches between the two men.
void join_forces(World& world) {
    follow_player(world);
    // Friction has to go before the father turns into dadafk below: after that, a search for
    // dadapp would no longer find him.
    for (Instance& father : world.all(Kind::dadapp)) father.friction = 0;
    world.create(Kind::switcher);
    world.create(Kind::shotgun_ui);
    world.all(Kind::copaim3).become(Kind::cop);
    world.all(Kind::dadapp).become(Kind::dadafk);
}

void father_hunts_killer(World& world) {
    follow_player(world);
    release_player(world);
    world.all(Kind::dadguard).set(Var::chase, 1);
    world.all(Kind::cophack).set_timer(timers::cophack_finish, 400);
}

void run_for_gate(World& world) {
    follow_player(world);
    // The detective sets off at once and the father's timer runs 12 steps later, so at 3 pixels a
    // step the lead is about 36 pixels.
    world.all(Kind::copsus).set_hspeed(3).show(spr_copw);
    world.all(Kind::dadsus).set_timer(timers::dadsus_follow, 12);
}

void ride_car_charges(World& world) {
    world.all(Kind::ride).set_hspeed(-15);
    world.play(msc_jump2);
    world.play(snd_rollercoaster);
}

void killer_comes_on_screen(World& world) {
    world.all(Kind::bigtv).hold(2);
    world.play(snd_power);
    world.all(Kind::tvclown).set_timer(timers::tvclown_second_scene, 30);
}

void screen_goes_dark(World& world) {
    follow_player(world);
    fade_to_next_room(world);
    // Undoes the hold(2) with which killer_comes_on_screen lit the set.
    world.all(Kind::bigtv).hold(0);
    world.destroy(Kind::bigtvlight);
}

void start_beating(World& world) {
    world.create(Kind::killview);
    follow_player(world);
    // The punch is due after 5 steps and the look at the pistol after 40, which leaves 35 steps
    // between them.
    world.all(Kind::dadlunge).set_timer(timers::dadlunge_punch, 5);
    world.all(Kind::cophurt).set_timer(timers::cophurt_look_at_pistol, 40);
}

void lower_music(World& world) { set_music_stage(world, 2); }

void stand_off_in_silence(World& world) {
    // The view leaves the player for the camera object here; aim_at_killer gives it back after the
    // next talk.
    world.view(0).follows = Kind::camera;
    world.all(Kind::dadstun).set_timer(timers::dadstun_fire, 100);
    // The opening cue had already turned the music down to stage 2, and now it stops altogether.
    world.destroy(Kind::stage_music);
}

void aim_at_killer(World& world) {
    follow_player(world);
    world.create(Kind::killview);
    world.all(Kind::copgun2).set_timer(timers::copgun2_arm, 25);
    world.view(1).hspeed = unlimited;
}

void end_story(World& world) {
    follow_player(world);
    world.create(Kind::fade_out_long);
}

}  // namespace

void define_finale_dialogue(Catalog& catalog) {
    // The castle
    define_scene(catalog, Kind::copdaddia, {.ending = join_forces});
    define_scene(catalog, Kind::killerdia10, {.ending = release_player});
    define_scene(catalog, Kind::daddia11, {.ending = father_hunts_killer});
    define_scene(catalog, Kind::susdia, {.ending = run_for_gate});
    define_scene(catalog, Kind::gatedia, {.ending = fade_to_next_room});

    // Each man alone
    define_scene(catalog, Kind::dragondia,
                 {.each_step = keeps_from_idling(Kind::cop), .ending = ride_car_charges});
    define_scene(catalog, Kind::daddia12, {.ending = killer_comes_on_screen});
    define_scene(catalog, Kind::killerdia11,
                 {.each_step = keeps_from_idling(Kind::playerpar), .ending = screen_goes_dark});
    define_scene(catalog, Kind::bouncydia, {.ending = follow_player});
    define_scene(catalog, Kind::gundia, {.ending = follow_player});

    // The circus
    define_scene(catalog, Kind::angrydia, {.ending = start_beating});
    define_scene(catalog, Kind::showdowndia,
                 {.opening = lower_music,
                  .each_step = keeps_from_idling(Kind::playerpar),
                  .ending = stand_off_in_silence});
    define_scene(catalog, Kind::killerdia12,
                 {.each_step = keeps_from_idling(Kind::playerpar), .ending = aim_at_killer});
    define_scene(catalog, Kind::finaldia, {.ending = end_story});
}

}  // namespace mossbay
