/*
 * Registers the three minigames in one catalog by calling each one's own definer in turn.
 */
#include "minigames/minigames.hpp"

namespace mossbay {

void define_minigames(Catalog& catalog) {
    define_arcade_cabinet(catalog);
    define_paddle_game(catalog);
    define_shooting_gallery(catalog);
}

}  // namespace mossbay
