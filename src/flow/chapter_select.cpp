// The wall of twenty televisions, one for each act, and the record of which are lit.

#include <array>

#include "common/common.hpp"
#include "flow/flow.hpp"
#include "flow/progress.hpp"

namespace mossbay {
namespace {

/// A set, its lamp and the cursor all have their origin at the middle of the set.
constexpr Box cell_middle{-8, -8, 8, 8};
constexpr Point cell_size{88, 64};

struct Channel {
    Kind set;
    Room opening = Room::none;  ///< With none, the act resumes from its card's snapshot.
};

constexpr std::array<Channel, act_count> channels{{
    {Kind::tv1, rm_chapter1home},
    {Kind::tv2},
    {Kind::tv3, rm_chapter3home},
    {Kind::tv4, rm_chapter4out},
    {Kind::tv5, rm_chapter5out},
    {Kind::tv6, rm_chapter6out},
    {Kind::tv7, rm_chapter7out},
    {Kind::tv8, rm_chapter8out},
    {Kind::tv9, rm_chapter9out},
    {Kind::tv10, rm_chapter10out},
    {Kind::tv11, rm_chapter11graveyard},
    {Kind::tv12},
    {Kind::tv13, rm_chapter13out},
    {Kind::tv14},
    {Kind::tv15},
    {Kind::tv16, rm_chapter16out},
    {Kind::tv17},
    {Kind::tv18},
    {Kind::tv19, rm_chapter19out},
    {Kind::tv20, rm_chapter20out},
}};

bool start_act(World& world, int act, Room opening) {
    if (opening != Room::none) {
        world.go_to(opening);
        return true;
    }
    if (!world.load(chapter_snapshot(act))) return false;
    world.stop(msc_Credits);
    return true;
}

/// Frame 0 is the dark screen, frame N a picture of act N.
Behaviour television(int act, Room opening) {
    static constexpr Timer light_lamp{0};
    return prop(spr_chaptertv, {.offset = {-8, 4}})
        .box(cell_middle)
        .with(starts_on_frame(0))
        .on_step([=](Self& self) {
            if (act_unlocked(self.world(), act)) self.hold(act);
        })
        .with(after(light_lamp, 5,
                    [](Self& self) {
                        if (!self.at_frame(0)) self.create(Kind::chaptertv_light);
                    }))
        .on_press(Key::enter, [=](Self& self) {
            if (!self.touches(Kind::selector) || !self.at_frame(act)) return;
            World& world = self.world();
            world.play(start_act(world, act, opening) ? snd_dialogue : snd_wrong);
        });
}

/// The cursor enters only a cell whose lamp is lit.
Action hops(Point offset) {
    return [=](Self& self) {
        if (!self.touches(Kind::chaptertv_light, offset)) return;
        self.world().play(snd_tape);
        self.jump_to(self.position() + offset);
    };
}

}  // namespace

void define_chapter_select(Catalog& catalog) {
    catalog.define(Kind::chapter_select).survives().keeps_progress().on_create(recall_unlocked_acts);

    int act = 0;
    for (const Channel& channel : channels) catalog.define(channel.set, television(++act, channel.opening));
    catalog.define(Kind::chaptertv_light).sprite(spr_chaptertv_light).box(cell_middle).depth(depths::pickup);

    catalog.define(Kind::selector, loops_in_room(msc_Credits))
        .sprite(spr_selector)
        .box(cell_middle)
        .depth(depths::player)
        .on_press(Key::left, hops({-cell_size.x, 0}))
        .on_press(Key::right, hops({cell_size.x, 0}))
        .on_press(Key::up, hops({0, -cell_size.y}))
        .on_press(Key::down, hops({0, cell_size.y}))
        .on_press(Key::escape, [](Self& self) {
            self.world().play(snd_dialogue);
            self.world().go_to(rm_menu);
        });
}

}  // namespace mossbay
