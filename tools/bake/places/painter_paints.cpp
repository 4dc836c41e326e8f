// The words after a shape: colours, shading, materials and the like.
#include <algorithm>

#include "bake/places/painter.hpp"

namespace mossbay::bake::places {
namespace {

// Expects digits that is_hex_colour() has accepted, and the result is fully opaque. For example,
// a0a8e0 becomes 160, 168, 224.
Colour hex_colour(const std::string& digits) {
    const unsigned long value = std::stoul(digits, nullptr, 16);
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value), 255};
}

}  // namespace

const Ramp& Painter::ramp_named(std::string_view name) const {
    // The "room-" version wins when both exist, so a palette can give a plain name another ramp
    // for rooms.
    const Ramp* ramp = palette_.find("room-" + std::string(name));
    if (!ramp) ramp = palette_.find(name);
    if (!ramp) throw Mistake("there is no ramp or material '" + std::string(name) + "'");
    return *ramp;
}

// Tries the built-in fields, then materials. An empty result is not an error here, as
// read_action() goes on to try the name as a ramp. Past the first lookup, line_ must be set.
std::optional<Field> Painter::field_named(const std::string& name) {
    if (const auto field = find_field(name)) return field;
    const Statement* material = library_.find(name, line_->file());
    if (!material || sort_of(*material) != "material") return std::nullopt;
    // Weaving runs a second painter over the material's own lines at frame 0, with the material's
    // size as its stage.
    if (!tiles_.contains(material)) {
        const Stage stage{.width = material->source.integer(2), .height = material->source.integer(3)};
        if (stage.width < 1 || stage.height < 1) material->fail("a material needs a size");
        Painter weaver(library_, palette_, stage, 0);
        // Depth goes up by ten per nested material, so one that uses itself passes 60 after a few
        // rounds and fails before the next draw, instead of recursing without end.
        weaver.context_.depth = context_.depth + 10;
        if (context_.depth > 60) material->fail("a material is made of itself");
        weaver.draw(*material);
        tiles_[material] = weaver.layer().tile();
    }
    return Field{nullptr, &tiles_[material], 1};
}

// The order of the tests settles clashes: a hex colour comes before a name, and a field or
// material before a ramp.
Paint Painter::read_action(const std::string& text) {
    using Action = Paint::Action;
    Paint paint;
    if (is_hex_colour(text)) {
        paint.action = Action::colour;
        paint.exact = hex_colour(text);
        return paint;
    }
    const std::string name(leading_name(text)), rest = text.substr(name.size());
    // Nothing after the name means the usual amount, a star scales it and a bare number replaces
    // it. With a usual 2, "*3" gives 6 and "3" gives 3.
    const auto amount = [&](float usual) {
        if (rest.empty()) return usual;
        const bool is_factor = rest.starts_with('*');
        return static_cast<float>(scope_.number({"", rest.substr(is_factor)})) * (is_factor ? usual : 1);
    };
    if (name == "none") return paint;
    if (name.empty()) {
        if (!text.starts_with('+') && !text.starts_with('-')) throw Mistake("'" + text + "' is not a paint");
        // Text with no name must carry a sign, so "+2" shades by two steps and "-1" by minus one.
        return Paint::shade(amount(0));
    }
    if (name == "erase") {
        paint.action = Action::erase;
    } else if (name == "shine") {
        paint.action = Action::shine;
        paint.amount = amount(1);
    } else if (name == "mirror") {
        paint.action = Action::mirror;
        paint.amount = amount(1) / 2;
        paint.mirror_line = static_cast<int>(scope_.number({"", "floor"}));
    } else if (const auto field = field_named(name)) {
        paint = Paint::shade(amount(field->usual_steps));
        paint.fields.push_back(*field);
    } else {
        const std::size_t digits = name.find_first_of("0123456789");
        paint.action = Action::colour;
        // For "wood3" the ramp is "wood" and the step 3. Looking up the ramp first means an
        // unknown word is reported as such, and the hint about steps is kept for ramps that exist.
        paint.ramp = &ramp_named(name.substr(0, digits));
        if (digits == std::string::npos) throw Mistake("'" + name + "' needs a step, as in " + name + "3");
        paint.amount = static_cast<float>(scope_.number({"", text.substr(digits)}));
    }
    return paint;
}

// ACTION[@ALPHA][:FIELD]...
Paint Painter::paint_named(const std::string& text) {
    const auto pieces = split_at(text, ':');
    const auto head = split_at(pieces[0], '@');
    Paint paint = read_action(head[0]);
    // The mere presence of "@" turns smooth on, even when the alpha after it is 1.
    paint.smooth = head.size() > 1;
    if (paint.smooth) paint.alpha = static_cast<float>(scope_.number({"", head[1]}));
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        const auto field = field_named(pieces[index]);
        if (!field) throw Mistake("there is no gradient, noise or material '" + pieces[index] + "'");
        paint.fields.push_back(*field);
    }
    return paint;
}

Colour Painter::colour_named(const std::string& text) {
    const Paint paint = paint_named(text);
    if (paint.action != Paint::Action::colour) throw Mistake("'" + text + "' is not a colour");
    if (!paint.ramp) return paint.exact;
    // A step beyond the ramp takes its nearest end: step 9 on a ramp of five gives index 4.
    return (
        *paint.ramp)[std::clamp(static_cast<int>(paint.amount), 0, static_cast<int>(paint.ramp->size()) - 1)];
}

// The paint is taken by value because the context rewrites it before it reaches the canvas.
void Painter::apply(const Figure& figure, Paint paint) {
    if (paint.action == Paint::Action::nothing) return;
    if (paint.action == Paint::Action::shine && context_.unlit) return;
    // In a silhouette colour paints keep their alpha and fields but take the flat colour, shades
    // and shines vanish, and erasing still cuts holes.
    if (context_.flat && paint.action != Paint::Action::erase) {
        if (paint.action != Paint::Action::colour) return;
        paint.ramp = context_.flat->ramp;
        paint.exact = context_.flat->exact;
        paint.amount = context_.flat->amount;
    } else if (paint.ramp) {
        // There is no early exit, so the pairs a to b and b to c turn a into c.
        for (const auto& [from, to] : context_.swaps) {
            if (paint.ramp == from) paint.ramp = to;
        }
        paint.amount += context_.tone;
    }
    context_.canvas->paint(context_.clip ? intersect(figure.shape, *context_.clip) : figure.shape, paint,
                           context_.transform, figure.area);
}

// Paints go on in the order written, so later ones lie over earlier ones.
void Painter::apply(const Figure& figure, Arguments& arguments) {
    while (arguments.has_plain()) apply(figure, paint_named(arguments.text()));
}

}  // namespace mossbay::bake::places
