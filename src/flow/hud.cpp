// What frames the play: the tape's overlays, the close-up, the camera and the objectives.

#include "common/common.hpp"
#include "common/videotape.hpp"
#include "flow/flow.hpp"

namespace mossbay {
namespace {

void note_hiding(Self& self) {
    const World& world = self.world();
    // The prison cell keeps the flag itself.
    if (!world.exactly_one(Kind::playerpar) || world.exists(Kind::hide_cell)) return;
    const bool on_a_spot = player(world)->touches(Kind::hidepar);
    // So does the slaughter hall's line, away from the hiding spots.
    if (!on_a_spot && world.exists(Kind::slaught)) return;
    self[Var::hide] = on_a_spot ? 1 : 0;
}

void define_overlays(Catalog& catalog) {
    catalog.define(Kind::basichud, worn_tape())
        .depth(depths::hud)
        .on_step(note_hiding)
        .on_draw([](const Self& self, Painter& painter) {
            draw_scanlines(self, painter);
            if (!self.world().exists(Kind::killview)) {
                painter.fill(spr_hud_vignette);
                painter.fill(spr_hud_corner_marks);
            }
            if (self[Var::hide] == 1 && !in_scene(self.world()))
                painter.sprite(spr_hud_hidden, in_view(self, {458, 16}));
        });
    catalog.define(Kind::hidepar, marker());

    // A tracking line as wide as the screen. It is a fault of the tape, so it runs over the cards too.
    static constexpr Timer pass{0};
    catalog.define(Kind::vhsline, starts_on_random_frame(4))
        .sprite(spr_vhsline)
        .depth(depths::card - 2)
        .on_create([](Self& self) {
            self.vspeed = self.world().random(2);
            self.set_timer(pass, self.world().last_flip({3, 4, 5, 7}));
        })
        .on_timer(pass, vanish);

    catalog.define(Kind::enter).depth(depths::prop).on_draw([](const Self& self, Painter& painter) {
        draw_prompt(self.world(), painter, standard_prompt("进入"));
    });
}

void show_close_up(World& world, bool shown) {
    world.view(0).visible = !shown;
    world.view(1).visible = shown;
}

/// What the camera keeps to by itself, the last that applies winning.
void track_the_action(Self& self) {
    const World& world = self.world();
    if (const Instance* form = player(world)) {
        if (world.exactly_one(Kind::dadcarry)) self.jump_to(form->position());
        if (world.exactly_one(Kind::dadcharge)) self.jump_to(form->position() + Point{64, 0});
    }
    for (const Kind subject : {Kind::hook2, Kind::dog4, Kind::dog5}) {
        if (world.exactly_one(subject)) self.jump_to(world.first(subject)->position());
    }
}

void define_views(Catalog& catalog) {
    // Its frame is as large as the close-up, 256 by 144.
    catalog.define(Kind::killview)
        .depth(depths::hud)
        .on_create([](Self& self) { show_close_up(self.world(), true); })
        .on_destroy([](Self& self) { show_close_up(self.world(), false); })
        .on_room_end(vanish)
        .on_draw([](const Self&, Painter& painter) { painter.sprite(spr_killview, painter.corner()); });

    // The bars of a scene that is only watched.
    catalog.define(Kind::killview2)
        .depth(depths::hud)
        .on_room_end(vanish)
        .on_draw([](const Self& self, Painter& painter) {
            painter.sprite(spr_letterbox, in_view(self));
            painter.sprite(spr_letterbox, in_view(self, {0, 256}));
        });

    catalog.define(Kind::camera, marker()).on_end_step(track_the_action);
}

/// With a shadow, for it may lie over a bright sky.
void draw_objective(const Self& self, Painter& painter, std::string_view objective) {
    painter.text(objective, in_view(self, {17, 17}), {.colour = colours::black});
    painter.text(objective, in_view(self, {16, 16}));
}

void define_objectives(Catalog& catalog) {
    static constexpr std::string_view back_to_the_car = "回到车内。";

    catalog.define(Kind::clues, starts_with(Var::线索, 4))
        .depth(depths::icon)
        .on_step([](Self& self) {
            // The last clue shows only under the UV lamp.
            if (self[Var::uv] != 0 || self[Var::线索] != 1 || in_dialogue(self.world())) return;
            self[Var::uv] = 1;
            self.world().create(Kind::uvdia);
        })
        .on_draw([](const Self& self, Painter& painter) {
            draw_objective(self, painter, self[Var::线索] > 0 ? "调查犯罪现场。" : back_to_the_car);
        });

    catalog.define(Kind::backcar).depth(depths::icon).on_draw([](const Self& self, Painter& painter) {
        draw_objective(self, painter, back_to_the_car);
    });
}

}  // namespace

void define_hud(Catalog& catalog) {
    define_overlays(catalog);
    define_views(catalog);
    define_objectives(catalog);
}

}  // namespace mossbay
