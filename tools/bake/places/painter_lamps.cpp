// The verbs that light a place. In a prop or a sprite they do nothing, so a part can serve in both.
#include <algorithm>

#include "bake/places/painter.hpp"

namespace mossbay::bake::places {

// Takes colour, then strength, in the order written. Haze defaults to a share of the strength:
// with a usual haze of .28, a strength of .5 gives .14.
Lamp Painter::read_lamp(Arguments& arguments, double usual_haze) {
    Lamp lamp;
    lamp.colour = colour_named(arguments.text());
    lamp.strength = static_cast<float>(arguments.number());
    lamp.haze = static_cast<float>(arguments.number("haze", usual_haze * lamp.strength));
    return lamp;
}

void Painter::add_lamp(Lamp lamp, const Path& path) {
    // By now the callers have read their arguments, so a line is parsed in the same way whether or
    // not it may shed light.
    if (!lighting_ || context_.unlit || context_.flat) return;
    // The shape is made here under the current transform, which is why callers leave it empty.
    lamp.shape = fill(path, context_.transform);
    lighting_->add(lamp);
}

void Painter::glow(Arguments& arguments) {
    const Point centre{arguments.number(), arguments.number()};
    const double rx = arguments.number(), ry = arguments.number();
    Lamp lamp = read_lamp(arguments, 0);
    lamp.falloff = Lamp::Falloff::outwards;
    add_lamp(lamp, ellipse(centre, rx, ry));
}

// The lit wall, the shaft in the air with its brighter core, the bulb's halo and the pool on the ground.
void Painter::cone(Arguments& arguments) {
    const double x = arguments.number(), y = arguments.number();
    // The script gives the full width of the pool, while the code works with half of it on either
    // side of the foot.
    const double spread = arguments.number() / 2, drop = arguments.number();
    const Lamp lamp = read_lamp(arguments, .28);
    const double mouth = arguments.number("mouth", 12) / 2, foot = x + arguments.number("lean", 0);
    // Share narrows both ends about their middles: with half widths of 6 and 40, a share of .55
    // gives 3.3 and 22.
    const auto shaft = [&](double share) {
        return Path{{{x - mouth * share, y},
                     {x + mouth * share, y},
                     {foot + spread * share, y + drop},
                     {foot - spread * share, y + drop}}};
    };
    using Falloff = Lamp::Falloff;
    // The wall light has strength but no haze and the two shafts have haze but no strength, so
    // surfaces and air are lit separately.
    add_lamp({{}, Falloff::none, 2, lamp.colour, lamp.strength * .85f, 0}, shaft(1));
    add_lamp({{}, Falloff::downwards, 0, lamp.colour, 0, lamp.haze}, shaft(1));
    add_lamp({{}, Falloff::downwards, 0, lamp.colour, 0, lamp.haze / 2}, shaft(.55));
    add_lamp({{}, Falloff::outwards, 0, lamp.colour, lamp.strength, lamp.haze * 2},
             ellipse({x, y}, mouth + 17, 17));
    add_lamp({{}, Falloff::outwards, 0, lamp.colour, lamp.strength, 0},
             ellipse({foot, y + drop}, spread * 1.7, 24));
    add_lamp({{}, Falloff::outwards, 0, lamp.colour, 0, lamp.haze},
             ellipse({foot, y + drop}, spread * 1.2, 11));
}

void Painter::beam(Arguments& arguments) {
    const Path path = parse_path(arguments.text());
    Lamp lamp = read_lamp(arguments, 0);
    lamp.blur = std::clamp(static_cast<int>(arguments.number("blur", 0)), 0, 100);
    if (arguments.flag("fade")) lamp.falloff = Lamp::Falloff::downwards;
    add_lamp(lamp, path);
}

void Painter::ambient(Arguments& arguments) {
    const double top = arguments.number(), height = arguments.number();
    const Lamp lamp = read_lamp(arguments, 0);
    light_strip(top, height, lamp.colour, lamp.strength);
}

void Painter::light_strip(double top, double height, Colour colour, float strength) {
    constexpr int blur = 14;
    // The strip overhangs the picture by 28 pixels on both sides, which keeps its blurred ends out
    // of sight: at a width of 320 it runs from -28 to 348.
    add_lamp({{}, Lamp::Falloff::none, blur, colour, strength, 0},
             rectangle({-2.0 * blur, top, stage_.width + 4.0 * blur, height}));
}

}  // namespace mossbay::bake::places
