// The killer in the town's cutscenes.

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

/// He watches the news, and puts on the mask.
void define_at_home(Catalog& catalog) {
    static constexpr Timer watch_news{0};
    catalog.define(Kind::clownsit, figure(spr_clownsit, unmirrored_shadow))
        .with(fade_in_at_room_start())
        .with(after(watch_news, 150, creates(Kind::tvdia)))
        .on_timer(timers::clownsit_put_on_mask, [](Self& self) { self.show_from_start(spr_clownmask); })
        .with(at_frame(spr_clownmask, 76,
                       [](Self& self) {
                           self.world().create(Kind::killview);
                           self.world().play(msc_jump);
                       }))
        .with(at_end_of(spr_clownmask, [](Self& self) {
            self.hold(107);
            self.world().create(Kind::fade_out_medium);
        }));
}

/// In the SWAT suit, he bursts out of a door behind Amanda.
void define_pursuit(Catalog& catalog) {
    static constexpr Timer pursue{0};
    catalog.define(Kind::clown_npc, figure(spr_clown_suit, unmirrored_shadow))
        .with(after(pursue, 30,
                    [](Self& self) {
                        self.hspeed = 4;
                        self.show(spr_clown_suitw);
                    }))
        .with(footsteps(spr_clown_suitw, snd_footstep1))
        .on_touch(Kind::playerpar, [](Self& self, Instance& amanda) {
            play_all(self.world(), {snd_scream, snd_bodyhit});
            self.world().create(Kind::reddead);
            self.destroy();
            amanda.destroy();
        });
}

void cut(World& world, std::size_t from, std::size_t to) {
    world.view(from).visible = false;
    world.view(to).visible = true;
}

/// He is one of her guards in the truck: two close-ups tell it.
void define_in_the_truck(Catalog& catalog) {
    static constexpr Timer second_close_up{1};
    static constexpr Timer leave{2};
    catalog.define(Kind::clown_suit_sit, figure(spr_clown_suit_sit, unmirrored_shadow))
        .on_timer(timers::clown_suit_sit_reveal,
                  [](Self& self) {
                      self.world().play(msc_jump);
                      set_music_stage(self.world(), 2);
                      cut(self.world(), 0, 1);
                      self.set_timer(second_close_up, 70);
                  })
        .on_timer(second_close_up,
                  [](Self& self) {
                      cut(self.world(), 1, 2);
                      self.set_timer(leave, 70);
                  })
        .on_timer(leave, to_next_room);
}

}  // namespace

void define_killer_figures(Catalog& catalog) {
    define_at_home(catalog);
    define_pursuit(catalog);
    define_in_the_truck(catalog);
    // The place on the platform at which he starts to wait for the train.
    catalog.define(Kind::train_sp, marker()).on_touch(Kind::playerpar, [](Self& self, Instance& /*killer*/) {
        self.world().all(Kind::train).set_timer(timers::train_arrive, 200);
        self.destroy();
    });
}

}  // namespace mossbay
