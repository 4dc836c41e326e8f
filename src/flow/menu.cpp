// The main menu, and the question that leads back to it.

#include "common/common.hpp"
#include "common/videotape.hpp"
#include "flow/flow.hpp"
#include "flow/progress.hpp"

namespace mossbay {
namespace {

constexpr Timer wake{0};
constexpr Timer move_down{1};

/// A line of the menu. Its picture holds its word: plain on frame 0, selected on frame 1.
Behaviour menu_item(Sprite sprite) {
    return starts_on_frame(0).sprite(sprite).depth(depths::prop).on_step([](Self& self) {
        self.hold(self[Var::select]);
    });
}

Action if_selected(const Action& action) {
    return [=](Self& self) {
        if (self[Var::select] == 1) action(self);
    };
}

Action passes_selection_to(Kind neighbour) {
    return if_selected([=](Self& self) {
        self.world().play(snd_tape);
        self[Var::select] = 0;
        self.world().all(neighbour).set(Var::select, 1);
    });
}

/// The item below has yet to see this press of Down, so the selection reaches it a step later.
Behaviour lies_above(Kind neighbour) {
    return Behaviour()
        .on_press(Key::down, if_selected([](Self& self) { self.set_timer(move_down, 1); }))
        .on_timer(move_down, passes_selection_to(neighbour));
}

void confirm(Self& self) {
    self.world().play(snd_item_ui);
    self[Var::select] = 0;
}

Action chooses(void (*outcome)(World&)) {
    return if_selected([=](Self& self) {
        confirm(self);
        outcome(self.world());
    });
}

void load_checkpoint(Self& self) {
    World& world = self.world();
    if (!act_unlocked(world, 1) || !world.load(checkpoint)) {
        world.play(snd_wrong);
        return;
    }
    confirm(self);
    // A load runs no room end, which would have stopped these.
    world.stop(msc_menu);
    world.stop(snd_staticlow);
}

void define_items(Catalog& catalog) {
    catalog.define(Kind::playmenu, menu_item(spr_playmenu))
        .on_create(creates(Kind::fade_in))
        .with(after(wake, 30, [](Self& self) { self[Var::select] = 1; }))
        .with(lies_above(Kind::loadmenu))
        .on_press(Key::enter, chooses([](World& world) { world.go_to(rm_chapter1home); }))
        .on_press(Key::space, chooses([](World& world) { world.go_to_next_room(); }));

    catalog.define(Kind::loadmenu, menu_item(spr_loadmenu))
        .with(lies_above(Kind::selectmenu))
        .on_press(Key::up, passes_selection_to(Kind::playmenu))
        .on_press(Key::enter, if_selected(load_checkpoint));

    catalog.define(Kind::selectmenu, menu_item(spr_selectmenu))
        .on_press(Key::down, passes_selection_to(Kind::quitmenu))
        .on_press(Key::up, passes_selection_to(Kind::loadmenu))
        .on_press(Key::enter, chooses([](World& world) {
                      world.stop(msc_menu);
                      world.go_to(rm_chapter_select);
                  }));

    const Action quit = chooses([](World& world) { world.end_game(); });
    catalog.define(Kind::quitmenu, menu_item(spr_quitmenu))
        .on_press(Key::up, passes_selection_to(Kind::selectmenu))
        .on_press(Key::enter, quit)
        .on_press(Key::space, quit);
}

}  // namespace

void define_menu(Catalog& catalog) {
    define_items(catalog);

    // The television in the menu's room, with the glare of its screen laid over it.
    catalog.define(Kind::tvmenu)
        .sprite(spr_tvmenu)
        .depth(depths::scenery)
        .with(loops_in_room(msc_menu))
        .with(loops_in_room(snd_staticlow))
        .on_room_start([](Self& self) {
            self.world().destroy({Kind::stage_music_dad, Kind::stage_music});
        })
        .on_draw([](const Self& self, Painter& painter) {
            painter.sprite(spr_tvmenu_screen, self.position(), painter.clock());
        });

    // The game goes on behind the question.
    catalog.define(Kind::pause)
        .depth(depths::menu_prompt)
        .on_press(Key::y, [](Self& self) { return_to_menu(self.world()); })
        .on_press(Key::n, vanish)
        .on_draw([](const Self& self, Painter& painter) {
            painter.fill(spr_dialogue_dim);
            painter.text("返回主菜单？#(Y) 确定#(N)取消", in_view(self, {256, 64}), {.centred = true});
        });
}

}  // namespace mossbay
