#include "minigames/minigames.hpp"

namespace mossbay {

void define_minigames(Catalog& /*catalog*/) {}

}  // namespace mossbay
