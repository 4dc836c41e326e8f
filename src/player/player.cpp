#include "player/player.hpp"

namespace mossbay {

void define_player(Catalog& /*catalog*/) {}

}  // namespace mossbay
