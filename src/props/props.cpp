#include "props/props.hpp"

namespace mossbay {

void define_props(Catalog& catalog) {
    props::define_bins(catalog);
    props::define_blocks(catalog);
    props::define_gated_exits(catalog);
    props::define_plain_exits(catalog);
    props::define_stairs(catalog);
    props::define_clue_spots(catalog);
    props::define_locks(catalog);
    props::define_room_controllers(catalog);
    props::define_shot_boards(catalog);
    props::define_triggers(catalog);
    props::define_big_screen(catalog);
    props::define_castle_gate(catalog);
    props::define_castle_halls(catalog);
    props::define_dark_hall(catalog);
    props::define_dragon(catalog);
    props::define_duck_ride(catalog);
    props::define_high_striker(catalog);
    props::define_interview_room(catalog);
    props::define_meat_plant(catalog);
    props::define_mirror_maze(catalog);
    props::define_prison(catalog);
    props::define_rides(catalog);
    props::define_sewer(catalog);
    props::define_street_chase(catalog);
    props::define_studio(catalog);
    props::define_subway(catalog);
    props::define_western_street(catalog);
    props::define_furnishings(catalog);
    props::define_lights(catalog);
    props::define_outdoors(catalog);
    props::define_walls(catalog);
}

}  // namespace mossbay
