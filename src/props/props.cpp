#include "props/props.hpp"

namespace mossbay {

void define_props(Catalog& /*catalog*/) {}

}  // namespace mossbay
