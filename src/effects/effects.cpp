#include "effects/effects.hpp"

namespace mossbay {

void define_effects(Catalog& /*catalog*/) {}

}  // namespace mossbay
