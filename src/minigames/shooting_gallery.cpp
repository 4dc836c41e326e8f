// The western booth: shoot 25 cardboard outlaws and spare the sheriff, for a key.

#include <string>

#include "common/common.hpp"
#include "minigames/minigames.hpp"

namespace mossbay {
namespace {

constexpr int bandits_to_win = 25;
constexpr int full_lives = 3;
// Named for the whole file because the crosshair handles it and a shot sheriff sets it.
constexpr Timer penalty{1};

/// The booth's scenery between the two rows lies at depth 20.
constexpr int lower_row_depth = 18;
// A greater depth lies further back, so targets at 22 pass behind the scenery at 20 and those at
// 18 in front of it.
constexpr int upper_row_depth = 22;

// Wraps a plain nudge so that the crosshair stops answering the arrow keys once its lives are
// gone.
Action aims(Point offset) {
    return [nudge = nudges(offset)](Self& self) {
        if (self[Var::hp] > 0) nudge(self);
    };
}

void define_crosshair(Catalog& catalog) {
    static constexpr Timer reload{0};
    // Shares the crosshair with reload and penalty, so the three numbers must stay different.
    static constexpr Timer lose{2};
    catalog.define(Kind::crosshair)
        .sprite(spr_crosshair)
        .depth(depths::in_front)
        .with(starts_with(Var::射击, 1))
        .with(starts_with(Var::hp, full_lives))
        .on_hold(Key::left, aims({-8, 0}))
        .on_hold(Key::right, aims({8, 0}))
        .on_hold(Key::up, aims({0, -8}))
        .on_hold(Key::down, aims({0, 8}))
        .on_press(Key::e,
                  [](Self& self) {
                      // One shot for each reload, and none without lives. The shot made below is
                      // for show: each target answers the same key press itself and tests whether
                      // the crosshair is on it.
                      if (self[Var::射击] != 1 || self[Var::hp] <= 0) return;
                      self[Var::射击] = 0;
                      // The gun is ready again after 5 steps, when the reload timer puts the
                      // variable back to 1.
                      self.set_timer(reload, 5);
                      self.create(Kind::gunball);
                      self.create(Kind::gunstream);
                      self.world().play(self.world().one_in(2) ? snd_western : snd_western2);
                  })
        .on_timer(reload, [](Self& self) { self[Var::射击] = 1; })
        .on_step([](Self& self) {
            World& world = self.world();
            if (world.score < bandits_to_win) return;
            // The win is recorded by an object that survives the room change, so it must be
            // created before go_to. The sign in the booth looks for it.
            world.create(Kind::gungame);
            world.play(msc_highscore);
            world.go_to(rm_chapter17gallery);
        })
        // For each sheriff, the host takes a knife to the detective.
        .on_timer(penalty,
                  [](Self& self) {
                      self.create(3, Kind::drop_noblood, {64, 32});
                      self.create(4, Kind::drop_noblood, {128, 96});
                      for (const Sound sound : {snd_pain2, snd_stab, snd_knife_ui}) self.world().play(sound);
                      // Lives go 3, 2, 1, 0, and the losing timer is set only on reaching 0
                      // exactly. A later penalty would take them to -1 and leave the 40 steps
                      // already running alone.
                      if (--self[Var::hp] == 0) self.set_timer(lose, 40);
                  })
        .on_timer(lose, creates(Kind::static_die))
        .on_draw([](const Self& self, Painter& painter) {
            // A frame for each life lost.
            painter.sprite(spr_crosshair_lives, self.position() + Point{48, 24}, full_lives - self[Var::hp]);
        });

    // The puff where a shot strikes.
    catalog.define(Kind::gunstream).sprite(spr_gunstream).depth(depths::particle).on_animation_end(vanish);
}

/// Sends targets along its row, from either end.
Behaviour spawner(int first_after) {
    // Each spawner sets this timer again whenever it runs out, so its row keeps sending targets
    // for as long as it exists.
    static constexpr Timer send{0};
    return after(send, first_after, [](Self& self) {
        self.set_timer(send, self.world().last_flip({80, 20, 120}));
        const bool from_left = self.world().one_in(2);
        // The offset is counted from the spawner, which therefore belongs at the left edge. At 5
        // pixels a step a target covers the 640 pixels in 128 steps.
        self.create(Kind::bandit_game, {from_left ? 0.0 : 640.0, 0}).hspeed = from_left ? 5 : -5;
    });
}

// Bandit and sheriff differ only in what is passed in here: the two sprites, the sound, and the
// outcome that runs when one is shot.
Behaviour target(Sprite walking, Sprite falling, Sound sound, const Action& outcome) {
    return figure(walking)
        .depth(lower_row_depth)
        .with(faces_its_motion())
        .on_step([](Self& self) {
            // The first spawner marks the lower row. y grows downwards, so with it at 300 a target
            // at 200 is in the upper row and moves to depth 22.
            const Instance* lower_row = self.world().first(Kind::spawner1);
            if (lower_row != nullptr && above(lower_row->y, self.y)) self.depth = upper_row_depth;
        })
        .on_press(Key::e,
                  [=](Self& self) {
                      const Instance* sight = self.world().first(Kind::crosshair);
                      // The last test lets a target be shot only while it walks. Once it shows the
                      // falling sprite, further presses of E cannot score or punish a second time.
                      if (sight == nullptr || (*sight)[Var::hp] <= 0 || !self.touches(*sight) ||
                          !self.shows(walking))
                          return;
                      // Stops it so that it falls on the spot; it vanishes when the falling
                      // animation ends.
                      self.hspeed = 0;
                      self.world().play(sound);
                      self.show_from_start(falling);
                      outcome(self);
                  })
        .with(at_end_of(falling, vanish))
        .on_leave_room(vanish);
}

void define_targets(Catalog& catalog) {
    // The rows start 40 steps apart, at 100 and 140.
    catalog.define(Kind::spawner1, spawner(100));
    catalog.define(Kind::spawner2, spawner(140));

    const auto score = [](Self& self) { ++self.world().score; };
    catalog.define(Kind::bandit_game, target(spr_bandit, spr_bandit_die, snd_dialogue, score))
        .on_create([](Self& self) {
            // The spawners create only bandits, and about one in three turns into a sheriff as it
            // is created.
            if (self.world().one_in(3)) self.become(Kind::sherrif_game);
        });
    // The punishment falls on the crosshair, which holds the lives, 10 steps after the shot.
    const auto punish = [](Self& self) { self.world().all(Kind::crosshair).set_timer(penalty, 10); };
    catalog.define(Kind::sherrif_game, target(spr_sheriff, spr_sheriff_die, snd_wrong, punish));
}

void define_score_and_prize(Catalog& catalog) {
    // A blank board, 66 pixels wide and laid out from its top left corner.
    catalog.define(Kind::scores, prop(spr_scores, figure_shadow))
        .on_create([](Self& self) { self.world().score = 0; })
        .with(checkpoint_at_room_start())
        .on_draw([](const Self& self, Painter& painter) {
            // 33 is half the board's width of 66, which centres the number.
            painter.text(std::to_string(self.world().score), self.position() + Point{33, 20},
                         {.font = Font::title, .colour = colours::yellow, .centred = true});
        });

    // Carries the news of the win back to the booth, where a flashing sign appears with the key on it.
    catalog.define(Kind::gungame).survives();
    catalog.define(Kind::prize2, starts_unseen())
        .sprite(spr_prize2)
        .depth(depths::prop)
        .on_create([](Self& self) { self.frame_speed = 0.5; })
        .on_room_start([](Self& self) {
            // On a first visit there is no record of a win, so the sign stays unseen and gives no
            // key.
            if (!self.world().exactly_one(Kind::gungame)) return;
            self.alpha = 1;
            self.create(Kind::keys2, {16, -2});
            // The record of the win is used up here; left alive, it would bring another key at the
            // next room start.
            self.world().destroy({Kind::clown_npc3, Kind::gungame});
        });
}

}  // namespace

void define_shooting_gallery(Catalog& catalog) {
    define_crosshair(catalog);
    define_targets(catalog);
    define_score_and_prize(catalog);
}

}  // namespace mossbay
