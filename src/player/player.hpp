/*
 * Declares the functions that fill the catalog with the player's forms. Each takes the same
 * Catalog by reference and returns nothing, so whatever a call defines is found again through the
 * catalog alone. The groups below follow the character or folder that a scene belongs to.
 */
#pragma once

namespace mossbay {

// The functions here only pass references, so this forward declaration is enough. A source file
// that calls the catalog's own members needs the full definition of Catalog as well.
class Catalog;

/// Every form that the player can take, and the leads' figures in scenes where someone else is played.
void define_player(Catalog& catalog);

void define_death_forms(Catalog& catalog);
void define_pursuers(Catalog& catalog);
void define_walking_forms(Catalog& catalog);

// killer/
void define_fairground_host(Catalog& catalog);
void define_killer_figures(Catalog& catalog);
void define_killer_gestures(Catalog& catalog);
void define_mash_kills(Catalog& catalog);
void define_staged_kills(Catalog& catalog);
void define_throne_room(Catalog& catalog);

// detective/
void define_castle_scenes(Catalog& catalog);
void define_chase(Catalog& catalog);
void define_choke_rescue(Catalog& catalog);
void define_crawl(Catalog& catalog);
void define_crossbow(Catalog& catalog);
void define_duck_ride(Catalog& catalog);
void define_detective_figures(Catalog& catalog);
void define_showdown(Catalog& catalog);
void define_uv_lamp(Catalog& catalog);

// father/
void define_breach(Catalog& catalog);
void define_choices(Catalog& catalog);
void define_cover(Catalog& catalog);
void define_duels(Catalog& catalog);
void define_father_figures(Catalog& catalog);
void define_guard_below(Catalog& catalog);
void define_mirror_maze(Catalog& catalog);
void define_patrols(Catalog& catalog);
void define_prison(Catalog& catalog);
void define_roulette(Catalog& catalog);
void define_shotgun(Catalog& catalog);
void define_struggles(Catalog& catalog);

// amanda/
void define_amanda_escape(Catalog& catalog);

}  // namespace mossbay
