// What lies between two scenes: static, fades, black screens, and the checkpoint.

#include "common/common.hpp"
#include "flow/flow.hpp"
#include "flow/progress.hpp"

namespace mossbay {
namespace {

// Shared by several kinds below; each instance runs its own timer, so they do not disturb one
// another.
constexpr Timer finish{0};

/// A third of a second of no signal, and then whatever the cut leads to.
Behaviour static_cut(const Action& then) {
    // Covers the screen for ten steps and then runs the given action. The cut does not remove
    // itself, so an action that stays in the room has to destroy it.
    return Behaviour()
        .sprite(spr_static)
        .depth(depths::no_signal)
        .look(fills_screen)
        .on_create([](Self& self) { self.world().play(snd_static); })
        .with(after(finish, 10, [=](Self& self) {
            // The sounds are silenced before the action, which may leave the room.
            self.world().stop(snd_static);
            self.world().stop(msc_vice);
            then(self);
        }));
}

/// The shotgun and the music do not outlast their act.
void close_act(World& world) {
    // Destroying the two music kinds also silences their tracks, through the handler that
    // music.cpp gives them.
    world.destroy({Kind::shotgun_ui, Kind::shells_ui, Kind::stage_music, Kind::stage_music_dad});
}

void define_static_cuts(Catalog& catalog) {
    catalog.define(Kind::static_, static_cut([](Self& self) {
                       close_act(self.world());
                       self.world().destroy(Kind::msc_games_holder);
                       self.world().go_to_next_room();
                   }));
    // Returns to the same room, with the music back at its calmest stage. No change of room clears
    // the static away, hence the destroy at the end.
    catalog.define(Kind::static_pause, static_cut([](Self& self) {
                       set_music_stage(self.world(), 1);
                       self.world().destroy({Kind::killview, Kind::stage_music_dad});
                       self.destroy();
                   }));
    catalog.define(Kind::static_die, static_cut([](Self& self) {
                       World& world = self.world();
                       world.stop(snd_factory);
                       // Without a checkpoint that can be reloaded, the menu is the way out.
                       if (!world.reload(checkpoint)) return_to_menu(world);
                   }));
    catalog.define(Kind::static_chapter18, static_cut([](Self& self) {
                       close_act(self.world());
                       self.world().go_to(rm_chapter19out);
                   }));
    catalog.define(Kind::static_credits, static_cut([](Self& self) {
                       close_act(self.world());
                       self.world().go_to(rm_menu);
                   }));
}

Behaviour black_screen() { return Behaviour().sprite(spr_black).depth(depths::fade).look(fills_screen); }

Behaviour fade_from_black(double rate) { return black_screen().with(fades_away(rate)); }

// Darkens by the rate at each step and acts once alpha has passed 1: a rate of 0.01 takes a little
// over 100 steps, 0.005 a little over 200. The action would run again at every later step, so it
// must leave the room or destroy the fade.
Behaviour fade_to_black(double rate, const Action& then) {
    return black_screen().with(starts_unseen()).on_step([=](Self& self) {
        self.alpha += rate;
        if (above(self.alpha, 1)) then(self);
    });
}

void next_room(Self& self) { self.world().go_to_next_room(); }

void define_fades(Catalog& catalog) {
    catalog.define(Kind::fade_in, fade_from_black(0.1));
    catalog.define(Kind::fade_in_long, fade_from_black(0.01));
    catalog.define(Kind::fade_out_medium, fade_to_black(0.01, next_room));
    catalog.define(Kind::fade_out_long, fade_to_black(0.005, [](Self& self) {
                       self.world().create(Kind::static_);
                       // Otherwise the fade would create another static at the next step.
                       self.destroy();
                   }));

    catalog.define(Kind::black, black_screen()).with(after(finish, 100, next_room));
    catalog.define(Kind::blackout, black_screen()).with(after(finish, 60, [](Self& self) {
        // Removed before the room changes, so the cutter's display is not carried along.
        self.world().destroy(Kind::cutter_ui);
        next_room(self);
    }));
}

}  // namespace

void define_transitions(Catalog& catalog) {
    define_static_cuts(catalog);
    define_fades(catalog);

    // Saves once and goes. The act cards create one as they end.
    catalog.define(Kind::act_save).with(after(finish, 5, [](Self& self) {
        save_checkpoint(self.world());
        self.destroy();
    }));
}

}  // namespace mossbay
