/*
 * Paints one part of a figure for one frame. `lay_strokes` turns each stroke whose condition holds
 * into a mask and lays the masks over one another in order, giving a plane of dabs. `paint_part`
 * then shades that merged shape as a whole and works out the shadow around it. Shifts are kept
 * apart from tones until the end, so that `Shader::step` sees their sum.
 */
#include "bake/figures/layer.hpp"

#include "bake/figures/raster.hpp"

namespace mossbay::bake::figures {
namespace {

struct Dab {
    Tone tone;
    int shift = 0;
    bool flat = false;
};

struct Mark {
    std::string_view ramp;
    int step;
};

constexpr std::pair<std::string_view, Mark> marks[] = {
    {"#", {"ink", 0}}, {"%", {"ink", 1}}, {"r", {"blood", 1}}, {"R", {"blood", 2}}, {"*", {"lamp", 1}}};

Mask cover(const Stroke& stroke, const Part& part, const Sitting& sitting) {
    // On the `drop` cue, a prop held at the near `prop` bone moves to the `free` bone; vertices on
    // other bones stay where they are.
    const bool dropped =
        part.held_by == BoneName::prop && part.side == near_side && sitting.pose.cued("drop");
    const BoneName holder = dropped ? BoneName::free : part.held_by;
    const auto bound = [&](BoneName bone) { return bone == BoneName::prop ? holder : bone; };
    if (stroke.form == Form::grid) {
        return rasterise_grid(stroke, sitting.skeleton.bone(bound(stroke.vertices[0].bone), part.side));
    }
    std::vector<Point> points;
    for (Vertex vertex : stroke.vertices) {
        // Only a gun in the near hand is pumped; elsewhere the slide stays forward.
        if (vertex.bone == BoneName::pump && (holder != BoneName::prop || part.side == far_side)) {
            vertex = {BoneName::prop, vertex.point + Point{12, 0}};
        }
        points.push_back(sitting.skeleton.place(bound(vertex.bone), part.side, vertex.point));
    }
    return rasterise(stroke, points);
}

void apply_grid(Plane<Dab>& dabs, const Stroke& stroke, const Mask& mask, const Costume& costume) {
    mask.area().for_each([&](int x, int y) {
        const char letter = mask.get(x, y);
        if (letter == 0) return;
        // A letter in neither table leaves this tone empty, which clears the pixel, whereas a zero
        // in the mask leaves it untouched.
        Tone tone;
        if (const std::size_t index = grid_letters.find(letter); index != std::string_view::npos) {
            tone = costume.tone(stroke.paints[index / tones_to_a_letter_set].dye,
                                static_cast<int>(index % tones_to_a_letter_set), *stroke.source);
        } else if (const auto mark = look_up(marks, {&letter, 1})) {
            tone = costume.tone({std::string(mark->ramp)}, mark->step, *stroke.source);
        }
        dabs.at(x, y) = {tone, 0, true};
    });
}

void apply_paint(Plane<Dab>& dabs, const Stroke& stroke, const Mask& mask, const Costume& costume) {
    const Paint& paint = stroke.paints[0];
    const Tone tone =
        paint.kind == Paint::Kind::colour ? costume.tone(paint.dye, paint.tone, *stroke.source) : Tone{};
    mask.area().for_each([&](int x, int y) {
        // Clipped strokes did not widen the area, so they may reach beyond it. This test has to
        // come before `at`, which checks no bounds.
        if (mask.get(x, y) == 0 || (stroke.clipped && dabs.get(x, y).tone.ramp == nullptr)) return;
        // A dither of 1 paints the pixels where x + y is even, 2 those where it is odd, and 0
        // paints them all.
        if (paint.dither != 0 && ((x + y) & 1) != paint.dither - 1) return;
        Dab& dab = dabs.at(x, y);
        if (paint.kind == Paint::Kind::shift) {
            // Shifts add up until a later colour or level sets them back to 0. On a bare pixel the
            // ramp stays null, so nothing shows.
            dab.shift += paint.tone;
        } else if (paint.kind == Paint::Kind::level) {
            dab = {{dab.tone.ramp, paint.tone}, 0, dab.flat};
        } else {
            dab = {tone, 0, paint.flat};
        }
    });
}

Plane<Dab> lay_strokes(const Part& part, const Sitting& sitting) {
    // The masks are kept because the plane can be allocated only once the area of all strokes is
    // known.
    std::vector<std::pair<const Stroke*, Mask>> masks;
    Area area;
    for (const Stroke& stroke : part.strokes) {
        if (!stroke.condition.holds(sitting.frame, sitting.pose)) continue;
        masks.emplace_back(&stroke, cover(stroke, part, sitting));
        if (!stroke.clipped) area = area.joined(masks.back().second.area());
    }
    Plane<Dab> dabs(area);
    for (const auto& [stroke, mask] : masks) {
        (stroke->form == Form::grid ? apply_grid : apply_paint)(dabs, *stroke, mask, sitting.costume);
    }
    return dabs;
}

}  // namespace

Tone Shader::step(Tone tone, int by) const {
    if (tone.ramp == nullptr) return tone;
    // Below a ramp's first step comes ink: step 0 of another ramp lowered by 1 gives ink 1, while
    // ink itself stops at 0.
    if (tone.step + by < 0) return {ink_, tone.ramp == ink_ ? 0 : 1};
    return {tone.ramp, std::min(tone.step + by, static_cast<int>(tone.ramp->size()) - 1)};
}

Layer paint_part(const Part& part, const Sitting& sitting, int dim) {
    const Plane<Dab> dabs = lay_strokes(part, sitting);
    if (dabs.area().empty()) return {};
    const auto covered = [&](int x, int y) { return dabs.get(x, y).tone.ramp != nullptr; };
    // The margin gives room for the shadow, which falls outside the shape.
    const Area area = dabs.area().grown(std::abs(part.cast));
    Layer layer{Plane<Tone>(area), Plane<char>(area), part.outlined};

    // Light comes from the upper right.
    const int band = part.shade;
    // The lit rim is thinner than the shaded band: a shade of 3 gives a rim of 1, and 4 gives 2.
    const int rim = 1 + band / 4;
    const Point joint = part.joint ? sitting.skeleton.place(*part.joint, part.side, {0, -1}) : Point{};
    area.for_each([&](int x, int y) {
        if (Dab dab = dabs.get(x, y); dab.tone.ramp != nullptr) {
            if (band > 0 && !dab.flat) {
                // A pixel is in shade if the shape ends within reach to its lower left; for a
                // shade of 3 the pixel tested is 3 left and 2 down. Shade is tested first, so it
                // wins where the shape is too thin for both.
                if (!covered(x - band, y + (band + 1) / 2)) {
                    --dab.shift;
                } else if (!covered(x + rim, y - rim)) {
                    dab.shift += part.light;
                }
            }
            // Strokes and shading together darken by two steps at most; `dim` comes on top of
            // that.
            layer.tones.at(x, y) = sitting.shader.step(dab.tone, std::max(dab.shift, -2) - dim);
        } else if (part.cast != 0) {
            bool beside = covered(x - 1, y) || covered(x + 1, y) || covered(x, y - 1) || covered(x, y + 1);
            // No edge is drawn within 5 pixels of the joint, so a limb runs into the body without
            // a line.
            if (beside && part.joint) beside = std::hypot(x - joint.x, y - joint.y) > 5;
            const int cast = covered(x + part.cast, y - part.cast) ? 1 : 0;
            // The stronger of edge and cast shadow counts, not their sum. A `cast` of 0 never gets
            // here, so it turns the edge off too.
            layer.shadow.at(x, y) = static_cast<char>(std::max(beside ? part.edge : 0, cast));
        }
    });
    return layer;
}

}  // namespace mossbay::bake::figures
