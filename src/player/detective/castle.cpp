// The detective's scripted moments in the castle.

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

Behaviour slides(double speed) {
    return Behaviour().on_create([=](Self& self) {
        slide(self, speed, 0.8);
        // Each backs away from the other.
        self.flipped = speed > 0;
    });
}

void lower_weapons(Self& self) {
    World& world = self.world();
    world.play(snd_swap);
    self.show(spr_cop);
    world.all(Kind::dadapp).show(spr_dad);
    world.create(Kind::copdaddia);
}

/// He and the father run into each other at a door, and spring apart with their weapons raised.
void define_meeting(Catalog& catalog) {
    static constexpr Timer recognise{0};
    catalog.define(Kind::copaim3, player_form(spr_copaim))
        .with(slides(-7))
        .with(after(recognise, 50, lower_weapons));
    catalog.define(Kind::dadapp, figure(spr_dadapp))
        .with(slides(7))
        .on_create([](Self& self) {
            play_all(self.world(), {snd_grunt, snd_rack});
        })
        .with(at_end_of(spr_dadapp, shows(spr_dadaim)));
}

/// He shorts an electric door's lock while the father keeps the killer busy.
void define_hack(Catalog& catalog) {
    catalog.define(Kind::cophack, figure(spr_cophack, unmirrored_shadow))
        .with(checkpoint_at_room_start())
        .with(at_frame(spr_cophack, 10,
                       [](Self& self) {
                           self.create(4, Kind::spark, {24, 12});
                       }))
        .on_timer(timers::cophack_finish, [](Self& self) {
            World& world = self.world();
            self.show(spr_cop);
            world.play(snd_buzzer);
            world.all(Kind::doorlight).hold(1);
            world.all(Kind::elecdoor2).hold(1);
        });
    // Red on frame 0, green on frame 1.
    catalog.define(Kind::doorlight).sprite(spr_doorlight).depth(depths::door).with(starts_on_frame(0));
}

}  // namespace

void define_castle_scenes(Catalog& catalog) {
    define_meeting(catalog);
    define_hack(catalog);
    // Knocked off the dragon ride's track by a car.
    catalog.define(Kind::copfall, player_form(spr_copfall, {.mirrors = false, .turns = true}))
        .on_step([](Self& self) { self.angle += 2; })
        .on_leave_room(creates(Kind::fade_out_medium))
        .on_leave_room(vanish);
}

}  // namespace mossbay
