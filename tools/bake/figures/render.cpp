/*
 * Paints figures frame by frame and develops them into the images of a sheet. Each part becomes a
 * layer, the layers are sorted and stacked, and compose() flattens the stack into a canvas, to
 * which outline and rim light are added. Pixels keep a ramp and a step until develop(), because
 * shadows darken by steps and tints replace the ramp. Canvases also point at the tints inside the
 * figures, so the figures must outlive them. Sprites get a cell that fits all their frames,
 * portraits a fixed one.
 */
#include "bake/figures/render.hpp"

#include <limits>

#include "bake/figures/layer.hpp"

namespace mossbay::bake::figures {
namespace {

constexpr Area portrait_area{0, 0, 216, 160};
constexpr int box_half_width = 12;
constexpr double standing_height = 76;
// Larger than any real row, so comparisons with it cut nothing off.
constexpr int no_floor = std::numeric_limits<int>::max();

// A pixel whose tone has no ramp is empty.
struct Pixel {
    Tone tone;
    bool outlined = false;
    const Tint* tint = nullptr;
};
using Canvas = Plane<Pixel>;

/// A layer, and where its figure stands in the sprite.
struct Placed {
    Layer layer;
    int x = 0, y = 0;
    bool mirrored = false;
    int floor = no_floor;
    const Tint* tint = nullptr;

    // Mirrors about the left edge of column x: own column 0 lands on x - 1, and -1 on x.
    int column(int own) const { return x + (mirrored ? -1 - own : own); }
    Area area() const {
        const Area& own = layer.tones.area();
        // Mirrored, the last own column becomes the first. Own columns 2 to 4 land on x - 5 to x -
        // 3.
        const int left = column(mirrored ? own.right - 1 : own.left);
        return {left, y + own.top, left + own.width(), y + own.bottom};
    }
};

const Ramp& ramp_named(const Palette& palette, const std::string& name) {
    const Ramp* ramp = palette.find(name);
    if (ramp == nullptr) throw std::runtime_error("figures need the ramp " + in_quotes(name));
    return *ramp;
}

bool is_hidden(const Part& part, const Pose& pose) {
    // A part of a prop answers to the prop's name or to the general -prop, and not to its own
    // name.
    if (!part.prop.empty()) return pose.hides(part.prop) || pose.hides("prop");
    return pose.hides(part.name) || pose.hides((part.side == near_side ? "near_" : "far_") + part.name) ||
           (part.anchor == "head" && pose.hides("head"));
}

/// A figure's parts from back to front.
std::vector<Layer> paint_figure(const Figure& figure, const Skeleton& skeleton, int frame,
                                const Shader& shader) {
    const Pose& pose = figure.motion.at(frame);
    // A hand on its way to the prop counts as gripping once more than half of its weight is there.
    const bool grips = pose[Channel::far_hand].in(Space::prop).weight > 0.5;
    const double far_arm_depth = standard_depth("far_arm", near_side) + 0.5;
    std::vector<Layer> layers;
    for (const Part& part : figure.costume.parts()) {
        if (is_hidden(part, pose)) continue;
        double depth = figure.costume.depth(part);
        bool in_shade = part.side == far_side && part.prop.empty();
        if (part.side == far_side && grips && part.name == "hand") {
            // Tested before the reach, so a gripping hand stays just in front of the prop even
            // while that cue is on.
            depth = standard_depth("prop", near_side) + 0.5;
            in_shade = false;
        } else if (part.side == far_side && depth < far_arm_depth && pose.cued("reach")) {
            // The hundredth of the old depth keeps the moved parts in order among themselves.
            depth = standard_depth("wound", near_side) + 0.2 + depth / 100;
        } else if (part.side == near_side && depth >= standard_depth("prop", near_side) - 0.1 &&
                   depth < standard_depth("arm", near_side) + 0.5 && pose.cued("arm_front")) {
            depth = standard_depth("cape", near_side) + 0.5 + depth / 100;
        }
        layers.push_back(paint_part(part, {figure.costume, skeleton, pose, frame, shader},
                                    figure.dim + (in_shade ? 1 : 0)));
        layers.back().depth = depth;
    }
    // Parts of equal depth keep the costume's order.
    std::ranges::stable_sort(layers, {}, &Layer::depth);
    return layers;
}

Canvas compose(const std::vector<Placed>& stack, const Shader& shader) {
    Area area;
    for (const Placed& placed : stack) area = area.joined(placed.area());
    // The extra pixel on each side is where the outline goes.
    Canvas canvas(area.grown(1));
    for (const Placed& placed : stack) {
        placed.layer.tones.area().for_each([&](int x, int y) {
            // Cuts off the shadow along with the tones.
            if (y + placed.y >= placed.floor) return;
            Pixel& pixel = canvas.at(placed.column(x), y + placed.y);
            if (const Tone tone = placed.layer.tones.get(x, y); tone.ramp != nullptr) {
                // A layer without an outline keeps the mark of the pixel it covers, so that it
                // leaves no gap in the outline of what lies beneath.
                pixel = {tone, placed.layer.outlined || pixel.outlined, placed.tint};
            } else {
                // Darkens only what is already on the canvas, so the stack has to run from back to
                // front.
                pixel.tone = shader.step(pixel.tone, -placed.layer.shadow.get(x, y));
            }
        });
    }
    return canvas;
}

void add_outline(Canvas& canvas, Tone outline, int floor) {
    canvas.area().for_each([&](int x, int y) {
        if (y >= floor || canvas.get(x, y).tone.ramp != nullptr) return;
        for (const Pixel& beside :
             {canvas.get(x - 1, y), canvas.get(x + 1, y), canvas.get(x, y - 1), canvas.get(x, y + 1)}) {
            // The new pixel is not marked as outlined, or the sweep would go on growing from its
            // own work.
            if (beside.outlined) canvas.at(x, y) = {outline, false, beside.tint};
        }
    });
}

/// Cold light from behind lifts the back of a portrait off the dimmed screen.
void add_rim_light(Canvas& canvas, const Ramp& night, bool faces_left) {
    const int forward = faces_left ? -1 : 1;
    const auto covered = [&](int x, int y) { return canvas.get(x, y).tone.ramp != nullptr; };
    canvas.area().for_each([&](int x, int y) {
        Pixel& pixel = canvas.at(x, y);
        const int margin = faces_left ? portrait_area.right - 1 - x : x;
        if (margin < 3 || !pixel.outlined || pixel.tone.ramp == &night) return;
        // Lights a pixel only if two steps behind it is empty and four steps ahead is covered,
        // which leaves thin pieces alone. Facing right with the back edge at column 10, column 10
        // gets step 3, column 11 gets step 2, and column 12 stays. Lit pixels still count as
        // covered, so the sweep's order does not matter.
        if (covered(x - 2 * forward, y) || !covered(x + 4 * forward, y)) return;
        pixel.tone = {&night, covered(x - forward, y) ? 2 : 3};
    });
}

Colour colour_of(const Pixel& pixel) {
    const Colour own = (*pixel.tone.ramp)[pixel.tone.step];
    if (pixel.tint == nullptr) return own;
    const Ramp& ramp = *pixel.tint->tone.ramp;
    if (pixel.tint->flat) return ramp[pixel.tint->tone.step];
    // In a ramp of six, a grey of 100 gives 100 / 190 * 6 = 3.2 and so step 3. A grey of 200 would
    // overshoot and is held at the last step.
    const double brightness = (0.3 * own.red + 0.6 * own.green + 0.1 * own.blue) / 190;
    return ramp[std::min(static_cast<std::size_t>(brightness * static_cast<double>(ramp.size())),
                         ramp.size() - 1)];
}

Image develop(const Canvas& canvas, const Area& cell, double alpha) {
    Image image(cell.width(), cell.height());
    cell.for_each([&](int x, int y) {
        // The cell may reach beyond this frame's canvas, so the pixel is read with get().
        const Pixel pixel = canvas.get(x, y);
        if (pixel.tone.ramp == nullptr) return;
        Colour& colour = image.at(x - cell.left, y - cell.top) = colour_of(pixel);
        colour.alpha = static_cast<std::uint8_t>(std::lround(255 * alpha));
    });
    return image;
}

/// The same as the props' highlight, so that whatever answers to the player's aim looks alike.
Tone highlight_rim(const Palette& palette) { return {&ramp_named(palette, "room-sun"), 5}; }

Canvas draw_frame(const std::vector<Figure>& figures, int frame, const Shader& shader, Tone highlight) {
    const Figure& lead = figures.front();
    std::vector<Placed> stack;
    // Where someone held goes: behind the first figure's near arm and its prop.
    std::size_t embrace = 0;
    int lowest_floor = std::numeric_limits<int>::min();
    for (const Figure& figure : figures) {
        const Build& build = figure.costume.build;
        // Lines up the floors of different builds: if the lead's floor is at 50 and this one's at
        // 40, the figure moves down by 10.
        const int y = floor_to_int(figure.at.y + lead.costume.build.floor - build.floor);
        // A figure that is moved down takes its cut with it; one that is moved up is still cut at
        // the lead's floor.
        const int floor = figure.clipped_at_floor
                              ? floor_to_int(lead.costume.build.floor + std::max(figure.at.y, 0.0))
                              : no_floor;
        // One figure that is not clipped leaves the outline without a floor.
        lowest_floor = std::max(lowest_floor, floor);
        // Stays a reference, because the canvas keeps a pointer to the tint after this loop.
        const std::optional<Tint>& tint = figure.tint ? figure.tint : lead.tint;
        std::size_t next = figure.order == Order::behind ? 0
                           : figure.order == Order::held ? embrace
                                                         : stack.size();
        for (Layer& layer : paint_figure(figure, Skeleton(build, figure.motion.at(frame)), frame, shader)) {
            // Counts the layers that belong beneath someone held. If 7 of the lead's layers lie
            // behind its prop and a figure of 4 layers is put behind, a held one starts at 11. The
            // lead has to come first for this to work.
            if (&figure == &lead ? layer.depth < standard_depth("prop", near_side)
                                 : figure.order != Order::in_front)
                ++embrace;
            stack.insert(stack.begin() + static_cast<std::ptrdiff_t>(next++),
                         {std::move(layer), floor_to_int(figure.at.x), y, figure.faces_left, floor,
                          tint ? &*tint : nullptr});
        }
    }
    Canvas canvas = compose(stack, shader);
    if (lead.outlined) add_outline(canvas, lead.highlighted ? highlight : shader.outline(), lowest_floor);
    return canvas;
}

}  // namespace

Sheet render_sprite(const std::vector<Figure>& figures, const Palette& palette) {
    const Shader shader(ramp_named(palette, "ink"));
    int length = 1;
    // Shorter motions repeat or hold their last pose until the longest one ends.
    for (const Figure& figure : figures) length = std::max(length, figure.motion.length());
    std::vector<Canvas> canvases;
    Area drawn;
    for (int frame = 0; frame < length; ++frame) {
        const Canvas& canvas =
            canvases.emplace_back(draw_frame(figures, frame, shader, highlight_rim(palette)));
        canvas.area().for_each([&](int x, int y) {
            // Gathers what is drawn in all frames, so that they share one cell and the figure does
            // not jump between them.
            if (canvas.get(x, y).tone.ramp != nullptr) drawn = drawn.joined({x, y, x + 1, y + 1});
        });
    }
    if (drawn.empty()) throw std::runtime_error("nothing is drawn: the sprite needs a costume");

    const Figure& lead = figures.front();
    const Build& build = lead.costume.build;
    const int floor = floor_to_int(build.floor);
    // Taking in the origin's pixel keeps both offsets below from being negative: a cell that
    // begins at -20 has its origin at 20.
    const Area cell = drawn.joined({0, 0, 1, 1});
    Sheet sheet{{}, -cell.left, -cell.top, {}};
    for (const Canvas& canvas : canvases) sheet.frames.push_back(develop(canvas, cell, lead.alpha));
    const int height = static_cast<int>(std::lround(standing_height * build.tall));
    sheet.box = lead.box.value_or(Box{-box_half_width, floor - height, box_half_width, floor});
    // Takes precedence over a box that was given, and uses the drawn pixels without the added
    // origin.
    if (lead.box_is_picture) sheet.box = {drawn.left, drawn.top, drawn.right, drawn.bottom};
    return sheet;
}

Sheet render_portrait(const Figure& sitter, const Palette& palette) {
    const Shader shader(ramp_named(palette, "ink"));
    // Made once from the build alone, while draw_frame() makes a skeleton for each pose.
    const Skeleton skeleton(sitter.costume.build);
    Sheet sheet;
    for (int frame = 0; frame < sitter.motion.length(); ++frame) {
        std::vector<Placed> stack;
        for (Layer& layer : paint_figure(sitter, skeleton, frame, shader)) {
            // Facing left, the portrait is mirrored within its area: with no offset, own column 0
            // lands on 215.
            stack.push_back({std::move(layer),
                             floor_to_int(sitter.at.x) + (sitter.faces_left ? portrait_area.right : 0),
                             floor_to_int(sitter.at.y), sitter.faces_left, no_floor,
                             sitter.tint ? &*sitter.tint : nullptr});
        }
        Canvas canvas = compose(stack, shader);
        // Has to come before the outline, whose pixels would count as covered and hide the true
        // back edge.
        add_rim_light(canvas, ramp_named(palette, "night"), sitter.faces_left);
        if (sitter.outlined) add_outline(canvas, shader.outline(), no_floor);
        sheet.frames.push_back(develop(canvas, portrait_area, sitter.alpha));
    }
    return sheet;
}

}  // namespace mossbay::bake::figures
