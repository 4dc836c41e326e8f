// The killer as the host of the fairground, while the detective or the father is played.

#include <algorithm>

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

void light_lamps(Self& self) { self.world().all(Kind::lamp_line).hold(1); }

/// He steps out of the dark with a bat, behind the detective.
void define_ambush(Catalog& catalog) {
    catalog.define(Kind::clownbat, figure(spr_clownbat, unmirrored_shadow))
        .with(starts_unseen())
        .on_timer(timers::clownbat_strike, [](Self& self) {
            World& world = self.world();
            world.play(snd_bat);
            self.hspeed = 0;
            world.stop(msc_vice);
            world.create(Kind::black);
            world.destroy(Kind::msc_vice_holder);
        });
}

void define_three_games(Catalog& catalog) {
    // In the ride's tunnel. The game starts when he has walked off.
    catalog.define(Kind::clown_npc2, figure(spr_clown))
        .with(starts_facing_left())
        .on_leave_view([](Self& self) {
            World& world = self.world();
            world.view(0).follows = Kind::camera;
            world.play(snd_metalup);
            world.all(Kind::duck_cop).set_timer(timers::duck_cop_start, 80);
            world.all(Kind::buzzsaw).set_vspeed(-2);
            self.destroy();
        });

    // At the shooting gallery, dressed as a cowboy.
    static constexpr Timer speak{0};
    catalog.define(Kind::clown_npc3, figure(spr_clown_cowboy))
        .on_create([](Self& self) { lock_player(self.world()); })
        .on_create(light_lamps)
        .with(after(speak, 50, creates(Kind::cowbydia)))
        .with(faces_player());

    // Beside the stage, presenting the fair's mascot; and on it, once it is dressed.
    catalog.define(Kind::clown_npc4, figure(spr_clown))
        .on_create(light_lamps)
        .on_timer(timers::clown_npc4_speak, creates(Kind::mascotdia))
        .with(faces_player());
    catalog.define(Kind::clown_npc5, figure(spr_clown))
        .on_create(light_lamps)
        .on_create([](Self& self) {
            World& world = self.world();
            world.all(Kind::spotlight1).hold(1);
            world.all(Kind::spotlight2).hold(1);
            world.all(Kind::reporter_cross).show(spr_reporter_cross);
        })
        .with(after(speak, 260, creates(Kind::killerdia6)));

    // Frame 1 is lit. The beam slants to the right, and the second lamp is the first mirrored.
    const auto spotlight = [](bool flipped) {
        return Behaviour().sprite(spr_spotlight).depth(depths::haze).on_create([=](Self& self) {
            self.flipped = flipped;
            // Whoever lights it may have been created first.
            self.frame_speed = 0;
        });
    };
    catalog.define(Kind::spotlight1, spotlight(false));
    catalog.define(Kind::spotlight2, spotlight(true));
}

/// His reflection walks into the maze's mirrors, and fades when the last of them is shot.
void define_reflection(Catalog& catalog) {
    static constexpr Timer stand{0};
    catalog.define(Kind::mirrorsp, marker()).on_touch(Kind::playerpar, [](Self& self, Instance& /*father*/) {
        World& world = self.world();
        lock_player(world);
        play_all(world, {msc_jumpscare, snd_footstep1});
        world.all(Kind::clownmirror).show(spr_clownw).set(Var::step, 1).set_hspeed(-2).set_timer(stand, 7);
        change_player(world, Kind::dadaim12);
        self.destroy();
    });
    catalog.define(Kind::clownmirror)
        .sprite(spr_clown)
        .depth(depths::figure)
        .with(starts_facing_left())
        .with(starts_unseen())
        .on_step([](Self& self) {
            self.alpha = std::clamp(self.alpha + (self[Var::step] == 1 ? 0.1 : -0.1), 0.0, 1.0);
        })
        .on_timer(stand, [](Self& self) {
            self.hspeed = 0;
            self.show(spr_clown);
        });
}

/// The player's killer walks back to the castle's gate by himself, with the two men on his trail.
void define_walk_to_gate(Catalog& catalog) {
    catalog.define(Kind::clownwalk, player_form(spr_clownw))
        .with(starts_facing_left())
        .on_create([](Self& self) { self.hspeed = -2; })
        .with(footsteps(spr_clownw, snd_footstep1))
        .on_touch(Kind::castle_trigger,
                  [](Self& self, Instance& /*line*/) {
                      self.create(Kind::copsus, {-400, 4});
                      self.create(Kind::dadsus, {-440, 4});
                      self.world().destroy({Kind::hidepar, Kind::cop_patrol, Kind::dad_patrol});
                      self.destroy();
                  })
        .on_destroy([](Self& self) { self.world().view(0).follows = Kind::copsus; });
    catalog.define(Kind::castle_trigger, marker());
}

}  // namespace

void define_fairground_host(Catalog& catalog) {
    define_ambush(catalog);
    define_three_games(catalog);
    define_reflection(catalog);
    define_walk_to_gate(catalog);
}

}  // namespace mossbay
