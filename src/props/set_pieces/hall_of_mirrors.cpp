/*
 * Turns mirrors into broken ones that let a follower out, and changes the player's form as they
 * go. The first two kinds watch the player's distance each step; the third has no watch of its own
 * and waits for the second to start its timer. A burst ends as `brokenmirror`, whose creation
 * throws the glass.
 */
#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

void throw_shards(Self& self) {
    // Three at each height, nine in all.
    for (const double height : {40, 80, 120}) self.create(3, Kind::shards, {24, height});
}

void burst(Self& mirror, Kind minion) {
    mirror.create(minion, {24, 120});
    mirror.world().play(snd_glass);
    // Becoming the other kind also takes away the handler that called this, so a mirror bursts
    // once.
    mirror.become(Kind::brokenmirror);
}

}  // namespace

/// The hall of mirrors, with the killer's followers behind the glass.
void define_hall_of_mirrors(Catalog& catalog) {
    const Behaviour mirror = plain(spr_maze_mirror, depths::door);
    static constexpr Timer follow_suit{0};

    catalog.define(Kind::mirror_minion, mirror).with(checkpoint_at_room_start()).on_step([](Self& self) {
        if (!self.within(120, Kind::playerpar)) return;
        burst(self, Kind::minion);
        change_player(self.world(), Kind::dadaim13);
    });
    catalog.define(Kind::mirror_minion2, mirror).on_step([](Self& self) {
        if (!self.within(80, Kind::playerpar)) return;
        burst(self, Kind::minion2);
        change_player(self.world(), Kind::dadaim14);
        // The third goes 10 steps after the second, however far off the player is.
        self.world().all(Kind::mirror_minion3).set_timer(follow_suit, 10);
    });
    catalog.define(Kind::mirror_minion3, mirror).on_timer(follow_suit, [](Self& self) {
        burst(self, Kind::minion3);
    });
    catalog.define(Kind::brokenmirror, plain(spr_brokenmirror, depths::door)).on_create(throw_shards);

    // The last mirror has a passage behind it, and the killer's reflection walks away.
    catalog.define(Kind::clownmirror_loc, marker());
    catalog.define(Kind::mirrorexit, plain(spr_mirrorexit, depths::door))
        .on_create([](Self& self) {
            self.world().all(Kind::clownmirror).set(Var::step, 0).show(spr_clownw);
            self.world().all(Kind::clownmirror_loc).set_hspeed(-2);
            throw_shards(self);
        })
        .with(usable(enter_prompt, onward(snd_stairs)));
}

}  // namespace mossbay
