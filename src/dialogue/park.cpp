/*
 * Stages the talk in the amusement park of acts 17 and 19: openings play sounds, and endings
 * launch ambushes, start mini-games, raise weapons or send characters off. One scene also listens
 * for E itself, so that the player's key press cuts a captive loose while the pages turn. View,
 * speeds and timers are set here, and the actors take over from there.
 */
#include "dialogue/dialogue.hpp"
#include "dialogue/scene_player.hpp"

namespace mossbay {
namespace {

void find_amanda_gagged(World& world) {
    world.play(snd_muffled);
    world.play(msc_jumpscare);
}

void spring_trap(World& world) {
    // The ending scene no longer holds the player, so a new lock keeps him in place for the blow.
    lock_player(world);
    follow_player(world);
    world.create(Kind::killview);
    world.play(msc_jump2);
    // At 2 pixels a step he covers about 60 pixels before the strike falls due at step 30.
    world.all(Kind::clownbat)
        .show_from_start(spr_clownbat)
        .set_alpha(1)
        .set_hspeed(2)
        .set_timer(timers::clownbat_strike, 30);
}

void killer_leaves_tunnel(World& world) {
    follow_player(world);
    world.all(Kind::clown_npc2).set_flipped(false).set_hspeed(3).show(spr_clownw);
}

void start_game(World& world) {
    follow_player(world);
    release_player(world);
}

void resume_dressing(World& world) {
    world.create(Kind::killview);
    world.all(Kind::reporter_cross2).set_timer(timers::reporter_cross2_resume, 20);
    follow_player(world);
    // Lifts the limits on the view's speed, so that it can return to the player without trailing
    // behind.
    world.view(0).hspeed = unlimited;
    world.view(0).vspeed = unlimited;
}

void hear_amanda(World& world) { world.play(snd_muffled); }

void cut_amanda_loose(Self& self) {
    // E is pressed again for later pages, and the cut with its sounds and drop must happen once.
    if (self[Var::free] == 1) return;
    self[Var::free] = 1;
    World& world = self.world();
    world.play(snd_cut);
    world.play(snd_footstep3);
    for (Instance& amanda : world.all(Kind::amanda_caged2)) {
        amanda.show(spr_amanda2);
        amanda.flipped = true;
        // She drops to her feet from where she hung.
        constexpr Point drop{2, 16};
        amanda.jump_to(amanda.position() + drop);
        // The offset is the drop reversed, so the two cancel at first: from (100, 50) she lands at
        // (102, 66), and (-2, -16) leads back to (100, 50).
        starts_off_by(amanda, Point{} - drop);
    }
}

void amanda_runs(World& world) {
    follow_player(world);
    world.all(Kind::amanda_caged2).set_hspeed(6).set_flipped(false).show(spr_amanda2_run);
}

void aim_at_mirrors(World& world) {
    world.create(Kind::killview);
    world.all(Kind::dadaim12).set_timer(timers::scene_form_arm, 20);
    follow_player(world);
}

void aim_at_minion(World& world) {
    follow_player(world);
    world.create(Kind::killview);
    world.all(Kind::dadaim15).set_timer(timers::scene_form_arm, 20);
}

void take_off_mask(World& world) {
    // The view stays on clowncarry until put_on_mask returns it to the player.
    world.view(0).follows = Kind::clowncarry;
    world.all(Kind::clowncarry).set_flipped(false).show_from_start(spr_clowntakeoff);
}

void put_on_mask(World& world) {
    follow_player(world);
    world.all(Kind::clowncarry).show_from_start(spr_clownputon);
}

}  // namespace

void define_park_dialogue(Catalog& catalog) {
    // Act 17
    define_scene(catalog, Kind::parkdia, {.ending = follow_player});
    define_scene(catalog, Kind::cagedia, {.opening = find_amanda_gagged, .ending = spring_trap});
    define_scene(catalog, Kind::tunneldia, {.ending = killer_leaves_tunnel}).on_leave_room(vanish);
    define_scene(catalog, Kind::cowbydia, {.ending = start_game});
    define_scene(catalog, Kind::mascotdia, {.ending = start_game});
    define_scene(catalog, Kind::mascotdia2, {.ending = resume_dressing});
    // define_scene returns the behaviour, so this key handler is chained onto the scene's own.
    define_scene(catalog, Kind::cagedia2, {.opening = hear_amanda, .ending = amanda_runs})
        .on_press(Key::e, cut_amanda_loose);
    define_scene(catalog, Kind::killerdia6, {.ending = fade_to_next_room});

    // Act 19
    define_scene(catalog, Kind::killerdia7, {.ending = aim_at_mirrors});
    define_scene(catalog, Kind::miniondia, {.ending = aim_at_minion});
    define_scene(catalog, Kind::killerdia8, {.ending = take_off_mask});
    define_scene(catalog, Kind::killerdia9, {.ending = put_on_mask});
}

}  // namespace mossbay
