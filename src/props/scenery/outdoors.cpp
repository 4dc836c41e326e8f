/*
 * Registers plants, leaking roofs, passing landscape and other scenery that moves by itself. Small
 * behaviours for swaying, shedding leaves and streaming past are combined per kind, and each
 * instance keeps its own speed and timers. Leaves are instances in their own right that fall and
 * vanish outside the room, while streaming pieces wrap around and are used again. Corn and the
 * paper boat also watch the player on every step.
 */
#include <algorithm>

#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

// Shared by the standing bush and the one that streams past, so both cast the same shadow.
constexpr Shadow bush_shadow{.optional = true};

/// Each instance at a pace of its own, so that neighbours do not move in step.
Behaviour sways(double fastest = 0.5) {
    // The draw is raised to at least half of the fastest pace. With 0.5, a draw of 0.1 becomes
    // 0.25 and one of 0.4 stays, so nothing stands almost still. The pace is captured by value
    // because the handler runs long after this function has returned.
    return Behaviour().on_create(
        [=](Self& self) { self.frame_speed = std::max(self.world().random(fastest), fastest / 2); });
}

// The result is an offset from the instance, not a place in the room: x falls within the width of
// the current picture and y is given by the caller.
Point somewhere_along(Self& self, double y) { return {self.world().random(self.picture().width()), y}; }

Behaviour sheds_leaves(double y) {
    // Slot 0 belongs to the shedding. Anything combined with it needs another slot, as the roof's
    // leak does with slot 1.
    static constexpr Timer shed{0};
    return after(shed, 2, [=](Self& self) {
        self.create(Kind::leave, somewhere_along(self, y));
        // The timer runs out once, so the handler has to set it again; without this line each
        // plant would shed a single leaf.
        self.set_timer(shed, self.world().last_flip({70, 25, 40}));
    });
}

// Drawn from back to front: shadow, rear leaves, trunk, crown. All three sprites use the
// instance's one frame, so a single sway moves the whole tree in step.
Behaviour birch(Sprite trunk, Sprite back_leaves, Sprite crown) {
    return plain(trunk, depths::scenery)
        .with(sways())
        .with(sheds_leaves(-80))
        .look([=](const Self& self, Painter& painter) {
            draw_shadow(self, painter, {.offset = {-16, 2}, .optional = true});
            painter.sprite(back_leaves, self.position() + Point{0, -68}, self.frame);
            painter.draw(self);
            painter.sprite(crown, self.position() + Point{0, -80}, self.frame);
        });
}

/// Bends while someone walks through it; frames 4 onward of `spr_corn2` are the bent stalk's sway.
void define_corn(Catalog& catalog) {
    catalog.define(Kind::corn, prop(spr_corn, standing_shadow))
        .depth(depths::in_front)
        .on_step([](Self& self) {
            World& world = self.world();
            // The mob4_corn kind bends the stalk just as the player does, so its way through the
            // field shows.
            const bool brushed = touches_player(self) || self.touches(Kind::mob4_corn);
            // True only on the step when the contact begins, since spr_corn2 is shown afterwards.
            // The rustle therefore sounds once per contact and the bending is not restarted.
            if (brushed && self.shows(spr_corn)) {
                if (self.within(200, Kind::playerpar)) world.play(snd_russle);
                self.show(spr_corn2);
                return;
            }
            if (!brushed) self.show(spr_corn);
            // Drawn afresh on each step, which makes the sway uneven, unlike the fixed pace that
            // sways gives.
            self.frame_speed = world.random(0.5);
        })
        .with(at_end_of(spr_corn2, [](Self& self) { self.frame = 4; }));
}

void define_plants(Catalog& catalog) {
    catalog.define(Kind::hedge, scenery(spr_hedge, standing_shadow)).with(sways());
    catalog.define(Kind::bush, scenery(spr_bush, bush_shadow)).with(sways());
    catalog.define(Kind::tree1, plain(spr_tree1, depths::scenery)).with(sways());
    catalog.define(Kind::birch, birch(spr_birch, spr_birch_back, spr_birch_crown));
    catalog.define(Kind::birch2, birch(spr_birch2, spr_birch2_back, spr_birch2_crown));
    define_corn(catalog);

    // Pieces 48 pixels tall, stacked; the lowest grows the hanging end.
    catalog.define(Kind::ivy, plain(spr_ivy, depths::scenery)).with(sways(0.3)).on_create([](Self& self) {
        // Looks two pixels further down for another piece. One that has a neighbour below finds it
        // and does nothing; the lowest finds none and puts the end 48 pixels down, exactly its own
        // height.
        if (!self.touches(Kind::ivy, {0, 2})) self.create(Kind::ivy2, {0, 48});
    });
    catalog.define(Kind::ivy2, plain(spr_ivy_end, depths::scenery)).with(sways(0.3));

    catalog.define(Kind::leave, plain(spr_leaf, depths::weather))
        .with(starts_on_random_frame(4))
        .on_create([](Self& self) {
            self.hspeed = -self.world().random(3);
            // The lower limit of 1 keeps a leaf falling: a draw of 0.2 would leave it hanging in
            // the air for a long time, and it is removed only once it leaves the room.
            self.vspeed = std::max(self.world().random(3), 1.0);
        })
        .on_leave_room(vanish);
}

void define_roof_holes(Catalog& catalog) {
    // Slot 1, because a roof hole also sheds leaves on slot 0 and one timer would overwrite the
    // other.
    static constexpr Timer leak{1};
    const Behaviour roof_hole =
        scenery(spr_holeroof, {.offset = {0, -8}}).with(sheds_leaves(0)).with(every(leak, 1, [](Self& self) {
            // Two drops on every step, at separate random places and 32 pixels above the hole's
            // origin.
            for (int drop = 0; drop < 2; ++drop) self.create(Kind::rain, somewhere_along(self, -32));
        }));
    // The sound of rain is added to this kind's entry alone; roof_hole is const, so holeroof2
    // stays silent.
    catalog.define(Kind::holeroof, roof_hole).with(loops_in_room(amb_rain));
    catalog.define(Kind::holeroof2, roof_hole);
}

// Takes a positive pace and turns it into movement to the left. Wrapping around lets a few pieces
// pass without end.
Behaviour streams_past(double speed) {
    return starts_moving(-speed).on_leave_room([](Self& self) { self.wrap_around(); });
}

/// What goes by a vehicle that itself stands still in its room.
void define_passing_scenery(Catalog& catalog) {
    catalog.define(Kind::trees_moving, plain(spr_treeline, depths::scenery + 10)).with(streams_past(12));
    catalog.define(Kind::bush_move, scenery(spr_bush, bush_shadow)).with(sways()).with(streams_past(10));
    catalog.define(Kind::tree1_move, plain(spr_tree1, depths::scenery + 2))
        .with(sways())
        .with(streams_past(9));
    // Two deeper than tree1_move and one slower, so the row behind seems further away.
    catalog.define(Kind::tree2_move, plain(spr_tree2, depths::scenery + 4))
        .with(sways())
        .with(streams_past(8));
    catalog.define(Kind::lantern_move, twin_lantern()).with(streams_past(10));

    // The subway's tunnel. Until the train brakes, its lamps are streaks.
    catalog.define(Kind::wall_lamp_far, scenery(spr_wall_lamp_train, prop_shadow))
        .with(shines(spr_glow))
        .with(streams_past(20));
    // Passes at 6, the same pace as the tracks, so lamps and rails move as one.
    catalog.define(Kind::wall_lamp_far2, scenery(spr_wall_lamp_train2, prop_shadow))
        .with(shines(spr_glow))
        .with(streams_past(6));
    catalog.define(Kind::tracks, scenery(spr_tracks, floor_shadow)).with(streams_past(6));
}

}  // namespace

/// Scenery that moves by itself.
void define_outdoors(Catalog& catalog) {
    define_plants(catalog);
    define_roof_holes(catalog);
    define_passing_scenery(catalog);
    catalog.define(Kind::banner, scenery(spr_banner, prop_shadow)).with(sways());
    // A stall's prizes, and the slowly turning barrel of a ride's tunnel.
    catalog.define(Kind::prize, plain(spr_prize, depths::scenery)).with(animates_at(0.5));
    catalog.define(Kind::tunnel, scenery(spr_tunnel, prop_shadow)).with(animates_at(0.1));

    // A paper boat in the gutter, which floats off when the killer comes near.
    catalog.define(Kind::georgie, prop(spr_paper_boat))
        .on_step([](Self& self) {
            // The flag is set here and not cleared, so the boat keeps floating even if the player
            // steps back beyond 100 pixels.
            if (self.within(100, Kind::playerpar)) self[Var::飘浮] = 1;
            // Gains 0.02 per step up to a limit of 5, so from rest it needs 250 steps to reach
            // full speed.
            if (self[Var::飘浮] == 1) self.hspeed = std::min(self.hspeed + 0.02, 5.0);
        })
        .on_leave_room(vanish);
}

}  // namespace mossbay
