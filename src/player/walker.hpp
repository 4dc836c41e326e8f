#pragma once

// What all the forms that walk under the arrow keys have in common.

#include "common/common.hpp"

namespace mossbay {

struct Gait {
    Sprite standing;
    Sprite walking;
    Sprite idle = Sprite::none;  ///< Shown after ten seconds of standing still.
    double pace = 4;
    int viewdir = facing_right;  ///< At creation.
    Shadow shadow = figure_shadow;
    /// Lets the form swap the picture that a key asks for.
    Callback<Sprite(const Self&, Sprite)> dress;
    /// While this holds the arrows do nothing.
    Condition busy;
};

/// A player form that walks left and right, stands still during a dialogue, and fades its room in.
Behaviour walker(const Gait& gait);

/// Counts `idle` and, after long enough, shows the idle picture. A dialogue stops any walk.
Behaviour stands_and_idles(const Gait& gait);

/// Runs out two steps after the last stride. A remembered room or a snapshot can bring a form back in
/// mid-stride, with no key release to come that would stop its legs.
inline constexpr Timer stride_over{7};

/// On the two heel strikes of a walk, a sound that depends on the ground.
Behaviour footsteps_on_ground(Sprite walk, Sound (*ground)(const Self&));
/// On the two heel strikes of a run.
Behaviour running_footsteps(Sprite run, Sound sound);

}  // namespace mossbay
