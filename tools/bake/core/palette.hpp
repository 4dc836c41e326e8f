#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/image.hpp"
#include "bake/core/source.hpp"

namespace mossbay::bake {

/// Opaque colours from darkest to lightest.
using Ramp = std::vector<Colour>;

/// The named ramps of assets/palette.txt.
class Palette {
public:
    explicit Palette(const std::vector<SourceLine>& lines);

    /// Null if there is no such ramp.
    const Ramp* find(std::string_view name) const;
    const std::map<std::string, Ramp, std::less<>>& ramps() const { return ramps_; }

private:
    std::map<std::string, Ramp, std::less<>> ramps_;
};

}  // namespace mossbay::bake
