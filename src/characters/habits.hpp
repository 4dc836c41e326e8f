#pragma once

// What the characters do alike: watching, walking a beat, and being crept up on.

#include <limits>

#include "common/common.hpp"

namespace mossbay {

/// The shadow of someone who is lit from the left.
inline constexpr Shadow rightward_shadow{.offset = {8, 2}, .mirrors = false};
/// Divir keeps close to the wall.
inline constexpr Shadow divir_shadow{.offset = {-4, 2}, .mirrors = false};
/// Gone in the dark of the infrared phase.
inline constexpr Shadow optional_shadow{.optional = true};

/// Where an alert mark floats, and where a shot strikes a standing man.
inline constexpr Point overhead{0, -48};
inline constexpr Point chest{0, -16};

/// A look for someone who is not there at all until his alpha is 1.
void shown_once_opaque(const Self& self, Painter& painter);

bool near_player(const Self& self, double range);
/// The player's origin lies exactly `rise` above the character's.
bool shares_floor(const Self& self, double rise = 0);
/// The killer's origin is higher than that of other grown men.
inline constexpr double killer_rise = 4;

/// Turns towards that kind, if there is exactly one of it.
void face(Self& self, Kind watched);
Behaviour watches(Kind watched);
/// Ends a fall: it lies on the floor and slides to a stop.
void come_to_rest(Self& self);
/// A row of men who share a sprite should not breathe in time.
void fall_out_of_step(Self& self);

inline constexpr double anywhere = std::numeric_limits<double>::infinity();

/// The sound of a walk or a run, on its two heel strikes.
struct Tread {
    Sprite sprite = Sprite::none;  ///< With none, whatever he shows.
    Sound sound;
    int first_strike = 9;
    int second_strike = 21;
    double earshot = anywhere;
};
Tread running_tread(Sprite sprite, Sound sound, double earshot = anywhere);
void sound_steps(Self& self, const Tread& tread);
Behaviour heard(const Tread& tread);

/// Walks the other way on meeting such a marker.
Behaviour turns_back_at(Kind mark);

/// A beat: walking one way or the other at random, and standing.
struct Beat {
    using Duration = double (*)(World&);

    Sprite standing;
    Tread tread;
    double speed = 3;
    Duration walk;
    Duration stand;
    /// Once this holds the cycle is over, and he goes on with whatever he is doing.
    Condition distracted;
};
inline constexpr Timer patrol_set_off{0};
inline constexpr Timer patrol_halt{1};
static_assert(patrol_set_off == timers::swat_ir_set_off);
/// Stands until `patrol_set_off` is first set.
Behaviour patrols(const Beat& beat);
double restless_spell(World& world);

/// The form stands against the character's left side and faces him; or against his right.
bool approached_from_left(const Self& self, Kind form);
bool approached_from_right(const Self& self, Kind form);

/// Stays in the room only if the father's choice left that marker, which it uses up.
Behaviour only_after(Kind choice);

/// The music tightens from stage 2 to 3 as the killer closes in with the weapon.
Behaviour raises_tension(double range, Kind weapon);
/// The close-up opens, and the player stops and takes a scene form.
void start_close_up(World& world, Kind form);
/// Stands the player that far to the right, for a scene whose two pictures meet at one distance only.
void bring_player(Self& self, double distance);
/// The father cries out and falls.
void kill_father(World& world, Kind death_form = Kind::daddie);
/// A bat in the nightclub: the father and the music are gone, and the screen goes black.
void knock_father_out(World& world, Kind black_screen);

}  // namespace mossbay
