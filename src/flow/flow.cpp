/*
 * Hands one catalog to the define functions in turn, the last five being those under items/. A new
 * define function must be called here too, or its kinds stay undefined.
 */
#include "flow/flow.hpp"

namespace mossbay {

void define_flow(Catalog& catalog) {
    define_transitions(catalog);
    define_captions(catalog);
    define_failures(catalog);
    define_hud(catalog);
    define_music(catalog);
    define_title_cards(catalog);
    define_menu(catalog);
    define_chapter_select(catalog);
    define_logo_and_credits(catalog);
    define_character_switch(catalog);
    define_pickups(catalog);
    define_special_pickups(catalog);
    define_item_icons(catalog);
    define_weapons(catalog);
    define_smoke_grenade(catalog);
}

}  // namespace mossbay
