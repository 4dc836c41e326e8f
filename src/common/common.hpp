#pragma once

// All that a file of kinds needs.

#include "common/depths.hpp"
#include "common/looks.hpp"
#include "common/motion.hpp"
#include "common/outfits.hpp"
#include "common/story.hpp"
#include "common/traits.hpp"
#include "common/usable.hpp"
#include "names/assets.hpp"
#include "names/kinds.hpp"
#include "names/timers.hpp"
#include "runtime/catalog.hpp"
#include "runtime/painter.hpp"
#include "runtime/world.hpp"
