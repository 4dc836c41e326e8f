// The killer seizes the father by the throat, and the detective has 160 steps to shoot him off.

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

constexpr Timer hand_over{0};
constexpr Timer break_neck{1};
constexpr Timer be_gone{2};
constexpr Timer father_recovers{0};

void seize(Self& self, Instance& father) {
    if (!self.shows(spr_clownw)) return;
    father.y -= 4;
    father.show(spr_dadcarry);
    // Unflipped, the two choking pictures reach to the left; the second is the first highlighted.
    self.flipped = false;
    self.hspeed = 0;
    self.show(spr_clownchoke);
    self.depth = depths::figure;
    play_all(self.world(), {snd_bodyhit, snd_bone1, snd_dad_die});
    self.set_timer(hand_over, 40);
    self.set_timer(break_neck, 200);
}

void give_control_to_detective(Self& self) {
    World& world = self.world();
    world.view(0).follows = Kind::playerpar;
    world.all(Kind::switcher).set(Var::character, 1);
    world.play(snd_dialogue);
    world.all(Kind::copafk).become(Kind::cop);
    world.destroy(Kind::killview);
    world.all(Kind::dadaim17).become(Kind::dadchoke);
}

void be_shot_at(Self& self) {
    World& world = self.world();
    Instance* bolts = world.first(Kind::bolts_ui);
    if (self[Var::使用] != 1 || !self.touches(Kind::crosshair2) || bolts == nullptr ||
        (*bolts)[Var::shells] <= 0)
        return;
    --(*bolts)[Var::shells];
    self.show(spr_clownchoke);
    self[Var::使用] = 0;
    world.play(snd_crossbow);
    world.all(Kind::crosshair2).set(Var::射击, 0);
    world.all(Kind::copaim).create(Kind::bolt);
}

void be_hit(Self& self, Instance& bolt) {
    World& world = self.world();
    if (!world.exactly_one(Kind::dadchoke)) return;
    bolt.halt();
    play_all(world, {snd_arrow, snd_rico, snd_cough_short});
    bolt.create(3, Kind::rico);
    bolt.become_without_creation(Kind::stuck_bolt);
    // It sticks in the killer, who goes off with it through the door.
    bolt.x = self.x + 8;
    bolt.alpha = 1;
    self.show(spr_clownw);
    self.hspeed = 3;
    bolt.hspeed = self.hspeed;
    for (Instance& father : world.all(Kind::dadchoke)) {
        father.show(spr_dadcover);
        father.y += 4;
        father.set_timer(father_recovers, 60);
    }
    world.all(Kind::crosshair2).set_timer(timers::crosshair2_end_aim, 60);
    self.cancel(break_neck);
    self.set_timer(be_gone, 15);
}

/// Too late: the detective lowers the crossbow, and the dying man is the one who is watched.
void take_control_from_detective(World& world) {
    world.destroy({Kind::crosshair2, Kind::killview});
    world.all(Kind::playerpar).become(Kind::copafk);
}

void kill_father(Self& self) {
    World& world = self.world();
    take_control_from_detective(world);
    for (Instance& father : world.all(Kind::dadchoke)) {
        father.y += 4;
        father.become(Kind::daddie);
    }
    play_all(world, {snd_bone1, snd_dad_die});
    world.stop(snd_struggle);
    self[Var::使用] = 0;
    self.flipped = true;
    self.show(spr_clown);
}

void stop_music(Self& self) { self.world().stop(msc_stage4); }

}  // namespace

void define_choke_rescue(Catalog& catalog) {
    catalog.define(Kind::clownchoke, figure(spr_clownw))
        .with(starts_facing_left())
        .on_create([](Self& self) {
            // He comes at the father in front of his levelled barrel, and throttles him from behind it.
            self.depth = depths::player - 2;
            self.hspeed = -4;
            self[Var::使用] = 1;
            self.world().play(msc_jump2);
        })
        .with(footsteps(spr_clownw, snd_footstep1))
        .on_step([](Self& self) {
            // Hit, he goes back into the dark of the doorway, with the bolt in him.
            if (self.shows(spr_clownw) && above(self.hspeed, 0)) {
                self.alpha -= 1.0 / 15;
                self.world().all(Kind::stuck_bolt).set_alpha(self.alpha);
            }
            self.world().stop(msc_games);
            if (self.shows(spr_clown)) return stop_music(self);
            self.world().keep_playing(msc_stage4);
            if (self[Var::使用] == 1 && same(self.hspeed, 0))
                self.show(self.touches(Kind::crosshair2) ? spr_clownchoke2 : spr_clownchoke);
        })
        .on_touch(Kind::dadaim17, seize)
        .on_timer(hand_over, give_control_to_detective)
        .on_press(Key::e, be_shot_at)
        .on_touch(Kind::bolt, be_hit)
        .on_timer(be_gone,
                  [](Self& self) {
                      self.world().destroy(Kind::stuck_bolt);
                      vanish(self);
                  })
        .on_timer(break_neck, kill_father)
        .on_destroy(stop_music)
        .on_room_end(stop_music);

    catalog.define(Kind::dadchoke, figure(spr_dadcarry))
        .with(loops_while(spr_dadcarry, snd_struggle))
        .on_timer(father_recovers, [](Self& self) {
            self.world().all(Kind::electrical3).set(Var::使用, 1);
            self.become(Kind::dadafk);
        });
}

}  // namespace mossbay
