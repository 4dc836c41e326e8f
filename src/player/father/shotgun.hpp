#pragma once

// The father's shotgun, and the aim form: a scene form that exists for one scripted shot.

#include "player/scene_form.hpp"

namespace mossbay {

/// The sounds of taking the gun off his shoulder and racking it.
void draw_gun(Self& self);
/// From standing to aiming.
void raise_gun(Self& self);
/// The father fires from the shoulder, the way he faces: picture, flash and report.
void blast(Self& self);
/// At frame 24 of the shot the pump throws out the shell, on the side that he faces.
Behaviour pumps(Sprite shot, Point ejector);
void spend_shell(World& world);

/// The father shoots at the killer, who dies wherever he is.
void shoot_killer_dead(World& world);

/// What a shot tears out of a man's chest.
struct Wound {
    int splatters = 1;
    int drops = 0;
    int guts_right = 0;
    int guts = 0;
    int stainless_drops = 0;
};
/// Starts the death picture of every living instance of the kind at frame 0, with its gore. Returns them.
Group gun_down(World& world, Kind target, Sprite dying, const Wound& wound);
/// The four streaks on the wall behind a man who was shot at arm's length.
void streak_wall(const Group& targets);
/// Off his feet and backwards.
void throw_back(const Group& targets);

/// Ends the form, some steps after the shot's animation.
inline constexpr Timer walk_on{1};

/// Faces the way it will shoot, and pumps after the shot. It still needs arming, a stroke and an end.
Behaviour aim_form(Sprite own = spr_dadaim, int viewdir = facing_right);
/// The shot of an aim form, whatever it hits.
void fire(Self& self);
/// The same at a man: with the guitar's sting and the sound of the hit.
void fire_at_man(Self& self);
/// Sets `walk_on` at the end of the shot's animation, and says what it does.
Behaviour after_shot(double steps, const Action& action);

/// The shot from a crouch, its pump, and the picture that follows it. `walk_on` runs 25 steps later.
void fire_crouched(Self& self);
Behaviour recovers_from_crouch(Sprite then);

/// Closes the close-up and lets the father walk again, facing right.
void shoulder_gun(Self& self);
/// The same, and the scene's camera goes too.
void shoulder_gun_and_cut(Self& self);
/// The same again, but he walks on the way he was facing.
void carry_on(Self& self);
/// And the same after an ambush that had locked him in place.
void unlock_and_carry_on(Self& self);

}  // namespace mossbay
