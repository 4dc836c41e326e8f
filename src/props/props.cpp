/*
 * Fills the catalog by passing it to one define function per family of props, each of which
 * registers its own kinds.
 */
#include "props/props.hpp"

namespace mossbay {

// No call takes a result from an earlier one; the catalog is all they share. A new family needs a
// line here, or this function leaves its kinds undefined.
void define_props(Catalog& catalog) {
    define_bins(catalog);
    define_blocks(catalog);
    define_gated_exits(catalog);
    define_plain_exits(catalog);
    define_stairs(catalog);
    define_clue_spots(catalog);
    define_locks(catalog);
    define_room_controllers(catalog);
    define_shot_boards(catalog);
    define_triggers(catalog);
    define_big_screen(catalog);
    define_castle_gate(catalog);
    define_castle_halls(catalog);
    define_dark_hall(catalog);
    define_dragon(catalog);
    define_hall_of_mirrors(catalog);
    define_high_striker(catalog);
    define_interview_room(catalog);
    define_meat_plant(catalog);
    define_prison_fittings(catalog);
    define_rides(catalog);
    define_sewer(catalog);
    define_street_chase(catalog);
    define_studio(catalog);
    define_subway(catalog);
    define_western_street(catalog);
    define_wire_panels(catalog);
    define_furnishings(catalog);
    define_lights(catalog);
    define_outdoors(catalog);
    define_walls(catalog);
}

}  // namespace mossbay
