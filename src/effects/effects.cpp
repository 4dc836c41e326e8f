/*
 * Registers the effects in one catalog, passed by reference through seven definers, one after
 * another.
 */
#include "effects/effects.hpp"

namespace mossbay {

void define_effects(Catalog& catalog) {
    define_gore(catalog);
    define_clue_decals(catalog);
    define_particles(catalog);
    define_weather(catalog);
    define_filters(catalog);
    define_parallax(catalog);
    define_room_lights(catalog);
}

}  // namespace mossbay
