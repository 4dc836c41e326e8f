#pragma once

#include "runtime/assets.hpp"
#include "runtime/catalog.hpp"

namespace mossbay {

/// Every kind of the game, sealed.
Catalog make_catalog();

/// Every sprite, sound and room that the game's code was built with.
AssetNames asset_names();

}  // namespace mossbay
