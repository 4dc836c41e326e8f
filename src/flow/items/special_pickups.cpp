// The pickups that have a condition or a consequence of their own.

#include <algorithm>

#include "common/common.hpp"
#include "flow/flow.hpp"
#include "flow/items/items.hpp"

namespace mossbay {
namespace {

/// The studio camera comes off its tripod, which stays behind as the spent frame.
void define_studio_camera(Catalog& catalog) {
    const auto untaken = [](const Self& self) { return self[Var::拿取] == 0; };
    catalog.define(Kind::camera_item, lying(spr_camera_item, 60, untaken))
        .with(offers(
            standard_prompt("相机"), [=](const Self& self) { return untaken(self) && touches_player(self); },
            [](Self& self) {
                World& world = self.world();
                set_music_stage(world, 3);
                world.play(snd_item_ui);
                self[Var::拿取] = 1;
                self.hold(spent_frame);
                world.create(Kind::camera_ui);
            }));
}

/// Out of reach until what covers it has been opened or moved.
Behaviour covered_pickup(Sprite sprite, std::string_view word, const Action& take) {
    const auto uncovered = [](const Self& self) { return self[Var::使用] == 1; };
    return lying(sprite, 30, uncovered)
        .with(offers(
            raised_prompt(word), [=](const Self& self) { return uncovered(self) && touches_player(self); },
            take));
}

Behaviour locker_item(Sprite sprite, std::string_view word, const Action& take) {
    static constexpr int behind_the_door = 15;
    return covered_pickup(sprite, word, take)
        .depth(behind_the_door)
        .on_touch(Kind::weaponlocker,
                  [](Self& self, Instance& locker) {
                      if (locker[Var::使用] == 0) self[Var::使用] = 1;
                  })
        .on_step([](Self& self) { self.depth = self[Var::使用] == 1 ? depths::pickup : behind_the_door; });
}

/// Officers of that kind raise the alarm if any of them has the thief on the side that he watches.
void witness_theft(World& world, Kind officers, bool (*watches)(const Self&), Sprite alarmed) {
    if (std::ranges::none_of(world.instances(officers), [=](const Instance* each) { return watches(*each); }))
        return;
    world.play(snd_alert);
    world.all(officers).create(Kind::alert, {0, -48}).show(alarmed);
}

/// It hangs on the sergeant's hip, which is turned to us only while he walks to the right.
void define_keycard(Catalog& catalog) {
    const auto exposed = [](const Self& self) {
        const Instance* sergeant = self.world().first(Kind::sarge);
        return sergeant != nullptr && !sergeant->flipped;
    };
    catalog.define(Kind::keycard, lying(spr_keycard))
        .depth(depths::figure - 1)
        .with(starts_unseen())
        .on_step([=](Self& self) { self.alpha = exposed(self) ? 1 : 0; })
        .on_end_step([](Self& self) {
            if (const Instance* sergeant = self.world().first(Kind::sarge)) {
                self.jump_to(sergeant->position() + Point{-8, 12});
                // Drawn on his hip wherever he is drawn, as he steps aside for the killer.
                for (const Var drawn_off : {Var::glide, Var::glide_down, Var::aside})
                    self[drawn_off] = (*sergeant)[drawn_off];
            }
        })
        .with(offers(
            raised_prompt("门禁卡"), [=](const Self& self) { return exposed(self) && touches_player(self); },
            [take = gives(Kind::keycard_ui, snd_item_ui)](Self& self) {
                witness_theft(self.world(), Kind::copnpc, player_is_right, spr_cop_npc_alert);
                witness_theft(self.world(), Kind::cop1_5, player_is_left, spr_cop1_alert);
                take(self);
            }));
}

/// An outline on the slaughterhouse floor shows where the bear trap goes.
void define_bear_trap(Catalog& catalog) {
    catalog.define(Kind::trap_spot, starts_unseen())
        .sprite(spr_trap_spot)
        .depth(depths::pickup)
        .on_step([](Self& self) {
            if (holds(self.world(), Kind::trap_ui)) self.alpha = 1;
        })
        .with(offers(
            raised_prompt("部署"),
            [](const Self& self) { return holds(self.world(), Kind::trap_ui) && touches_player(self); },
            [](Self& self) {
                self.world().play(snd_trap);
                self.create(Kind::trap_floor);
                self.world().destroy(Kind::trap_ui);
                self.destroy();
            }));
    catalog.define(Kind::trap_floor).sprite(spr_trap_floor).depth(depths::pickup);
}

bool mirror_is_whole(const World& world) {
    return std::ranges::any_of(world.instances(Kind::mirror),
                               [](const Instance* each) { return each->at_frame(0); });
}

}  // namespace

void define_special_pickups(Catalog& catalog) {
    define_studio_camera(catalog);
    define_keycard(catalog);
    define_bear_trap(catalog);

    catalog.define(Kind::crucifix,
                   covered_pickup(spr_crucifix, "十字架", gives(Kind::crucifix_ui, snd_knife_ui, 2)));
    catalog.define(Kind::cknife, locker_item(spr_cknife, "小刀", gives(Kind::cknife_ui, snd_knife_ui)));
    catalog.define(Kind::grenade, locker_item(spr_grenade, "烟雾弹", gives(Kind::grenade_ui, snd_trap)));
    catalog.define(Kind::goggles, locker_item(spr_goggles, "红外线", gives(Kind::goggles_ui, snd_suit)));

    // Once the killer is through the mirror it is too late for Amanda to arm herself.
    catalog.define(Kind::pipe, lying(spr_pipe))
        .look(unshadowed)
        .with(offers(
            prompt_at({-16, -48}, "水管"),
            [](const Self& self) { return mirror_is_whole(self.world()) && touches_player(self); },
            gives(Kind::pipe_ui, snd_lock)));

    catalog.define(Kind::head, lying(spr_head))
        .with(offers(
            prompt_at({0, -32}, "头"), [](const Self& self) { return self.within(15, Kind::playerpar); },
            gives(Kind::head_ui, snd_item_ui)));

    catalog.define(Kind::note, lying(spr_note))
        .with(offers(raised_prompt("阅读"), touches_player, [](Self& self) {
            self.world().play(snd_item_ui);
            self.world().create(Kind::notedia);
            self.destroy();
        }));

    // The revolver on the counter of the shooting gallery.
    catalog.define(Kind::gun, lying(spr_gun))
        .with(offers(raised_prompt("开始"), touches_player, [](Self& self) {
            self.world().play(snd_rack);
            self.world().go_to_next_room();
            self.destroy();
        }));
}

}  // namespace mossbay
