/*
 * Sets up three stages of the castle's halls: the suit of armour, a bridge worked by a plate, and
 * a door that needs both men. The plate and the power box write a wish into bridge2, which turns
 * towards it step by step and opens or blocks the crossing through red2. At the end, doorcount
 * compares the men's positions and passes the result to castledoor3, whose use leads to the next
 * room.
 */
#include <algorithm>
#include <array>

#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

/// The suit of armour that the father takes for an enemy when he breaks in.
void define_armoury(Catalog& catalog) {
    // Being hit swaps the picture for good, and that picture doubles as the record of the hit
    // which the timer below reads.
    catalog.define(Kind::armorblack, figure(spr_armorblack))
        .on_touch(Kind::bullet,
                  [](Self& self, Instance& pellet) {
                      self.create(2, Kind::rico);
                      self.show(spr_armorshot);
                      pellet.destroy();
                      self.world().play(snd_rico);
                  })
        .on_timer(timers::armorblack_end_charge, [](Self& self) {
            // A suit that was shot keeps its shot picture and skips everything that follows, the
            // change of dadcharge into dad included.
            if (self.shows(spr_armorshot)) return;
            World& world = self.world();
            self.show(spr_armorsuit);
            world.destroy({Kind::killview, Kind::camera});
            world.play(snd_swap);
            // Halted before the change, so that the charge's speed is not carried over into dad.
            world.all(Kind::dadcharge).set_hspeed(0).become(Kind::dad);
        });

    catalog.define(Kind::castledoor2, plain(spr_castledoor, depths::door))
        .with(usable(enter_prompt, both(clear_of(Kind::castlebars), gone(Kind::board3)), onward(snd_stairs)));
}

// Records the wish alone; bridge2 moves itself in its step handler, so this can be called at any
// moment, even halfway through a turn.
void power_bridge(World& world, bool on) {
    world.all(Kind::bridge2).set(Var::action, on ? 1 : 0);
    world.play(snd_power);
}

// No box counts as not whole. Once the box is spent this turns false, so the plate has no more say
// and the bridge keeps the last wish it was given.
bool power_box_whole(const Self& self) {
    const Instance* box = self.world().first(Kind::electrical3);
    return box != nullptr && !box->at_frame(spent_frame);
}

// Holds the bridge down while someone is on it, even after the plate has been left. It needs the
// bridge to be fully down, so one still turning is not held.
bool bridge_is_trodden(const Self& bridge) {
    const Instance* span = bridge.world().first(Kind::red2);
    if (span == nullptr || !same(bridge.angle, 90)) return false;
    return std::ranges::any_of(std::array{Kind::playerpar, Kind::copafk, Kind::dadafk},
                               [&](Kind man) { return span->touches(man); });
}

/// The bridge is down while one man stands on the plate, and for good once the father breaks its power box.
void define_powered_bridge(Catalog& catalog) {
    // Stands for the gap itself: solid while the bridge is up or moving, and the area in which
    // bridge_is_trodden looks for a man.
    catalog.define(Kind::red2, marker()).solid();
    catalog.define(Kind::bridge2, prop(spr_bridge, {.offset = {-2, 2}, .turns = true}))
        .on_room_end(stops(snd_drawbridge))
        .on_step([](Self& self) {
            World& world = self.world();
            // It cannot lift a man, who would be left standing on nothing.
            const double goal = self[Var::action] == 1 || bridge_is_trodden(self) ? 90 : 0;
            if (same(self.angle, goal)) {
                world.stop(snd_drawbridge);
            } else {
                // At most one degree in either direction, with a shorter last step: from 89.6
                // towards 90 it adds 0.4, and from 30 towards 0 it takes away 1. It thus lands on
                // the goal without swinging past it.
                self.angle += std::clamp(goal - self.angle, -1.0, 1.0);
                world.keep_playing(snd_drawbridge);
            }
            // Worked out after the turn, so the crossing opens on the very step in which the
            // bridge reaches 90 and closes as soon as it starts to lift.
            world.all(Kind::red2).set_solid(!same(self.angle, 90));
        });

    catalog.define(Kind::switch3, power_plate(power_box_whole, power_bridge))
        .with(checkpoint_at_room_start());

    catalog.define(Kind::electrical3, prop(spr_power_box, wall_shadow))
        .with(starts_on_frame(plain_frame))
        .on_step([](Self& self) {
            if (self[Var::使用] == 1) highlight(self, self.within(60, Kind::dad));
        })
        .with(usable_by(Kind::dad, raised_prompt("打破"), is(Var::使用, 1), [](Self& self) {
            self.create(5, Kind::spark, {32, 16});
            // Spending the box first makes power_box_whole false; the wish for a lowered bridge
            // set below then stays, which is what makes it permanent.
            spend(self);
            self.world().play(snd_lock);
            power_bridge(self.world(), true);
        }));
}

/// Neither man goes on without the other.
void define_inner_door(Catalog& catalog) {
    catalog.define(Kind::doorcount, marker()).on_step([](Self& self) {
        World& world = self.world();
        for (const Kind twin : {Kind::copafk, Kind::dadafk}) {
            // Requiring exactly one instance also guarantees that first() finds something to read
            // x from.
            if (world.exactly_one(twin) && above(world.first(twin)->x, self.x)) {
                // With the marker at 500, a waiting man at 520 and the player at 540 give 1; if
                // the player goes back to 480 it becomes 0 again.
                world.all(Kind::castledoor3).set(Var::door, player_is_right(self) ? 1 : 0);
            }
        }
    });

    catalog
        .define(Kind::castledoor3, plain(spr_castledoor, depths::door))
        // Ajar while the killer is in its doorway, coming out of it or going back in.
        .on_step([](Self& self) {
            // The doorway covers the 80 pixels to the right of the door's x, both ends excluded:
            // for a door at 300, a killer at 340 sets it ajar and one at 380 does not. With no
            // killer about, the door is shown shut.
            const bool in_doorway = std::ranges::any_of(
                self.world().instances(Kind::clownchoke),
                [&](const Instance* killer) { return killer->x > self.x && killer->x < self.x + 80; });
            self.show(in_doorway ? spr_keep_door_ajar : spr_keep_door);
        })
        .with(usable(enter_prompt, both(is(Var::door, 1), gone(Kind::board3)), [](Self& self) {
            World& world = self.world();
            // Cleared before the room changes, so that no weapon or ammunition display goes along
            // into the next one.
            world.destroy({Kind::shotgun_ui, Kind::shells_ui, Kind::bow_ui, Kind::bolts_ui});
            world.play(snd_stairs);
            world.go_to_next_room();
        }));
}

}  // namespace

void define_castle_halls(Catalog& catalog) {
    define_armoury(catalog);
    define_powered_bridge(catalog);
    define_inner_door(catalog);
}

}  // namespace mossbay
