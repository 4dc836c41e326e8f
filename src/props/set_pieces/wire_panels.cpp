#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

constexpr int wires = 3;

Action move_cursor(int by) {
    return [=](Self& self) {
        const int wire = self[Var::select] + by;
        if (!self.at_frame(0) || wire < 1 || wire > wires) return;
        self[Var::select] = wire;
        self.world().play(snd_dialogue);
    };
}

void close_panel(Self& self, Sound verdict) {
    self.world().play(verdict);
    self.world().destroy(Kind::plate);
    self.destroy();
}

struct Panel {
    int right_wire;
    double penalty;  ///< Added to the boat's speed by a wrong cut.
    Timer reward;    ///< The boat's timer that the right cut sets.
    int reward_delay;
};

/// Three wires, one above the other. Frame 0 shows them whole, frames 1 to 3 that wire cut.
Behaviour wire_panel(const Panel& panel) {
    static constexpr Timer wrong{0};
    static constexpr Timer right{1};
    return prop(spr_wire_panel, {.offset = {0, 2}})
        .depth(depths::hud)
        .with(starts_on_frame(0))
        .with(starts_with(Var::select, 1))
        .on_draw([](const Self& self, Painter& painter) {
            if (self[Var::select] == 0) return;
            painter.sprite(spr_wire_cursor, {48, 32.0 * self[Var::select]}, painter.clock());
        })
        .on_press(Key::down, move_cursor(1))
        .on_press(Key::up, move_cursor(-1))
        .on_press(Key::e,
                  [=](Self& self) {
                      const int wire = self[Var::select];
                      if (wire == 0) return;
                      self.hold(wire);
                      self.world().play(snd_cut);
                      self[Var::select] = 0;
                      self.set_timer(wire == panel.right_wire ? right : wrong, 30);
                  })
        .on_timer(right,
                  [=](Self& self) {
                      self.world().all(Kind::duck_cop).set_timer(panel.reward, panel.reward_delay);
                      close_panel(self, snd_item_ui);
                  })
        .on_timer(wrong, [=](Self& self) {
            for (Instance& boat : self.world().all(Kind::duck_cop)) {
                boat.hspeed += panel.penalty;
                boat.set_timer(timers::duck_cop_next_panel, 50);
            }
            close_panel(self, snd_wrong);
        });
}

}  // namespace

/// The detective drifts towards a saw in a duck boat, and has three wires to cut.
void define_wire_panels(Catalog& catalog) {
    catalog.define(Kind::plate, plain(spr_wire_plate, depths::hud + 1));
    catalog.define(Kind::wire1, wire_panel({2, 0.2, timers::duck_cop_next_panel, 50}));
    catalog.define(Kind::wire2, wire_panel({3, 0.5, timers::duck_cop_next_panel, 50}));
    catalog.define(Kind::wire3, wire_panel({3, 1, timers::duck_cop_free, 30}));

    // It rises out of the water as far as a block, which it takes away so as not to bar the way on.
    static constexpr Timer spin_up{1};
    catalog.define(Kind::buzzsaw, prop(spr_buzzsaw, standing_shadow))
        .on_touch(Kind::solid_block,
                  [](Self& self, Instance& block) {
                      if (!below(self.vspeed, 0)) return;
                      self.vspeed = 0;
                      block.destroy();
                      self.set_timer(spin_up, 30);
                  })
        .on_timer(spin_up, [](Self& self) { self.show(spr_buzzsaw_on); })
        .with(loops_only_while(snd_sawsoft, showing(spr_buzzsaw_on)));
}

}  // namespace mossbay
