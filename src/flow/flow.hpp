/*
 * Declares define_flow, which fills a catalog with the flow's kinds, and the narrower functions
 * that it calls to do so.
 */
#pragma once

namespace mossbay {

// Named only, since the declarations take it by reference; code that calls its methods needs the
// full type.
class Catalog;

void define_flow(Catalog& catalog);

void define_transitions(Catalog& catalog);
void define_captions(Catalog& catalog);
void define_failures(Catalog& catalog);
void define_hud(Catalog& catalog);
void define_music(Catalog& catalog);
void define_title_cards(Catalog& catalog);
void define_menu(Catalog& catalog);
void define_chapter_select(Catalog& catalog);
void define_logo_and_credits(Catalog& catalog);
void define_character_switch(Catalog& catalog);

// items/
void define_pickups(Catalog& catalog);
void define_special_pickups(Catalog& catalog);
void define_item_icons(Catalog& catalog);
void define_weapons(Catalog& catalog);
void define_smoke_grenade(Catalog& catalog);

}  // namespace mossbay
