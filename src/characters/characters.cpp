/*
 * Fills one catalog with the whole supporting cast by handing it to each group's define function
 * in turn. Nothing is returned, so the catalog itself carries the result. A new group takes effect
 * through this entry point once its call is added to the list.
 */
#include "characters/characters.hpp"

namespace mossbay {

void define_characters(Catalog& catalog) {
    define_ambushes(catalog);
    define_chargers(catalog);
    define_club_cast(catalog);
    define_gunfire(catalog);
    define_gunmen(catalog);
    define_roulette_cast(catalog);
    define_ship_cast(catalog);
    define_cell_block_cast(catalog);
    define_knifemen(catalog);
    define_riot_cast(catalog);
    define_museum_cast(catalog);
    define_station_cast(catalog);
    define_studio_cast(catalog);
    define_attendant(catalog);
    define_butcher(catalog);
    define_church_cast(catalog);
    define_smoker(catalog);
    define_welder(catalog);
    define_amanda_scenes(catalog);
    define_childhood_cast(catalog);
    define_crime_scene_cast(catalog);
    define_dogs(catalog);
    define_mascot_cast(catalog);
    define_minions(catalog);
    define_subway_cast(catalog);
}

}  // namespace mossbay
