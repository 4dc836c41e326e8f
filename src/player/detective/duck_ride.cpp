// Tied into a duck boat, the detective drifts towards the saw. The third wire panel frees him.

#include <array>

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

// Plays the boat ride as a chain of timers on duck_cop: the start sets the drift and saves, then
// wire panels come one at a time, and the freeing timer turns the boat empty and brings back a
// walking detective. Meanwhile a touch of the saw begins a second chain that cuts him and ends in
// static_die. The picture on show tells how far the cutting has gone, and Var::hp counts the
// panels left.
void show_next_panel(Self& self) {
    static constexpr std::array by_panels_left{Kind::wire3, Kind::wire2, Kind::wire1};
    int& left = self[Var::hp];
    if (left <= 0 || left > std::ssize(by_panels_left)) return;
    // From 3 the count falls to 2 and picks wire1, then 1 gives wire2 and 0 gives wire3; a further
    // call returns above.
    --left;
    self.world().create(Kind::plate, {96, 32});
    self.world().create(by_panels_left.at(static_cast<std::size_t>(left)), {128, 37});
}

void climb_out(Self& self) {
    // The last wire does not bring back a man who has been sawn in two.
    if (self.shows(spr_duckcop3)) return;
    World& world = self.world();
    world.stop(snd_sawing);
    self.friction = 0.4;
    world.play(snd_lock);
    // The cutting timers are handled by duck_cop, so a cut still pending when the last wire opens
    // has nothing to run on duck_empty.
    self.become_without_creation(Kind::duck_empty);
    self.create(Kind::cop, {0, 16});
    world.view(0).follows = Kind::playerpar;
    world.stop(snd_sawsoft);
    world.all(Kind::buzzsaw).show_from_start(spr_buzzsaw);
}

Behaviour dies_at_the_saw() {
    static constexpr Timer cut_through{3};
    static constexpr Timer bleed{4};
    static constexpr Timer reload{5};
    return Behaviour()
        .on_touch(Kind::buzzsaw,
                  [](Self& self, Instance& /*saw*/) {
                      // Contact goes on while the saw bites, and a second pass would set the 60
                      // back; the picture changed below bars it.
                      if (!self.shows(spr_duckcop)) return;
                      self.show_from_start(spr_duckcop2);
                      play_all(self.world(), {snd_sawing, snd_alert});
                      self.hspeed = 0.5;
                      self.set_timer(cut_through, 60);
                  })
        .on_timer(cut_through,
                  [](Self& self) {
                      play_all(self.world(), {snd_behead, snd_splatter2});
                      self.create(4, Kind::drop);
                      self.create(3, Kind::guts);
                      self.show_from_start(spr_duckcop3);
                      self.set_timer(bleed, 2);
                      self.set_timer(reload, 80);
                  })
        .on_timer(bleed,
                  [](Self& self) {
                      self.create(Kind::drop);
                      if (self.world().one_in(2)) self.create(Kind::guts);
                      // Re-arms itself and is not cancelled here, so he bleeds on through the 80
                      // counts before static_die.
                      self.set_timer(bleed, 2);
                  })
        .on_timer(reload, [](Self& self) {
            self.world().create(Kind::static_die);
            self.world().stop(snd_sawing);
        });
}

}  // namespace

void define_duck_ride(Catalog& catalog) {
    static constexpr Timer killer_speaks{0};
    catalog.define(Kind::duck_cop, player_form(spr_duckcop))
        .on_create(creates(Kind::fade_in_long))
        .with(starts_with(Var::hp, 3))
        .with(checkpoint_at_room_start())
        .with(after(killer_speaks, 150, creates(Kind::tunneldia)))
        .on_timer(timers::duck_cop_start,
                  [](Self& self) {
                      self.hspeed = 0.2;
                      self.world().play(snd_traindoor);
                      self.set_timer(timers::duck_cop_next_panel, 80);
                      save_checkpoint(self.world());
                  })
        .on_timer(timers::duck_cop_next_panel, show_next_panel)
        .on_timer(timers::duck_cop_free, climb_out)
        .with(dies_at_the_saw());
    catalog.define(Kind::duck_empty, figure(spr_duck_empty));
}

}  // namespace mossbay
