/*
 * Declares the text listings of kinds, sprites, sounds and rooms, each written to the caller's
 * stream.
 */
#pragma once

#include <iosfwd>

#include "runtime/assets.hpp"

namespace mossbay::inspect {

void list_kinds(const Catalog& catalog, std::ostream& out);
void list_sprites(const Assets& assets, std::ostream& out);
void list_sounds(const Assets& assets, std::ostream& out);
void list_rooms(const Assets& assets, std::ostream& out);

}  // namespace mossbay::inspect
