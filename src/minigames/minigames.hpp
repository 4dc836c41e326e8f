/*
 * Declares a definer for each minigame and the one that calls them all, with Catalog passed by
 * reference.
 */
#pragma once

namespace mossbay {

class Catalog;

void define_minigames(Catalog& catalog);

void define_arcade_cabinet(Catalog& catalog);
void define_paddle_game(Catalog& catalog);
void define_shooting_gallery(Catalog& catalog);

}  // namespace mossbay
