/*
 * Turns lines such as "name: colour colour" into named ramps, keeping the colours in the order
 * written. Any malformed line or repeated name throws with its place.
 */
#include "bake/core/palette.hpp"

namespace mossbay::bake {
namespace {

Colour parse_colour(const SourceLine& line, const std::string& hex) {
    // Capital letters are refused too. The check comes first so that `std::stoi` meets nothing but
    // hex digits: "1c2030" gives 28, 32, 48, opaque.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdef") != std::string::npos) {
        line.fail("'" + hex + "' is not a colour like 1c2030");
    }
    const auto channel = [&](std::size_t start) {
        return static_cast<std::uint8_t>(std::stoi(hex.substr(start, 2), nullptr, 16));
    };
    return {channel(0), channel(2), channel(4), 255};
}

}  // namespace

Palette::Palette(const std::vector<SourceLine>& lines) {
    for (const SourceLine& line : lines) {
        std::string name = line.word(0);
        if (!name.ends_with(':') || line.words.size() < 2) line.fail("expected 'name: colour colour ...'");
        name.pop_back();
        Ramp ramp;
        for (std::size_t i = 1; i < line.words.size(); ++i) ramp.push_back(parse_colour(line, line.words[i]));
        // `emplace` leaves an existing ramp alone and reports false, which exposes the duplicate.
        if (!ramps_.emplace(name, std::move(ramp)).second)
            line.fail("there is already a ramp '" + name + "'");
    }
}

const Ramp* Palette::find(std::string_view name) const {
    const auto found = ramps_.find(name);
    return found == ramps_.end() ? nullptr : &found->second;
}

}  // namespace mossbay::bake
