// The men whom the father holds at gunpoint: three he may spare, and one for whom he has no shell left.

#include "player/father/shotgun.hpp"
#include "player/player.hpp"

namespace mossbay {
namespace {

constexpr Timer speak_after_sparing{4};

void lower_gun(Self& self) {
    self.world().play(snd_swap);
    self.show(spr_dad);
}

/// An act can be played twice, and only the latest choice may be remembered.
void remember(World& world, Kind choice, bool made) {
    world.destroy(choice);
    if (made) world.create(choice);
}

void define_bouncer(Catalog& catalog) {
    const Action kill = [](Self& self) {
        World& world = self.world();
        fire_at_man(self);
        remember(world, Kind::bouncer_save, true);
        set_dad_music_stage(world, 2);
        for (Instance& bouncer :
             gun_down(world, Kind::bouncer, spr_bouncer_die, {.drops = 6, .guts_right = 13})) {
            slide(bouncer, 5, 1);
            for (int streak = 0; streak < 3; ++streak)
                bouncer.create(Kind::slash1, {32 + world.random(44), -world.random(16)});
        }
    };
    const Action spare = [](Self& self) {
        remember(self.world(), Kind::bouncer_save, false);
        lower_gun(self);
        self.set_timer(speak_after_sparing, 10);
        self.world().destroy(Kind::killview);
    };
    catalog.define(Kind::dadaim3, aim_form())
        .with(arms_after())
        .with(kill_or_spare(-64, kill, spare))
        .with(after_shot(25, shoulder_gun))
        .on_timer(speak_after_sparing, creates(Kind::bouncerdia2));
    // Exists if he was killed: the detective will find the body.
    catalog.define(Kind::bouncer_save).survives();
}

void define_boss(Catalog& catalog) {
    static constexpr Timer speak{2};
    const Action kill = [](Self& self) {
        fire_at_man(self);
        remember(self.world(), Kind::boss_save, false);
        const Group bosses =
            gun_down(self.world(), Kind::boss, spr_bossdead, {.drops = 9, .guts_right = 8, .guts = 6});
        streak_wall(bosses);
        for (Instance& boss : bosses) slide(boss, 5, 0.3);
    };
    const Action spare = [](Self& self) {
        remember(self.world(), Kind::boss_save, true);
        lower_gun(self);
        self.set_timer(speak_after_sparing, 40);
        self.world().destroy(Kind::killview);
    };
    catalog.define(Kind::dadaim2, aim_form())
        .with(armable())
        .on_create(draw_gun)
        .on_room_start([](Self& self) { set_dad_music_stage(self.world(), 1); })
        .with(after(speak, 40, creates(Kind::bossdia)))
        .with(kill_or_spare(88, kill, spare))
        .with(after_shot(25,
                         [](Self& self) {
                             self.world().play(snd_swap);
                             self.set_timer(timers::dadaim2_cut, 80);
                         }))
        .on_timer(speak_after_sparing, creates(Kind::bossdia2))
        .on_timer(timers::dadaim2_cut, creates(Kind::static_));
    // Exists if he was spared: the father will meet him in prison.
    catalog.define(Kind::boss_save).survives();
}

/// Spared, the minion is killed by the bomb that he wears.
void define_bomb_minion(Catalog& catalog) {
    static_assert(walk_on == timers::dadaim15_walk_on);
    const Action kill = [](Self& self) {
        fire_at_man(self);
        gun_down(self.world(), Kind::minion4, spr_minion4die, {.drops = 10, .guts = 10});
    };
    const Action spare = [](Self& self) {
        lower_gun(self);
        self.world().all(Kind::minion4).set_timer(timers::minion4_beep, 30);
    };
    catalog.define(Kind::dadaim15, aim_form())
        .with(armable())
        .on_create(draw_gun)
        .with(kill_or_spare(-64, kill, spare))
        .with(after_shot(25, shoulder_gun));
}

void pull_empty_trigger(Self& self) {
    World& world = self.world();
    world.play(snd_gun_empty);
    world.destroy(Kind::stage_music_dad);
    world.create(Kind::rural_ambiance);
    self.set_timer(walk_on, 75);
}

/// Facing Divir at last, he pulls the trigger on an empty gun.
void define_empty_gun(Catalog& catalog) {
    catalog.define(Kind::dadaim10, aim_form())
        .with(armable())
        .with(on_stroke(action_prompt(), pull_empty_trigger))
        .on_timer(walk_on, creates(Kind::kenzodia6))
        .on_timer(walk_on, shoulder_gun);
}

}  // namespace

void define_choices(Catalog& catalog) {
    define_bouncer(catalog);
    define_boss(catalog);
    define_bomb_minion(catalog);
    define_empty_gun(catalog);
}

}  // namespace mossbay
