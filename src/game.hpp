#pragma once

#include "runtime/catalog.hpp"

namespace mossbay {

/// Every kind of the game, sealed.
Catalog make_catalog();

}  // namespace mossbay
