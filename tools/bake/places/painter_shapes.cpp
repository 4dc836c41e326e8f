// The verbs that draw.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/places/lettering.hpp"
#include "bake/places/painter.hpp"

namespace mossbay::bake::places {
namespace {

Area read_area(Arguments& arguments) {
    // A braced list is evaluated from left to right, which is what ties the numbers to x, y, width
    // and height.
    return {arguments.number(), arguments.number(), arguments.number(), arguments.number()};
}

}  // namespace

Painter::Figure Painter::filled(const Path& path) const {
    return {fill(path, context_.transform), bounds(path)};
}

// Takes just the words that describe the shape, and leaves the paints after them for apply().
Painter::Figure Painter::read_figure(std::string_view sort, Arguments& arguments) {
    if (sort == "rect") {
        const Area area = read_area(arguments);
        return filled(rectangle(area, arguments.number("round", 0)));
    }
    if (sort == "oval") {
        const Area area = read_area(arguments);
        // Here the four numbers are a centre and two radii, not a corner and a size.
        return filled(ellipse({area.x, area.y}, area.width, area.height));
    }
    if (sort == "path") return filled(parse_path(arguments.text()));
    if (sort == "line") {
        const Path path = parse_path(arguments.text());
        return {stroke(path, arguments.number(), context_.transform), bounds(path)};
    }
    if (sort != "all") throw Mistake("expected rect, oval, path or line, not '" + std::string(sort) + "'");
    const Area whole{0, 0, 1.0 * stage_.width, 1.0 * stage_.height};
    // The empty transform makes "all" cover the whole picture even inside a moved or scaled group;
    // a clip still applies.
    return {fill(rectangle(whole), {}), whole};
}

// The light falls from the upper right.
void Painter::bevel(const Area& area, float steps) {
    const auto [x, y, width, height] = area;
    // The side edges start one unit down and are two shorter, so no corner is shaded twice. With a
    // height of 8, the sides cover rows 1 to 6. Negative steps swap light and dark, which gives
    // inset() its sunken look.
    for (const Area& edge : {Area{x, y, width, 1}, Area{x + width - 1, y + 1, 1, height - 2}}) {
        apply(filled(rectangle(edge)), Paint::shade(steps));
    }
    for (const Area& edge : {Area{x, y + height - 1, width, 1}, Area{x, y + 1, 1, height - 2}}) {
        apply(filled(rectangle(edge)), Paint::shade(-steps));
    }
}

void Painter::box(Arguments& arguments) {
    const Area area = read_area(arguments);
    // The shadow goes first and the box then hides most of it. For a box at 10,10 of 20 by 8, what
    // stays visible is column 9 and row 18.
    apply(filled(rectangle({area.x - 1, area.y + 1, area.width + 1, area.height + 1})), Paint::shade(-1));
    apply(filled(rectangle(area)), arguments);
    bevel(area, 1);
}

void Painter::inset(Arguments& arguments) {
    const Area area = read_area(arguments);
    apply(filled(rectangle(area)), arguments);
    bevel(area, -1);
}

void Painter::soft(Arguments& arguments) {
    const auto [x, y, width, height] = read_area(arguments);
    const double radius = arguments.number();
    const Paint colour = paint_named(arguments.text());
    const auto coat = [&](const Area& area, float steps) {
        Paint paint = colour;
        paint.amount += steps;
        apply(filled(rectangle(area, radius)), paint);
    };
    // Order makes the rim: each coat covers part of the last. What remains is a light top row and
    // right column, and a dark left column with two dark rows at the bottom.
    apply(filled(rectangle({x - 1, y, width + 1, height + 1}, radius)), Paint::shade(-1));
    coat({x, y, width, height}, -1);
    coat({x + 1, y, width - 1, height - 3}, 1);
    coat({x + 1, y + 1, width - 2, height - 3}, 0);
    // Any further paints go over the whole rounded shape, rim included.
    apply(filled(rectangle({x, y, width, height}, radius)), arguments);
}

void Painter::text(Arguments& arguments) {
    const double x = arguments.number(), y = arguments.number(), zoom = arguments.number("zoom", 1);
    const std::string words = arguments.text();
    const Lettering lettering{static_cast<int>(arguments.number("size", 12)),
                              static_cast<int>(arguments.number("gap", 0)), arguments.flag("bold"),
                              arguments.flag("down")};
    const Inscription inscription = inscribe(words, lettering);
    // The width is in glyph units, so the indent is multiplied by the zoom when the transform is
    // moved.
    const int indent = arguments.flag("centred") ? inscription.width / 2 : 0;
    const Transform outer = context_.transform;
    context_.transform = outer.moved(x - indent * zoom, y).scaled(zoom, zoom);
    // A sign still reads forwards on a part that is flipped.
    if (outer.xx < 0 && outer.yy > 0)
        context_.transform = context_.transform.moved(inscription.width, 0).scaled(-1, 1);
    if (const Word* edge = arguments.option("edge")) {
        Path thick;
        // Each glyph pixel becomes a line of no length, which the stroke thickens into a dot. Its
        // width of 1 + 2 / zoom, scaled by the zoom, is zoom + 2, so the edge is equally thick at
        // any zoom.
        for (const Contour& pixel : inscription.path) thick.push_back({pixel[2], pixel[2]});
        // Drawn before the letters, which then cover its middle.
        apply({stroke(thick, 1 + 2 / zoom, context_.transform), bounds(inscription.path)},
              paint_named(scope_.text(*edge)));
    }
    const Figure letters = filled(inscription.path);
    apply(letters, arguments);
    // Must come before the transform is restored, because note_words() measures scale and turn
    // from it.
    note_words(context_.clip ? intersect(letters.shape, *context_.clip) : letters.shape, lettering.size,
               words);
    context_.transform = outer;
}

// A silhouette's words cannot be read, and words cut off by the edge of the picture are only what shows.
// Their glyphs are marked on the canvas, so that what is painted over them afterwards is known.
void Painter::note_words(const Shape& letters, int size, const std::string& text) {
    if (context_.flat) return;
    // Starts inside out, so that the first visible span sets all four sides.
    Box box{stage_.width, stage_.height, 0, 0};
    Shape shown;
    for (const Span& span : letters) {
        if (span.y < 0 || span.y >= stage_.height) continue;
        // Spans end before their right value: in a picture 320 wide, 310 to 330 becomes 310 to
        // 320.
        const int left = std::max(span.left, 0), right = std::min(span.right, stage_.width);
        if (left >= right) continue;
        shown.push_back({span.y, left, right});
        box = {std::min(box.left, left), std::min(box.top, span.y), std::max(box.right, right),
               std::max(box.bottom, span.y + 1)};
    }
    // Words wholly out of the picture take no number, so marks and stored runs stay in step.
    if (shown.empty()) return;
    const Transform& laid = context_.transform;
    std::vector<LaidWords>& runs = words_[context_.canvas];
    runs.push_back({{.bounds = box,
                     .across = std::hypot(laid.xx, laid.yx),
                     .down = std::hypot(laid.xy, laid.yy),
                     .turned = std::atan2(laid.yx, laid.xx) * 180 / std::numbers::pi,
                     .size = size,
                     .text = text},
                    shown});
    // The run is stored first, so marks count from 1.
    context_.canvas->lay_words(shown, static_cast<int>(runs.size()));
}

void Painter::grid(Arguments& arguments) {
    const double left = arguments.number(), top = arguments.number();
    std::map<char, Paint> legend;
    for (const Word* word : arguments.take_rest()) {
        if (word->key.size() != 1) throw Mistake("expected letter=paint, as in a=wood3");
        // A letter given twice keeps the later paint.
        legend[word->key[0]] = paint_named(scope_.text(*word));
    }
    double y = top;
    for (const Statement& row : line_->body) {
        double x = left;
        for (const char letter : row.source.text) {
            if (letter != '.') {
                if (!legend.contains(letter))
                    row.fail(std::string("the grid has no paint for '") + letter + "'");
                // Cells are one unit of the current transform, not one pixel, and pass through
                // apply() so that clips, swaps and tone hold for them too.
                apply(filled(rectangle({x, y, 1, 1})), legend[letter]);
            }
            ++x;
        }
        ++y;
    }
    // The rows under this line were read as cells, so the body counts as used.
    body_was_used_ = true;
}

}  // namespace mossbay::bake::places
