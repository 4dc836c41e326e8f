/*
 * Runs the killer's conversations, among them the studio sequence of act 10, where touching a
 * trigger starts the first scene and a timer speaks its first words. Some cues act as a certain
 * page is left, others when the scene ends. Where the killer stands relative to Clay decides both
 * a portrait and the side from which the reporter enters.
 */
#include "dialogue/dialogue.hpp"
#include "dialogue/scene_player.hpp"

namespace mossbay {
namespace {

/// The beat that follows lasts until the reporter, his mask on, turns the page himself.
void ririzi_puts_on_mask(World& world, int page) {
    constexpr int last_words_unmasked = 5;
    // The sprite test keeps the animation from starting over if this page is left again while it
    // plays.
    if (page != last_words_unmasked || world.shows(Kind::reporter_mask, spr_reporter2_masking)) return;
    world.play(snd_dialogue);
    world.all(Kind::reporter_mask).show_from_start(spr_reporter2_masking);
}

void ririzi_leaves_set(World& world) { world.destroy(Kind::reporter_mask); }

void start_rehearsal(Self& self) {
    self.world().play(snd_dialogue);
    // Writes the page directly, past turn_page, so it plays the page sound itself and no
    // leaving_page cue runs.
    self[Var::dia] = 1;
}

bool killer_is_right_of_clay(const World& world) {
    const Instance* killer = player(world);
    const Instance* clay = world.first(Kind::cameraman2_patrol);
    // If either of them is gone the answer is false, which the callers treat as the killer being
    // on the left.
    return killer != nullptr && clay != nullptr && above(killer->x, clay->x);
}

std::optional<Portrait> clay_facing_left(const World& world) {
    if (killer_is_right_of_clay(world)) return std::nullopt;
    return Portrait{spr_portrait_clay_mocking, 298, 32};
}

/// The man whom Clay took the killer for comes up from the other side, and raises the alarm.
void ririzi_walks_in(World& world) {
    lock_player(world);
    // He enters on the side away from Clay: with the killer at 500 and Clay at 400 he appears at
    // 800, with the two swapped at 100.
    const double far_side = killer_is_right_of_clay(world) ? 300 : -300;
    world.all(Kind::playerpar).create(Kind::reporter2_alert, {far_side, 4});
}

void ririzi_sees_body(World& world, int page) {
    if (page != 0) return;
    world.all(Kind::reporter2_discover).show(spr_reporter2_alert);
    world.play(msc_jumpscare);
    world.play(snd_alert);
}

/// Act 10: the killer walks in on the reporter and the cameraman who are faking his return.
void define_studio(Catalog& catalog) {
    catalog.define(Kind::diatrigger, marker())
        .on_touch(Kind::playerpar, [](Self& self, Instance& /*killer*/) {
            set_music_stage(self.world(), 2);
            self.world().create(Kind::cameramandia);
            // The trigger goes at the first touch, or standing on it would start the scene again.
            self.destroy();
        });

    static constexpr Timer first_words{0};
    define_scene(catalog, Kind::cameramandia,
                 {.leaving_page = ririzi_puts_on_mask, .ending = ririzi_leaves_set})
        .with(after(first_words, 80, start_rehearsal));
    define_scene(catalog, Kind::cameramandia2, {.ending = ririzi_walks_in, .portrait = clay_facing_left});
    define_scene(catalog, Kind::report4dia, {.leaving_page = ririzi_sees_body, .ending = cut_to_next_room});
}

void twins_walk_off(World& world) {
    world.create(Kind::halloween);
    world.all(Kind::jock1).set_timer(timers::jock1_walk, 60);
}

}  // namespace

void define_killer_dialogue(Catalog& catalog) {
    define_scene(catalog, Kind::tvdia,
                 {.ending = sets_timer(Kind::clownsit, timers::clownsit_put_on_mask, 20)});
    define_scene(catalog, Kind::victim1dia, {.ending = follow_player});
    define_scene(catalog, Kind::killerdia, {.ending = cut_to_next_room});
    define_studio(catalog);
    define_scene(catalog, Kind::killerdia3,
                 {.ending = sets_timer(Kind::clown_pet, timers::clown_pet_cut, 50)});
    define_scene(catalog, Kind::killerdia4, {.ending = twins_walk_off});
}

}  // namespace mossbay
