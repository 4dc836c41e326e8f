// The kills that take one or two presses of E, with a scripted stage after each.

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

// Declared out here because strike_knee sets it and define_hammer answers it. Timer numbers need
// to differ only within one form: take_hose and spatter below are 1 as well, but belong to other
// kinds.
constexpr Timer step_in{1};

// The first blow. It does not lead straight to the second: step_in brings him forward and raises
// the hammer again, and only the end of that picture opens second_window for strike_head.
void strike_knee(Self& self) {
    World& world = self.world();
    for (Instance& victim : world.all(Kind::victim1)) {
        victim.create(3, Kind::drop);
        victim.show_from_start(spr_victim1knee);
        slide(victim, 6, 1);
    }
    self.show_from_start(spr_clownhammer2);
    slide(self, 3, 1);
    play_all(world, {msc_jump2, snd_hammered, snd_bone1, snd_bodyhit, snd_man_hurt});
    self.set_timer(step_in, 50);
}

constexpr Timer straighten{2};

void strike_head(Self& self) {
    World& world = self.world();
    constexpr Point head{36, 0};
    // create on a group hands back the same group, not the new pieces, so the last call in the
    // chain changes the victim's picture and not the gore's.
    world.all(Kind::victim1)
        .create(8, Kind::drop, head)
        .create(10, Kind::guts, head)
        .create(Kind::slash2, head)
        .show_from_start(spr_victim1dead);
    self.show_from_start(spr_clownhammer4);
    slide(self, 8, 1);
    play_all(world, {snd_hammered, snd_bone2, snd_bodyhit});
    // Up is negative, so the puck rises.
    world.all(Kind::puck).set_vspeed(-10);
    self.set_timer(straighten, 50);
}

/// At the strength tester: a blow to the knee, and one that sends the puck up to the bell.
void define_hammer(Catalog& catalog) {
    // The two strokes wait for different windows, so the press that breaks the knee cannot also
    // land the blow to the head. The chain is strike_knee, step_in, spr_clownhammer3,
    // second_window, strike_head, straighten; a link that is not set leaves him standing in the
    // picture before it.
    catalog.define(Kind::clown_hammer, player_form(spr_clownhammer, unmirrored_shadow))
        .with(arms_after())
        .with(on_stroke(action_prompt(), strike_knee))
        .on_timer(step_in,
                  [](Self& self) {
                      slide(self, 3, 0.6);
                      self.world().play(snd_hammer_ui);
                      self.show_from_start(spr_clownhammer3);
                  })
        .with(reopens_after(spr_clownhammer3, spr_clownhammer5, second_window))
        .with(on_stroke(action_prompt({-36, 16}), strike_head, second_window))
        .on_timer(straighten, shows(spr_clownhammer_bloody));
}

constexpr Timer take_hose{1};

// Both jocks are turned the same way here. Only the one who was hit, jock2_2, is turned round
// again at take_hose; jock1_2 stays scared until the end of the form, when he runs.
void strike_jock(Self& self) {
    World& world = self.world();
    set_music_stage(world, 3);
    self.show_from_start(spr_clown_exts);
    world.all(Kind::jock2_2).create(3, Kind::drop).show_from_start(spr_jock_hit).set_flipped(false);
    world.all(Kind::jock1_2).show(spr_jock_scared).set_flipped(false);
    play_all(world, {snd_hammered, snd_bone1, snd_bodyhit, snd_man_hurt});
    self.set_timer(take_hose, 30);
}

// Sets timers on the jock and none on the killer, who keeps spraying in spr_clown_ext2s until
// timers::clown_ext_finish goes off on him.
void spray_jock(Self& self) {
    self.show_from_start(spr_clown_ext2s);
    self.world()
        .all(Kind::jock2_2)
        .show(spr_jock_ext)
        .set_timer(timers::jock2_2_foam, 2)
        .set_timer(timers::jock2_2_swell, 60);
    play_all(self.world(), {snd_stab2, snd_agony});
}

/// On the train: a blow with the extinguisher, then its hose. The jock times the spraying himself.
void define_extinguisher(Catalog& catalog) {
    // Counted from take_hose, not from the blow: the second press is possible 30 + 20 = 50 after
    // the first.
    static constexpr Timer offer_spray{2};
    catalog.define(Kind::clown_ext, player_form(spr_clown_ext2, unmirrored_shadow))
        .with(arms_after())
        .with(on_stroke(action_prompt({-36, 16}), strike_jock))
        .on_timer(take_hose,
                  [](Self& self) {
                      self.show(spr_clown_ext2);
                      for (Instance& jock : self.world().all(Kind::jock2_2)) {
                          jock.flipped = true;
                          step_into_place(jock, jock.x + 4);
                      }
                      self.set_timer(offer_spray, 20);
                  })
        .on_timer(offer_spray, [](Self& self) { self[Var::kill] = second_window; })
        .with(on_stroke(action_prompt({-36, 16}), spray_jock, second_window))
        .with(loops_while(spr_clown_ext2s, snd_extinguisher))
        .on_timer(timers::clown_ext_finish, [](Self& self) {
            // The surviving jock runs off to the right while the killer turns back into the
            // ordinary clown. The change of kind comes last, since it ends this form.
            World& world = self.world();
            world.create(Kind::act_save);
            world.destroy(Kind::killview);
            world.all(Kind::jock1_2).set(Var::run, 1).set_hspeed(5).show(spr_jockr);
            world.play(snd_alert);
            self.become(Kind::clown);
        });
}

constexpr Timer spatter{1};
constexpr Timer let_go{2};
constexpr Point wound{-42, -8};

/// What the drill throws out of the wound flies across the boy's arms, in front of him, so that it is seen
/// to come from the wound and not from behind his shoulder.
void spray_from_wound(Self& self, int number, Kind made) {
    // Made one at a time, because creating a single piece returns it and its depth can then be
    // set. A number of zero makes nothing.
    for (int i = 0; i < number; ++i) self.create(made, wound).depth = depths::particle;
}

// Starts two timers that run side by side: spatter, which sets itself again every 4, and let_go,
// which ends the drilling once. With these numbers spatter throws at 2, 6, 10 and so on up to 278,
// or 70 times, before let_go comes at 280.
void start_drilling(Self& self) {
    play_all(self.world(), {snd_splatter, snd_long_scream2, snd_bone1});
    spray_from_wound(self, 3, Kind::drop);
    spray_from_wound(self, 3, Kind::guts_right);
    self.set_timer(spatter, 2);
    self.set_timer(let_go, 280);
    self.show_from_start(spr_clown2drills);
    self.world().all(Kind::stepdad).show(spr_stepdad_drill);
}

/// The boy and his stepfather: one press runs the whole kill.
void define_drill(Catalog& catalog) {
    static constexpr Timer cut{3};
    catalog.define(Kind::clown2drill, player_form(spr_clown2drill))
        .with(arms_after())
        .with(on_stroke(action_prompt({-36, -48}), start_drilling))
        .with(loops_while(spr_clown2drills, snd_grind))
        .with(loops_while(spr_clown2drills, snd_drill))
        .on_timer(spatter,
                  [](Self& self) {
                      // This is how the spatter stops. let_go does not cancel the timer but
                      // changes the picture, so the spatter due at 282 returns here without
                      // setting itself again.
                      if (!self.shows(spr_clown2drills)) return;
                      // One piece every time, bloody in one case out of three, and in half the
                      // cases a piece of guts besides.
                      spray_from_wound(self, 1, self.world().one_in(3) ? Kind::drop : Kind::drop_noblood);
                      if (self.world().one_in(2)) spray_from_wound(self, 1, Kind::guts_right);
                      self.set_timer(spatter, 4);
                  })
        .on_timer(let_go,
                  [](Self& self) {
                      World& world = self.world();
                      world.destroy(Kind::drill_ui);
                      self.show_from_start(spr_clown2drill_done);
                      world.all(Kind::stepdad).show_from_start(spr_stepdad_dead);
                      world.play(snd_hammered);
                      // The static follows 280 + 120 = 400 after the press.
                      self.set_timer(cut, 120);
                  })
        .on_timer(cut, creates(Kind::static_chapter18));
}

}  // namespace

void define_staged_kills(Catalog& catalog) {
    define_hammer(catalog);
    define_extinguisher(catalog);
    define_drill(catalog);
}

}  // namespace mossbay
