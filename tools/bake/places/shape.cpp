/*
 * Turns outlines in real coordinates into rows of pixels. A path is a list of contours; filling it
 * through a transform gives spans, each a row with a left column that is included and a right one
 * that is not. Strokes are built from many small spans and filled pieces that overlap, then merged
 * so that no pixel is covered twice. Clipping works on finished spans and relies on their order by
 * row.
 */
#include "bake/places/shape.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace mossbay::bake::places {
namespace {

constexpr double pi = std::numbers::pi;

// The first pixel whose centre lies beyond a coordinate.
int pixel_after(double coordinate) { return static_cast<int>(std::floor(coordinate + .499)); }

Shape merged(Shape spans) {
    std::ranges::sort(spans, [](Span a, Span b) { return std::tie(a.y, a.left) < std::tie(b.y, b.left); });
    Shape shape;
    for (const Span& span : spans) {
        // Spans that merely touch are joined too: 2 to 5 and 5 to 8 become 2 to 8. The maximum is
        // needed because a later span may end inside the earlier one.
        if (!shape.empty() && shape.back().y == span.y && shape.back().right >= span.left) {
            shape.back().right = std::max(shape.back().right, span.right);
        } else {
            shape.push_back(span);
        }
    }
    return shape;
}

// One pixel in each column, or in each row of a steep line.
void add_hairline(Shape& spans, Point from, Point to) {
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    // Swapping the axes lets one loop serve both cases; the span below swaps them back.
    if (steep) {
        std::swap(from.x, from.y);
        std::swap(to.x, to.y);
    }
    if (from.x > to.x) std::swap(from, to);
    const double slope = to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
    // Taking off .49 leaves a shift of .009, so this finds the pixel that holds the coordinate,
    // with a little slack for rounding. From (.5, .5) to (4.5, 2.5) the columns 0 to 4 get the
    // rows 0, 1, 1, 2, 2.
    for (int along = pixel_after(from.x - .49); along <= pixel_after(to.x - .49); ++along) {
        const int across =
            pixel_after(from.y + slope * (std::clamp(along + .5, from.x, to.x) - from.x) - .49);
        spans.push_back(steep ? Span{along, across, across + 1} : Span{across, along, along + 1});
    }
}

void add_thick_line(Shape& spans, Point from, Point to, double radius) {
    // The points are already in pixels, so the pieces are filled with a default transform.
    const auto add = [&](const Path& path) { std::ranges::copy(fill(path, {}), std::back_inserter(spans)); };
    add(ellipse(from, radius, radius));
    add(ellipse(to, radius, radius));
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // Without a direction there is no rectangle to add, and dividing by the length would fail; the
    // disc alone remains as a dot.
    if (length == 0) return;
    const double x = (from.y - to.y) / length * radius, y = (to.x - from.x) / length * radius;
    add({{{from.x + x, from.y + y}, {to.x + x, to.y + y}, {to.x - x, to.y - y}, {from.x - x, from.y - y}}});
}

}  // namespace

Transform Transform::moved(double x, double y) const {
    const Point origin = (*this)({x, y});
    // The origin snaps to whole pixels at each move, so fractions do not add up: at unit scale,
    // two moves by .4 from 0 stay at 0.
    return {xx, yx, xy, yy, std::floor(origin.x + .5), std::floor(origin.y + .5)};
}

Transform Transform::turned(double degrees) const {
    const double c = std::cos(degrees * pi / 180), s = std::sin(degrees * pi / 180);
    return {xx * c + xy * s, yx * c + yy * s, xy * c - xx * s, yy * c - yx * s, x0, y0};
}

Transform Transform::inverse() const {
    // A transform that flattens everything to a line has d = 0 and no inverse, so callers need one
    // with some area.
    const double d = xx * yy - xy * yx;
    return {yy / d, -yx / d, -xy / d, xx / d, (xy * y0 - yy * x0) / d, (yx * x0 - xx * y0) / d};
}

// The scale that keeps the area the same: stretching by 2 and by 8 gives 4. The absolute value
// allows for mirroring.
double Transform::zoom() const { return std::sqrt(std::abs(xx * yy - xy * yx)); }

Path rectangle(const Area& area, double radius) {
    if (area.width <= 0 || area.height <= 0) return {};
    const double r = std::clamp(radius, 0.0, std::min(area.width, area.height) / 2);
    const double left = area.x + r, right = area.x + area.width - r;
    const double top = area.y + r, bottom = area.y + area.height - r;
    // The order matches the angles below, which start at 0 degrees, towards the right, and add a
    // quarter turn per corner; another order would twist the outline.
    const Contour corners = {{right, bottom}, {left, bottom}, {left, top}, {right, top}};
    if (r == 0) return {corners};
    constexpr int steps = 8;
    Contour contour;
    double quarter = 0;
    for (const Point corner : corners) {
        for (int step = 0; step <= steps; ++step) {
            const double angle = (quarter + static_cast<double>(step) / steps) * pi / 2;
            contour.push_back({corner.x + r * std::cos(angle), corner.y + r * std::sin(angle)});
        }
        ++quarter;
    }
    return {contour};
}

Path ellipse(Point centre, double rx, double ry) {
    // Larger ellipses get more points, between 16 and 96: a radius of 10 gives 40. The last point
    // repeats the first, which closes the ring for stroke().
    const int steps = 4 * std::clamp(static_cast<int>(std::max(rx, ry)), 4, 24);
    Contour contour;
    for (int step = 0; step <= steps; ++step) {
        const double angle = 2 * pi * step / steps;
        contour.push_back({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)});
    }
    return {contour};
}

Area bounds(const Path& path) {
    if (path.empty()) return {};
    // A path that is not empty must have a point in its first contour.
    Point low = path[0][0], high = low;
    for (const Contour& contour : path) {
        for (const Point p : contour) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Shape fill(const Path& path, const Transform& transform) {
    std::vector<std::pair<int, int>> crossings;  // Row, then column.
    for (const Contour& contour : path) {
        for (std::size_t index = 0; index < contour.size(); ++index) {
            Point a = transform(contour[index]), b = transform(contour[(index + 1) % contour.size()]);
            if (a.y > b.y) std::swap(a, b);
            // Only rows whose centres lie between the ends count, so a level edge adds none and is
            // never divided by its zero height. Edges that meet share the same rounded end, so a
            // corner is not counted twice and every row gets an even number of crossings.
            for (int y = pixel_after(a.y), end = pixel_after(b.y); y < end; ++y) {
                // The rounding in pixel_after may admit a row whose centre lies a hair outside the
                // edge; the clamp keeps its crossing on the edge.
                const double along = std::clamp((y + .5 - a.y) / (b.y - a.y), 0.0, 1.0);
                crossings.emplace_back(y, pixel_after(a.x + (b.x - a.x) * along));
            }
        }
    }
    std::ranges::sort(crossings);
    Shape shape;
    // Pixels between an odd crossing and the next are inside, so a contour within another cuts a
    // hole. A square from 0 to 4 has crossings at columns 0 and 4 in row 0, which give the span 0
    // to 4.
    for (std::size_t index = 0; index + 1 < crossings.size(); index += 2) {
        const Span span{crossings[index].first, crossings[index].second, crossings[index + 1].second};
        if (span.left < span.right) shape.push_back(span);
    }
    return shape;
}

Shape stroke(const Path& path, double width, const Transform& transform) {
    const double radius = width * transform.zoom() / 2;
    Shape spans;
    for (const Contour& contour : path) {
        for (std::size_t index = 1; index < contour.size(); ++index) {
            // Half a pixel is added before the transform, so that whole coordinates mean the
            // centres of pixels. Unlike fill(), this draws no line from the last point back to the
            // first.
            const Point from = transform({contour[index - 1].x + .5, contour[index - 1].y + .5});
            const Point to = transform({contour[index].x + .5, contour[index].y + .5});
            // At a zoom of 1, a width of 1 has radius .5 and becomes a hairline, while a width of
            // 2 is drawn thick.
            if (radius < .65) {
                add_hairline(spans, from, to);
            } else {
                add_thick_line(spans, from, to, radius);
            }
        }
    }
    return merged(std::move(spans));
}

Shape intersect(const Shape& shape, const Shape& clip) {
    Shape common;
    for (const Span& span : shape) {
        // The binary search needs a clip sorted by row, as fill() and merged() return it. A span
        // from 2 to 9 against clips from 0 to 4 and 6 to 12 leaves 2 to 4 and 6 to 9.
        auto other = std::ranges::lower_bound(clip, span.y, {}, &Span::y);
        for (; other != clip.end() && other->y == span.y; ++other) {
            const Span part{span.y, std::max(span.left, other->left), std::min(span.right, other->right)};
            if (part.left < part.right) common.push_back(part);
        }
    }
    return common;
}

}  // namespace mossbay::bake::places
