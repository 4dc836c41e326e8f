#include "dialogue/dialogue.hpp"

namespace mossbay {

void define_dialogue(Catalog& /*catalog*/) {}

}  // namespace mossbay
