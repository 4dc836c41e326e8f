/*
 * Fills one catalog with the player's kinds by passing it to a define function for each group of
 * forms, pursuers, figures and scenes. It defines no kind itself.
 */
#include "player/player.hpp"

namespace mossbay {

void define_player(Catalog& catalog) {
    define_death_forms(catalog);
    define_pursuers(catalog);
    define_walking_forms(catalog);

    // The killer's six groups. A new define function for him needs a call here too, or its kinds
    // stay out of the catalog.
    define_fairground_host(catalog);
    define_killer_figures(catalog);
    define_killer_gestures(catalog);
    define_mash_kills(catalog);
    define_staged_kills(catalog);
    define_throne_room(catalog);

    define_castle_scenes(catalog);
    define_chase(catalog);
    define_choke_rescue(catalog);
    define_crawl(catalog);
    define_crossbow(catalog);
    define_duck_ride(catalog);
    define_detective_figures(catalog);
    define_showdown(catalog);
    define_uv_lamp(catalog);

    define_breach(catalog);
    define_choices(catalog);
    define_cover(catalog);
    define_duels(catalog);
    define_father_figures(catalog);
    define_guard_below(catalog);
    define_mirror_maze(catalog);
    define_patrols(catalog);
    define_prison(catalog);
    define_roulette(catalog);
    define_shotgun(catalog);
    define_struggles(catalog);

    define_amanda_escape(catalog);
}

}  // namespace mossbay
