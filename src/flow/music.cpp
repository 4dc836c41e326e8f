// Music and ambience: each track is kept going by something that exists for as long as it should play.

#include <array>

#include "common/common.hpp"
#include "flow/flow.hpp"

namespace mossbay {
namespace {

/// From the calmest to the most tense.
using Tracks = std::array<Sound, 4>;
constexpr Tracks killer_tracks{msc_stage1, msc_stage2, msc_stage3, msc_stage4};
constexpr Tracks father_tracks{msc_dad1, msc_dad2, msc_dad3, msc_dad4};

Action stops_all(const Tracks& tracks) {
    return [=](Self& self) {
        for (const Sound track : tracks) self.world().stop(track);
    };
}

/// Plays the track of its `stage`, which the scenes raise as they grow tense.
Behaviour music_controller(const Tracks& tracks) {
    return starts_with(Var::stage, 1).survives().on_destroy(stops_all(tracks)).on_step([=](Self& self) {
        const int stage = self[Var::stage];
        if (stage < 1 || stage > std::ssize(tracks)) return;
        const Sound wanted = tracks.at(static_cast<std::size_t>(stage - 1));
        self.world().keep_playing(wanted);
        for (const Sound track : tracks) {
            if (track != wanted) self.world().stop(track);
        }
    });
}

/// A track that plays on into the next room, unless its holder is removed first.
Behaviour holder(Sound track) { return loops(track).on_destroy(stops(track)); }

/// The nightclub's music takes over from the father's own, and from the track heard on the way there.
Behaviour club_music(Sound track, Sound heard_before) {
    return loops_in_room(track).on_room_start([=](Self& self) {
        self.world().destroy(Kind::stage_music_dad);
        self.world().stop(heard_before);
    });
}

}  // namespace

void define_music(Catalog& catalog) {
    catalog.define(Kind::stage_music, music_controller(killer_tracks)).on_step(stops(msc_games));
    catalog.define(Kind::stage_music_dad, music_controller(father_tracks));
    catalog.define(Kind::stage4_trigger).on_step([](Self& self) { set_music_stage(self.world(), 4); });

    catalog.define(Kind::msc_vice_holder, holder(msc_vice));
    catalog.define(Kind::msc_games_holder, holder(msc_games)).on_create(stops_all(killer_tracks));
    catalog.define(Kind::msc_gunshow_holder, holder(msc_gunshow))
        .on_step(stops(msc_games))
        .on_room_end(stops(msc_gunshow));
    catalog.define(Kind::msc_chase_holder, holder(msc_chase)).survives();
    catalog.define(Kind::msc_club_holder, club_music(msc_club, msc_dad2));
    catalog.define(Kind::msc_blub_muffled_holder, club_music(msc_club_muffled, msc_club));

    catalog.define(Kind::forest_ambiance, loops_in_room(amb_park));
    catalog.define(Kind::rural_ambiance, holder(amb_rural)).on_room_end(stops(amb_rural));
    catalog.define(Kind::train_ambiance, holder(amb_train))
        .on_room_end(stops(amb_train))
        .with(checkpoint_at_room_start());
}

}  // namespace mossbay
