/*
 * Defines props that set off a story moment without waiting for a key. They watch the distance to
 * the player, a touch or a timer, and then act on others through the world: creating a figure or
 * dialogue, locking the player, or setting another kind's timer. Several keep a variable that
 * starts at 1 and drops to 0 on firing, because a touch or distance test can hold for many steps
 * in a row.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

/// The detective's telephone, whose ringing starts the story.
void define_phone(Catalog& catalog) {
    static constexpr Timer ring{0};
    static constexpr Timer answer{1};
    // After 350 steps of quiet it rings for 90, so the dialogue opens 440 steps after the first
    // timer starts. The ringing picture is taken down in the same step.
    catalog.define(Kind::phone, prop(spr_phone, wall_shadow))
        .with(after(ring, 350,
                    [](Self& self) {
                        self.set_timer(answer, 90);
                        self.world().play(snd_phone);
                        self.show(spr_phone_ring);
                    }))
        .on_timer(answer, [](Self& self) {
            self.world().play(snd_phone2);
            self.show(spr_phone);
            self.world().create(Kind::phonedia);
        });
}

/// A dry twig beside the priest's sleeping dog: moved aside, or trodden on.
void define_twig(Catalog& catalog) {
    static constexpr double reach = 15;
    // Highlight and prompt share this test, so the twig lights up exactly when it can be moved. It
    // takes an unspent twig and a player within 15.
    const auto in_reach = [](const Self& self) {
        return self[Var::使用] == 1 && self.within(reach, Kind::playerpar);
    };
    catalog.define(Kind::twig, prop(spr_twig, standing_shadow))
        .with(starts_on_frame(highlighted_frame))
        .with(starts_with(Var::使用, 1))
        .on_room_start([](Self& self) {
            // Makes a twig that was already dealt with live again when the room starts with the
            // lockpick held, so the way back past the dog carries the same risk.
            if (holds(self.world(), Kind::lockpick_ui)) self[Var::使用] = 1;
        })
        .on_step([=](Self& self) { highlight(self, in_reach(self)); })
        .with(offers(standard_prompt("避开"), in_reach,
                     [](Self& self) {
                         // Cleared before the twig moves, so that a player who brushes against it
                         // afterwards does not break it.
                         self[Var::使用] = 0;
                         step_into_place(self, self.x + 8);
                         self.world().play(snd_twig_move);
                     }))
        .on_touch(Kind::playerpar, [](Self& self, Instance&) {
            // Passes over a twig that was moved aside or has already snapped. Without this,
            // continued contact would replay the sounds and keep setting the dog's 70 steps back
            // to the start.
            if (self[Var::使用] != 1) return;
            World& world = self.world();
            play_all(world, {snd_dog_bark, msc_jumpscare, snd_twig_break});
            lock_player(world);
            self[Var::使用] = 0;
            self.x -= 2;
            self.show(spr_twig_break);
            world.all(Kind::dog2).show(spr_dog2_bark).set_timer(timers::dog2_catch, 70);
        });
}

/// The door that the disguised killer kicks open once Amanda has gone past it.
void define_doortrap(Catalog& catalog) {
    catalog.define(Kind::doortrap, doorway(spr_door3))
        .with(starts_with(Var::踢, 1))
        .on_room_start([](Self& self) {
            set_music_stage(self.world(), 3);
            // The kick waits for the player to be on the door's right, so she starts the room
            // facing that way.
            turn_player(self.world(), facing_right);
        })
        .on_step([](Self& self) {
            // All three must hold: not yet kicked, player to the right, and more than 40 away.
            // Someone 30 past the door does not set it off; a few strides further on, it opens
            // behind her.
            if (self[Var::踢] != 1 || !player_is_right(self) || !self.farther_than(40, Kind::playerpar))
                return;
            set_music_stage(self.world(), 4);
            self.create(Kind::clown_npc, {38, 52});
            play_all(self.world(), {snd_charge, msc_jumpscare});
            // Without this, another clown_npc would be created on every step that she stays out
            // there.
            self[Var::踢] = 0;
            self.show_from_start(spr_door3_open);
        });
}

/// The traffic cone whose clatter gives the killer away to the father below.
void define_pylon(Catalog& catalog) {
    catalog.define(Kind::pylon2, prop(spr_pylon, floor_shadow))
        .with(starts_with(Var::bonk, 1))
        .on_touch(Kind::playerpar, [](Self& self, Instance&) {
            // One knock only. Touching the cone again would restart its slide and put off the
            // guard's alert by another 5 steps.
            if (self[Var::bonk] != 1) return;
            World& world = self.world();
            lock_player(world);
            self[Var::bonk] = 0;
            // Losing 1 a step from 7, the cone comes to rest after about seven steps. The guard's
            // timer is shorter, so he is alerted while it is still sliding.
            self.hspeed = 7;
            self.friction = 1;
            world.play(snd_boink);
            self.show_from_start(spr_pylon_hit);
            world.all(Kind::dadguard).set_timer(timers::dadguard_alert, 5);
        });
}

}  // namespace

/// Things that start a moment of the story by themselves.
void define_triggers(Catalog& catalog) {
    define_phone(catalog);
    define_twig(catalog);
    define_doortrap(catalog);
    define_pylon(catalog);

    // The father's pickup, its tyres slashed.
    catalog.define(Kind::truck_flat, prop(spr_truck_flat, standing_shadow))
        .on_room_start([](Self& self) { set_dad_music_stage(self.world(), 2); })
        .with(opens_within(5, Kind::flat_dia));

    // The baby is heard once, when the player first comes within 120. Walking off and coming back
    // does not repeat it, as Var::dia stays 0.
    catalog.define(Kind::crib, prop(spr_crib, standing_shadow))
        .with(starts_with(Var::dia, 1))
        .on_step([](Self& self) {
            if (self[Var::dia] != 1 || !self.within(120, Kind::playerpar)) return;
            self[Var::dia] = 0;
            self.world().play(snd_baby);
        });
}

}  // namespace mossbay
