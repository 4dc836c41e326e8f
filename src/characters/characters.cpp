#include "characters/characters.hpp"

namespace mossbay {

void define_characters(Catalog& /*catalog*/) {}

}  // namespace mossbay
