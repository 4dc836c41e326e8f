#pragma once

#include "common/common.hpp"
#include "dialogue/script.hpp"

namespace mossbay {

/// What a scene does besides showing its pages.
struct Staging {
    using Cue = Callback<void(World&)>;

    Cue opening;
    /// Takes the place of the lock's rule, as moving the camera from page to page does.
    Cue each_step;
    /// On E, before that page gives way to the next.
    Callback<void(World&, int page)> leaving_page;
    /// The hand-off: after the last page, or when the player is released. Not when the room is left.
    Cue ending;

    /// Drawn under the frame.
    Drawing backdrop;
    /// Replaces the script's portrait whenever it gives one.
    Callback<std::optional<Portrait>(const World&)> portrait;
};

/// Defines the kind that plays a scene of the script.
Behaviour& define_scene(Catalog& catalog, Kind kind, const Staging& staging = {});

// The commonest cues.
void follow_player(World& world);
void fade_to_next_room(World& world);
void cut_to_next_room(World& world);
Staging::Cue sets_timer(Kind actor, Timer timer, double steps);

}  // namespace mossbay
