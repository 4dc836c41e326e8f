#include "common/usable.hpp"

#include <algorithm>

#include "common/common.hpp"

namespace mossbay {
namespace {

bool player_is_dying(const World& world) {
    return world.exists(Kind::clowndie) || world.exists(Kind::daddie) || world.exists(Kind::dadjaildie);
}

int characters_in(std::string_view word) {
    const auto starts_character = [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    };
    return static_cast<int>(std::ranges::count_if(word, starts_character));
}

void draw_cue(Point from, Painter& painter, const Prompt& prompt) {
    const Point at = from + prompt.at;
    if (prompt.icon != Sprite::none) {
        painter.sprite(prompt.icon, at, painter.clock());
        return;
    }
    // The bubble has a frame for each length of word.
    painter.sprite(spr_prompt_bubble, at, characters_in(prompt.word) - 1);
    painter.text(prompt.word, at + Point{0, -14}, {.centred = true});
}

}  // namespace

Prompt kill_prompt(Point at) { return {.at = at, .icon = spr_prompt_kill}; }
Prompt spare_prompt(Point at) { return {.at = at, .icon = spr_prompt_spare}; }
Prompt action_prompt(Point at) { return {.at = at, .icon = spr_prompt_action}; }
Prompt second_action_prompt(Point at) { return {.at = at, .icon = spr_prompt_second_action}; }
Prompt mash_prompt(Point at) { return {.at = at, .icon = spr_prompt_mash}; }

void draw_prompt(const World& world, Painter& painter, const Prompt& prompt) {
    if (const Instance* form = player(world)) draw_prompt(form->position(), painter, prompt);
}

void draw_prompt(Point from, Painter& painter, const Prompt& prompt) {
    painter.at_depth(depths::prompt, [=](Painter& in_front) { draw_cue(from, in_front, prompt); });
}

Behaviour offers(const Prompt& prompt, const Condition& when, const Action& use) {
    const auto on_offer = [when](const Self& self) { return !player_is_dying(self.world()) && when(self); };
    return Behaviour()
        .on_draw([=](const Self& self, Painter& painter) {
            if (on_offer(self)) draw_prompt(self.world(), painter, prompt);
        })
        .on_press(Key::e, [=](Self& self) {
            if (on_offer(self)) use(self);
        });
}

Behaviour highlights(const Condition& when, double range) {
    return Behaviour().with(starts_on_frame(plain_frame)).on_step([=](Self& self) {
        if (!when || when(self))
            self.hold(self.within(range, Kind::playerpar) ? highlighted_frame : plain_frame);
    });
}

Behaviour clue_spot(Sprite sprite, Kind monologue, bool counts) {
    return prop(sprite)
        .with(starts_with(Var::使用, 1))
        .with(offers(
            clue_prompt, [](const Self& self) { return self[Var::使用] == 1 && touches_player(self); },
            [=](Self& self) {
                World& world = self.world();
                if (counts) {
                    count_clue(world);
                } else {
                    world.play(msc_clue);
                }
                self[Var::使用] = 0;
                world.create(monologue);
            }));
}

}  // namespace mossbay
