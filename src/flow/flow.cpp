#include "flow/flow.hpp"

namespace mossbay {

void define_flow(Catalog& /*catalog*/) {}

}  // namespace mossbay
