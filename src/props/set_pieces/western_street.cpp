/*
 * Defines the doors and cover stands of one set piece, each kind built from a small factory. An
 * ambush door watches from its step event, opens when the player comes near, then runs the action
 * its kind supplied. A cover stand changes the player's form.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

constexpr int shut = 0;
constexpr int kicked_open = 1;

Behaviour saloon_door() { return plain(spr_westdoor, depths::door).with(starts_on_frame(shut)); }

Behaviour ambush_door(double range, const Action& spring) {
    return saloon_door().on_step([=](Self& self) {
        // Holding kicked_open makes the first test fail, so the spring runs once and not in every
        // step spent within range.
        if (!self.at_frame(shut) || !self.within(range, Kind::playerpar)) return;
        self.world().play(snd_wood);
        self.hold(kicked_open);
        spring(self);
    });
}

/// A cart to shelter behind, once a gunman has given the father reason to.
Behaviour cover_stand(Sprite sprite, Var enabled, Kind cover_form) {
    return prop(sprite, floor_shadow).with(device(raised_prompt("掩护"), is(enabled, 1), [=](Self& self) {
        // Cleared on use, so the stand works again only after the variable returns to 1.
        self[enabled] = 0;
        self.hold(plain_frame);
        change_player(self.world(), cover_form);
    }));
}

}  // namespace

void define_western_street(Catalog& catalog) {
    catalog.define(Kind::westdoor3, saloon_door()).with(usable(enter_prompt, onward(snd_stairs)));
    // The door starts shut, so it cannot be used until its frame becomes kicked_open.
    catalog.define(Kind::westdoor, saloon_door())
        .with(usable(leave_prompt, on_frame(kicked_open), onward(snd_stairs)));

    catalog.define(Kind::westdoor2, ambush_door(140, [](Self& self) {
                       self.create(Kind::minion, {16, 56});
                       change_player(self.world(), Kind::dadaim13);
                   }));
    catalog.define(Kind::westdoor4, ambush_door(112, [](Self& self) {
                       self.create(Kind::minion6, {16, 40});
                       self.become_without_creation(Kind::westdoor2);
                   }));

    catalog.define(Kind::hotdogs, cover_stand(spr_hotdogs, Var::push, Kind::dadcover));
    catalog.define(Kind::icecreams, cover_stand(spr_icecreams, Var::使用, Kind::dadcover2));
}

}  // namespace mossbay
