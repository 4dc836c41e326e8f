/*
 * Declares the functions that register props, grouped by the directory that implements each group.
 * They share one shape: the caller passes its catalog by reference, the function adds its kinds to
 * it, and nothing is returned. The catalog is therefore the sole result of a call, and it must
 * exist before any of them runs.
 */
#pragma once

namespace mossbay {

// A forward declaration is enough for reference parameters and keeps this header light. Code that
// calls a member such as define needs the full class definition as well.
class Catalog;

void define_props(Catalog& catalog);

// exits/
void define_bins(Catalog& catalog);
void define_blocks(Catalog& catalog);
void define_gated_exits(Catalog& catalog);
void define_plain_exits(Catalog& catalog);
void define_stairs(Catalog& catalog);

// devices/
void define_clue_spots(Catalog& catalog);
void define_locks(Catalog& catalog);
void define_room_controllers(Catalog& catalog);
void define_shot_boards(Catalog& catalog);
void define_triggers(Catalog& catalog);

// set_pieces/
void define_big_screen(Catalog& catalog);
void define_castle_gate(Catalog& catalog);
void define_castle_halls(Catalog& catalog);
void define_dark_hall(Catalog& catalog);
void define_dragon(Catalog& catalog);
void define_hall_of_mirrors(Catalog& catalog);
void define_high_striker(Catalog& catalog);
void define_interview_room(Catalog& catalog);
void define_meat_plant(Catalog& catalog);
void define_prison_fittings(Catalog& catalog);
void define_rides(Catalog& catalog);
void define_sewer(Catalog& catalog);
void define_street_chase(Catalog& catalog);
void define_studio(Catalog& catalog);
void define_subway(Catalog& catalog);
void define_western_street(Catalog& catalog);
void define_wire_panels(Catalog& catalog);

// scenery/
void define_furnishings(Catalog& catalog);
void define_lights(Catalog& catalog);
void define_outdoors(Catalog& catalog);
void define_walls(Catalog& catalog);

}  // namespace mossbay
