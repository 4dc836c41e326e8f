// The killer's scene forms that take no key: timed pictures between two other forms.

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

/// In the SWAT suit, he pulls out the smoke grenade and lets it fall behind him.
void define_grenade_drop(Catalog& catalog) {
    static constexpr Timer let_fall{0};
    static constexpr Timer stand{1};
    catalog.define(Kind::clown_drop, player_form(spr_clown_drop))
        .with(plays_from_start())
        .with(at_end_of(spr_clown_drop,
                        [](Self& self) {
                            self.hold(30);
                            self.set_timer(let_fall, 30);
                        }))
        .on_timer(let_fall,
                  [](Self& self) {
                      self.show(spr_clown_dropped);
                      self.create(Kind::drenade_drop, {-24, -2});
                      self.world().destroy(Kind::grenade_ui);
                      self.set_timer(stand, 50);
                  })
        .on_timer(stand, shows(spr_clown_suit));
}

void define_punch(Catalog& catalog) {
    static constexpr Timer stand{1};
    static constexpr Timer leave{2};
    catalog.define(Kind::clown_hit, player_form(spr_clown_punch, unmirrored_shadow))
        .with(plays_from_start())
        .on_create([](Self& self) {
            self.create(2, Kind::drop, {24, 0});
            self.world().all(Kind::conductor).show_from_start(spr_conductor_hit);
            play_all(self.world(), {snd_punch, snd_pain2});
        })
        .with(after(stand, 60, shows(spr_clown)))
        .with(after(leave, 120, to_next_room));
}

/// The boy pushes his mother down the stairs, and stands looking after her.
void define_push(Catalog& catalog) {
    static constexpr Timer stand{1};
    static constexpr Timer walk_on{2};
    catalog.define(Kind::clown_kidpush, player_form(spr_clown_kidpush))
        .with(plays_from_start())
        .with(after(stand, 60,
                    [](Self& self) {
                        self.show(spr_clown_kid);
                        self.set_timer(walk_on, 90);
                    }))
        .on_timer(walk_on, [](Self& self) {
            self.world().destroy(Kind::killview);
            self.become_without_creation(Kind::clownkid);
        });
}

}  // namespace

void define_killer_gestures(Catalog& catalog) {
    // Petting the priest's dog.
    catalog.define(Kind::clown_pet, player_form(spr_clown_pet))
        .on_timer(timers::clown_pet_cut, creates(Kind::static_));
    // One stab at the father's back, in the dark.
    catalog.define(Kind::clowncut, player_form(spr_clowncut)).on_animation_end([](Self& self) {
        self.become_without_creation(Kind::clown);
    });
    define_grenade_drop(catalog);
    define_punch(catalog);
    define_push(catalog);
}

}  // namespace mossbay
