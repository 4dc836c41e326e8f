#pragma once

#include <string_view>

#include "bake/places/shape.hpp"

namespace mossbay::bake::places {

struct Lettering {
    int size = 12;  ///< 5 has Latin capitals and digits; 12 and 16 have Chinese too.
    int gap = 0;
    bool bold = false;
    bool downwards = false;
};

struct Inscription {
    Path path;  ///< From the top left.
    int width = 0;
};

Inscription inscribe(std::string_view text, const Lettering& lettering);

}  // namespace mossbay::bake::places
