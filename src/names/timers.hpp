/*
 * Numbers the timers that one kind sets on another, so that the caller and the handler agree. A
 * number belongs to an instance and is not global: many kinds use 0, and only timers of the same
 * kind must differ, as dadsit's 0, 1 and 2 do. A caller sets the timer on the instances of the
 * owning kind, and the handler registered there under the same number runs when it is out.
 */
#pragma once

// The timers that one kind sets on another, each named after the kind that owns it and what it does.
// A timer that only its own kind sets is named in that kind's file.

#include "runtime/ids.hpp"

namespace mossbay::timers {

/// Opens a scene form's window for E.
inline constexpr Timer scene_form_arm{0};

inline constexpr Timer clown_pet_cut{0};
inline constexpr Timer clown_ext_finish{3};
// Set to 60 steps when the bolt strikes the killer in the choke rescue.
inline constexpr Timer crosshair2_end_aim{0};
inline constexpr Timer dadguard_alert{0};
inline constexpr Timer dadaim2_cut{3};
inline constexpr Timer dadaim15_walk_on{1};
inline constexpr Timer dadroullette_take_aim{1};
inline constexpr Timer dadsit4_call_guard{0};
inline constexpr Timer dadsit4_open_gate{2};
// First due after 17 steps, and set again by whatever slows him; its handler does nothing once
// Var::run is no longer 1. His own file also uses number 1 on this kind, so look there as well as
// here before taking a number.
inline constexpr Timer coprun2_run{0};
inline constexpr Timer duck_cop_start{1};
inline constexpr Timer duck_cop_next_panel{2};
inline constexpr Timer duck_cop_free{6};
// Its handler ends the work on the lock: he stands up, the buzzer sounds, and the door and its
// light are both held on frame 1.
inline constexpr Timer cophack_finish{0};
inline constexpr Timer dadlunge_punch{1};
inline constexpr Timer cophurt_look_at_pistol{1};
inline constexpr Timer dadstun_fire{2};
inline constexpr Timer copgun2_arm{1};
inline constexpr Timer clownsit_put_on_mask{1};
inline constexpr Timer clown_suit_sit_reveal{0};
inline constexpr Timer clownbat_strike{0};
inline constexpr Timer clown_npc4_speak{0};
inline constexpr Timer dadsit_call_detective{0};
inline constexpr Timer dadsit_monologue{1};
inline constexpr Timer dadsit_fade{2};
inline constexpr Timer dadsit2_reload{0};
inline constexpr Timer dadsit2_monologue{1};
inline constexpr Timer cop_npc2_leave{0};
inline constexpr Timer cop_npc2_speak{1};
inline constexpr Timer dadsus_follow{0};
inline constexpr Timer dadw2_return_view{0};
inline constexpr Timer dadyoung_speak{0};

// The items.
inline constexpr Timer shield_item_deflect{0};

// The props.
inline constexpr Timer barn_window3_open{0};
inline constexpr Timer bargate_stop{0};
inline constexpr Timer grinder_finish{0};
inline constexpr Timer armorblack_end_charge{0};
inline constexpr Timer castlebars_stop{0};
inline constexpr Timer train_arrive{0};
inline constexpr Timer cockpit2_cut{5};
// Set to 300 steps when Amanda breaks the lock of the grate, so it runs out only after she is free
// to move.
inline constexpr Timer mirror_burst{0};
inline constexpr Timer dateblood2_hear_visitors{0};
inline constexpr Timer tvclown_second_scene{1};

// The other characters.
inline constexpr Timer welder_look_up{1};
inline constexpr Timer welder_burn_out{2};
inline constexpr Timer butcher_grind{1};
inline constexpr Timer butcher_gone{2};
inline constexpr Timer guard_die_cut{5};
inline constexpr Timer swat_ir_set_off{0};
inline constexpr Timer mob3_bat_strike{0};
inline constexpr Timer prisoner9_charge{0};
inline constexpr Timer prisoner10_charge{0};
inline constexpr Timer minion_land{1};
inline constexpr Timer minion2_land{2};
inline constexpr Timer minion4_beep{1};
inline constexpr Timer minion5_alarm{0};
inline constexpr Timer minion6_land{2};
inline constexpr Timer divir_body_speak{0};
inline constexpr Timer jock1_speak{1};
inline constexpr Timer jock1_walk{2};
inline constexpr Timer jock1_2_get_up{1};
inline constexpr Timer jock2_2_foam{1};
inline constexpr Timer jock2_2_swell{2};
inline constexpr Timer therapist_speak{0};
inline constexpr Timer reporter_cross2_resume{2};
inline constexpr Timer dog2_catch{0};
inline constexpr Timer amanda_spawn_burst{0};
inline constexpr Timer amanda_sit_fade{0};
inline constexpr Timer divir_wound{1};
inline constexpr Timer dog_cower{0};
inline constexpr Timer traitor_grab{0};

}  // namespace mossbay::timers
