#include "common/videotape.hpp"
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

Behaviour way_out(Sprite sprite, const Prompt& prompt, const Action& leave) {
    return doorway(sprite).with(usable(prompt, leave));
}

Behaviour arcade_door(std::string_view verb, const Action& leave) {
    return plain(spr_arcadedoor, depths::door).with(usable(raised_prompt(verb), leave));
}

void drive_off(Self& self) {
    World& world = self.world();
    world.play(snd_carstart);
    world.destroy(Kind::playerpar);
    world.create(Kind::fade_out_long);
}

void define_doors(Catalog& catalog) {
    catalog.define(Kind::door, way_out(spr_door, enter_prompt, onward(snd_door)));
    catalog.define(Kind::door_enter, way_out(spr_door, enter_prompt, back(snd_door)));
    catalog.define(Kind::door3exit, way_out(spr_door3, leave_prompt, back(snd_door)));
    catalog.define(Kind::shipdoor, way_out(spr_shipdoor, enter_prompt, onward(snd_metaldoor)));
    catalog.define(Kind::clubdoor, way_out(spr_clubdoor, enter_prompt, onward(snd_door)))
        .with(keeps_prompt_object(Kind::enter));

    // These two sprites are locked on frame 0 and open on frame 1.
    catalog.define(Kind::elecdoor, way_out(spr_elecdoor, enter_prompt, onward(snd_door)))
        .with(starts_on_frame(1));
    catalog.define(Kind::celldoor6, way_out(spr_armory_door, leave_prompt, to(rm_chapter14in, snd_metaldoor)))
        .with(starts_on_frame(1));

    catalog.define(Kind::stairsdoor, way_out(spr_stairsdoor, prompt_at({-64, 0}, "下"), onward(snd_door)))
        .with(checkpoint_at_room_start())
        .on_room_start([](Self& self) { set_music_stage(self.world(), 2); });

    // The door to the yard stands ajar until the boy has come back with the drill.
    catalog.define(Kind::door_exit, way_out(spr_yard_door_ajar, leave_prompt, onward(snd_door)))
        .on_room_start([](Self& self) {
            if (holds(self.world(), Kind::drill_ui)) self.become_without_creation(Kind::door_closed);
        });
    catalog.define(Kind::door_closed, doorway(spr_yard_door));
}

void define_arcade_exits(Catalog& catalog) {
    catalog.define(Kind::arcadedoor, arcade_door("进入", to(rm_chapter2hall, snd_door)));
    catalog.define(Kind::arcadedoor3, arcade_door("进入", onward(snd_door)));
    // The way back from the crime scene is no exit until the search is over.
    catalog.define(Kind::arcadedoor2, plain(spr_arcadedoor, depths::door));
    catalog.define(Kind::arcadedoor4, arcade_door("离开", onward(snd_door)));

    // The one cabinet that can be played.
    catalog.define(Kind::arcade_slasher, prop(spr_arcade_slasher, {.offset = {8, 2}}))
        .with(shines(spr_car_light_right, {24, 24}))
        .with(usable(raised_prompt("游玩"), [](Self& self) {
            World& world = self.world();
            for (const Sound track : {msc_stage1, msc_stage2, msc_stage3, msc_stage4}) world.stop(track);
            world.play(snd_arc_hit);
            world.go_to(rm_chapter2arcade);
        }));
}

void define_passages(Catalog& catalog) {
    // The top of a ladder that leads down a manhole.
    catalog.define(Kind::ladder, way_out(spr_ladder, enter_prompt, onward(snd_ladder)));
    catalog.define(Kind::fireladder, way_out(spr_fireladder, standard_prompt("逃离"), onward(snd_ladder)));
    catalog.define(Kind::subway_stairs,
                   way_out(spr_subway_stairs, standard_prompt("下"), onward(snd_footstep1)));

    // The mouth of the ride's tunnel.
    catalog.define(Kind::tunnel2, doorway(spr_tunnel2, standing_shadow))
        .with(starts_with(Var::使用, 1))
        .with(usable(enter_prompt, is(Var::使用, 1), [](Self& self) {
            self.world().play(snd_footstep2);
            self[Var::使用] = 0;
            to_next_room(self);
        }));

    // The way round the barn, which appears at its mark once the front door has been tried.
    static constexpr Box fence{0, 0, 32, 64};
    catalog.define(Kind::round_sp, marker(fence));
    catalog.define(Kind::round_back, marker(fence)).with(usable(standard_prompt("跳跃"), onward(snd_stairs)));
}

void define_vehicles(Catalog& catalog) {
    catalog.define(Kind::owncar_exit, doorway(spr_owncar, standing_shadow))
        .with(usable(leave_prompt, drive_off));
    catalog.define(Kind::truck2_exit, doorway(spr_prison_truck, standing_shadow))
        .with(usable(leave_prompt, [](Self& self) {
            self.world().destroy(Kind::shield_ui);
            drive_off(self);
        }));
}

/// An unseen end of the room that turns the player away, until it becomes a way out.
Behaviour wrong_way(double range) {
    return marker().depth(depths::hud).on_draw([=](const Self& self, Painter& painter) {
        if (!self.within(range, Kind::playerpar)) return;
        static constexpr std::string_view caption = "不是这边";
        painter.text(caption, in_view(self, {254, 232}),
                     {.font = Font::title, .colour = colours::red, .centred = true});
        painter.text(caption, in_view(self, {256, 234}), {.font = Font::title, .centred = true});
    });
}

void define_touch_exits(Catalog& catalog) {
    catalog.define(Kind::next, marker()).on_touch(Kind::playerpar, [](Self& self, Instance&) {
        to_next_room(self);
    });
    // The funhouse is remembered with him standing in its exit. On later trips he is sent straight on, and
    // the one step that this takes is kept dark.
    catalog.define(Kind::next2, marker())
        .on_touch(Kind::playerpar, [](Self& self, Instance&) { self.world().go_to(rm_chapter17town); })
        .on_room_start([](Self& self) {
            if (!touches_player(self)) return;
            self[Var::trigger] = 1;
            self.depth = depths::fade;
            self.world().go_to(rm_chapter17town);
        })
        .on_draw([](const Self& self, Painter& painter) {
            if (self[Var::trigger] == 1) painter.sprite(spr_black, self.world().view(0).corner());
        });

    catalog.define(Kind::wrongway, wrong_way(5));
    catalog.define(Kind::wrongway2, wrong_way(10)).on_step([](Self& self) {
        if (!self.world().exists(Kind::head)) self.become_without_creation(Kind::next2);
    });
}

}  // namespace

void define_plain_exits(Catalog& catalog) {
    define_doors(catalog);
    define_arcade_exits(catalog);
    define_passages(catalog);
    define_vehicles(catalog);
    define_touch_exits(catalog);
}

}  // namespace mossbay
