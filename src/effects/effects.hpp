/*
 * Declares the effect definers, of which define_effects runs the other seven; Catalog stays
 * incomplete, since reference parameters need no more.
 */
#pragma once

namespace mossbay {

class Catalog;

void define_effects(Catalog& catalog);

void define_gore(Catalog& catalog);
void define_clue_decals(Catalog& catalog);
void define_particles(Catalog& catalog);
void define_weather(Catalog& catalog);
void define_filters(Catalog& catalog);
void define_parallax(Catalog& catalog);
void define_room_lights(Catalog& catalog);

}  // namespace mossbay
