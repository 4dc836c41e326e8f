/*
 * Declares the single entry point that registers the supporting cast, along with the group
 * functions to which it hands the catalog. A new group needs a declaration here and a call in
 * define_characters.
 */
#pragma once

namespace mossbay {

// A forward declaration is enough, because the catalog is passed by reference throughout. A source
// file that calls its methods needs the full definition.
class Catalog;

/// Everybody who is not the player.
void define_characters(Catalog& catalog);

// One for each file.
void define_ambushes(Catalog& catalog);
void define_chargers(Catalog& catalog);
void define_club_cast(Catalog& catalog);
void define_gunfire(Catalog& catalog);
void define_gunmen(Catalog& catalog);
void define_roulette_cast(Catalog& catalog);
void define_ship_cast(Catalog& catalog);
void define_cell_block_cast(Catalog& catalog);
void define_knifemen(Catalog& catalog);
void define_riot_cast(Catalog& catalog);
void define_museum_cast(Catalog& catalog);
void define_station_cast(Catalog& catalog);
void define_studio_cast(Catalog& catalog);
void define_attendant(Catalog& catalog);
void define_butcher(Catalog& catalog);
void define_church_cast(Catalog& catalog);
void define_smoker(Catalog& catalog);
void define_welder(Catalog& catalog);
void define_amanda_scenes(Catalog& catalog);
void define_childhood_cast(Catalog& catalog);
void define_crime_scene_cast(Catalog& catalog);
void define_dogs(Catalog& catalog);
void define_mascot_cast(Catalog& catalog);
void define_minions(Catalog& catalog);
void define_subway_cast(Catalog& catalog);

}  // namespace mossbay
