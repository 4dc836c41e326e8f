// The console in Billy's bedroom. However the match goes, the set talks to him, and the game ends on time.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/common.hpp"
#include "common/videotape.hpp"
#include "minigames/attract.hpp"
#include "minigames/minigames.hpp"

namespace mossbay {
namespace {

// The ball starts here and both paddles take its y. Their x values, 8 and 248, lie 120 pixels to
// either side of it.
constexpr Point centre_spot{128, 64};
constexpr TextStyle lettering{.font = Font::large, .centred = true};
// This timer, switch_off and the three whispers' timers all run on the console, so their numbers,
// 2 to 6, must differ.
constexpr Timer serve{2};
constexpr Timer switch_off{3};

/// A word that flashes over the match.
struct Whisper {
    Kind kind;
    std::string_view word;
    Timer timer;
    int steps;
};

// Each delay counts from the start of the match and must stay under the 1500 steps after which the
// console leaves the room, or the word would not come up.
constexpr Whisper whispers[] = {
    {Kind::pong_msg1, "凶手", Timer{4}, 700},
    {Kind::pong_msg2, "杀死她", Timer{5}, 1000},
    {Kind::pong_msg3, "做吧，比利", Timer{6}, 1300},
};

// Runs on the waiting text when E is pressed. The console must already exist, since the match's
// timers are set on it and not on the text, which destroys itself here.
void start_match(Self& self) {
    World& world = self.world();
    world.play(snd_arc_start);
    const Group console = world.all(Kind::hud_pong);
    // The match lasts 1500 steps whatever the score, because no point scored sets this timer
    // again.
    console.set_timer(switch_off, 1500);
    for (const Whisper& whisper : whispers) console.set_timer(whisper.timer, whisper.steps);
    world.create(Kind::pong_player, {8, centre_spot.y});
    world.create(Kind::pong_enemy, {248, centre_spot.y});
    world.create(Kind::pong_ball, centre_spot);
    // With the waiting text gone, the console begins to draw the two scores.
    self.destroy();
}

void define_console(Catalog& catalog) {
    Behaviour& console = catalog.define(Kind::hud_pong, worn_tape());
    console.depth(depths::hud)
        .on_create([](Self& self) { self.world().score = 0; })
        .on_step(stops(msc_stage1))
        .on_timer(serve, [](Self& self) { self.world().create(Kind::pong_ball, centre_spot); })
        .on_timer(switch_off,
                  [](Self& self) {
                      World& world = self.world();
                      // This has to exist before the room changes: it survives the move and
                      // rearranges the house when the next room starts.
                      world.create(Kind::pong_changes);
                      world.play(snd_arc_lose);
                      world.go_to(rm_chapter18house);
                  })
        .on_draw([](const Self& self, Painter& painter) {
            draw_scanlines(self, painter);
            if (self.world().exists(Kind::pong_start)) return;
            painter.text(std::to_string(self.world().score), in_view(self, {80, 8}), lettering);
            // The enemy's points are kept on the console itself, while the player's are the
            // world's score.
            painter.text(std::to_string(self[Var::enemy_score]), in_view(self, {176, 8}), lettering);
        });

    // One number serves all three words, since each is a kind of its own with its own timers.
    static constexpr Timer fade{0};
    for (const Whisper& whisper : whispers) {
        console.on_timer(whisper.timer, creates(whisper.kind));
        // A word stays for 15 steps, so the first is seen from step 700 to about 715. The drawing
        // keeps a copy of the string_view, whose text is a literal and so outlives this loop.
        catalog.define(whisper.kind, after(fade, 15, vanish))
            .depth(depths::icon)
            .on_draw([word = whisper.word](const Self& self, Painter& painter) {
                painter.text(word, in_view(self, {128, 48}),
                             {.font = Font::title, .colour = colours::red, .centred = true});
            });
    }

    catalog
        .define(Kind::pong_start, blinking_text([](const Self& self, Painter& painter) {
                    painter.text("OTARI - POING##开始游戏#按E键", in_view(self, {128, 32}), lettering);
                }))
        .on_press(Key::e, start_match);
}

void define_paddles(Catalog& catalog) {
    catalog.define(Kind::pong_player)
        .sprite(spr_pong_paddle)
        .depth(depths::player)
        .on_hold(Key::up, nudges({0, -2}))
        .on_hold(Key::down, nudges({0, 2}));

    catalog.define(Kind::pong_enemy, starts_with(Var::paddleSpeed, 2))
        .sprite(spr_pong_paddle)
        .depth(depths::player)
        .on_step([](Self& self) {
            // Between a point and the next serve there is no ball, and the pointer read below
            // needs one. The paddle stands still meanwhile.
            if (!self.world().exactly_one(Kind::pong_ball)) return;
            // std::clamp needs its lower bound to be no greater than its upper, which a negative
            // speed would break.
            const double reach = std::max(0, self[Var::paddleSpeed]);
            // Follows the ball by at most its speed. From y 64 with the ball at 70 and a speed of
            // 2 it moves to 66; with the ball at 65 it stops exactly there.
            self.y = std::clamp(self.world().first(Kind::pong_ball)->y, self.y - reach, self.y + reach);
        });
}

void rebound(Self& self, Instance& other) {
    self.bounce_off(other);
    self.world().play(snd_pong_bounce);
}

void award_point(Self& self) {
    World& world = self.world();
    const Instance* paddle = world.first(Kind::pong_player);
    // The side is judged from the player's paddle at x 8: a ball out at x 260 is the player's
    // point, one out at x -5 the enemy's. With no paddle the point goes to the enemy.
    if (paddle != nullptr && paddle->x < self.x) {
        world.play(snd_pong_score);
        ++world.score;
    } else {
        world.play(snd_arc_lose);
        world.all(Kind::hud_pong).add(Var::enemy_score, 1);
    }
    // The console serves, because the ball is about to be destroyed. The new ball then rests for
    // 25 steps, so play resumes about 45 steps after a point.
    world.all(Kind::hud_pong).set_timer(serve, 20);
    self.destroy();
}

void define_ball(Catalog& catalog) {
    // The ball waits out this timer before it moves. The floored draw picks a diagonal: a 2 gives
    // 45 + 90 * 2 = 225 degrees, so it never sets off level or straight up.
    static constexpr Timer set_off{0};
    catalog.define(Kind::pong_ball)
        .sprite(spr_pong_ball)
        .depth(depths::player)
        .with(after(set_off, 25,
                    [](Self& self) { self.move(45 + 90 * std::floor(self.world().random(4)), 3.5); }))
        .on_touch(Kind::solid_block, rebound)
        .on_touch(Kind::pong_enemy, rebound)
        .on_touch(Kind::pong_player, rebound)
        .on_leave_room(award_point);
}

/// Back in the house, Billy turns round, and his mother stands at the head of the stairs.
void set_the_scene(Self& self) {
    World& world = self.world();
    turn_player(world, facing_left);
    world.all(Kind::momsp).create(Kind::mom2);
    lock_player(world);
    set_music_stage(world, 2);
    world.all(Kind::momdead).set_alpha(1);
    world.all(Kind::dadyoung).set_alpha(1);
    world.destroy({Kind::mom, Kind::dadread});
    // It survives room changes, so without this the scene would be set again at the next room
    // start.
    self.destroy();
}

}  // namespace

void define_paddle_game(Catalog& catalog) {
    define_console(catalog);
    define_paddles(catalog);
    define_ball(catalog);
    catalog.define(Kind::pong_changes).survives().on_room_start(set_the_scene);
    catalog.define(Kind::momsp, marker());
}

}  // namespace mossbay
