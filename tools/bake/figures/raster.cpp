/*
 * Turns strokes into masks of pixels. A stroke's vertices become a curve, which is then filled,
 * traced as a thin line or widened into a ribbon and filled; discs and single pixels skip the
 * curve. Pixel x covers the span from x to x + 1 throughout. The mask is sized before drawing, so
 * its margin has to hold whatever width a stroke adds to its path. Grids go another way: each
 * pixel of the mask looks up the letter that lands on it.
 */
#include "bake/figures/raster.hpp"

namespace mossbay::bake::figures {
namespace {

using Path = std::vector<Point>;

// The right and bottom edges are exclusive, so a single point gives an area of one pixel.
Area bounds(const Path& path) {
    Area area;
    for (const Point point : path) {
        const int x = floor_to_int(point.x);
        const int y = floor_to_int(point.y);
        area = area.joined({x, y, x + 1, y + 1});
    }
    return area;
}

// The small addend keeps a zero vector at zero instead of dividing by zero.
Point unit(Point vector) { return vector * (1 / (vector.length() + 1e-6)); }

/// A curve through the points that is smooth except at the corners.
Path spline(const Path& points, const std::vector<Vertex>& vertices, bool closed) {
    constexpr int steps = 6;
    const std::size_t count = points.size();
    // At a smooth point the curve runs parallel to the line between the two neighbours, so
    // adjoining segments meet without a kink. Corners and open ends use the chord itself, and a
    // segment with the chord at both ends comes out straight.
    const auto tangent = [&](std::size_t index, Point chord) {
        if (vertices[index].corner || (!closed && (index == 0 || index == count - 1))) return chord;
        return unit(points[(index + 1) % count] - points[(index + count - 1) % count]) * chord.length();
    };
    Path path;
    for (std::size_t from = 0; from < (closed ? count : count - 1); ++from) {
        const std::size_t to = (from + 1) % count;
        const Point chord = points[to] - points[from];
        const Point leaving = tangent(from, chord);
        const Point arriving = tangent(to, chord);
        // Stops short of the segment's end, which the next segment adds as its start. An open path
        // gets its last point after the loop.
        for (int step = 0; step < steps; ++step) {
            const double t = 1.0 * step / steps;
            path.push_back(points[from] + chord * (t * t * (3 - 2 * t)) + leaving * (t * (t - 1) * (t - 1)) +
                           arriving * (t * t * (t - 1)));
        }
    }
    if (!closed) path.push_back(points.back());
    return path;
}

/// Marks the pixels that the outline covers by half or more.
void fill(Mask& mask, const Path& outline) {
    constexpr int scans = 6;
    // The growth gives the cover spare columns at both sides; the row loop leaves out the extra
    // rows.
    const Area area = bounds(outline).grown(1);
    std::vector<std::pair<double, int>> crossings;
    std::vector<double> cover;
    for (int y = area.top + 1; y < area.bottom - 1; ++y) {
        cover.assign(area.width(), 0);
        for (int scan = 0; scan < scans; ++scan) {
            const double level = y + (scan + 0.5) / scans;
            crossings.clear();
            Point from = outline.back();
            for (const Point to : outline) {
                // Counting a level as part of only one side makes an edge joint count once, and
                // skips level edges, whose height of zero would be the divisor below.
                if ((from.y <= level) != (to.y <= level)) {
                    crossings.emplace_back(from.x + (to.x - from.x) * (level - from.y) / (to.y - from.y),
                                           to.y > from.y ? 1 : -1);
                }
                from = to;
            }
            std::ranges::sort(crossings);
            // Whatever has a winding other than zero is inside, so an outline that overlaps itself
            // in the same direction leaves no hole.
            int winding = 0;
            for (std::size_t index = 0; index + 1 < crossings.size(); ++index) {
                winding += crossings[index].second;
                const double left = crossings[index].first;
                const double right = crossings[index + 1].first;
                for (int x = floor_to_int(left); winding != 0 && x < right; ++x) {
                    // Adds the covered part of the pixel: a span from 2.25 to 3.5 gives 0.75 to
                    // pixel 2 and 0.5 to pixel 3.
                    cover[x - area.left] += std::min(right, x + 1.0) - std::max(left, x + 0.0);
                }
            }
        }
        for (int x = area.left; x < area.right; ++x) {
            // Just under half of the six scans, so that rounding cannot lose a pixel that is
            // covered by exactly half.
            if (cover[x - area.left] > scans * 0.499) mask.at(x, y) = 1;
        }
    }
}

/// One pixel wide, with no doubled corners.
void trace(Mask& mask, const Path& path) {
    std::vector<std::pair<int, int>> pixels;
    for (std::size_t index = 0; index + 1 < path.size(); ++index) {
        const Point chord = path[index + 1] - path[index];
        // Samples lie less than half a pixel apart, so the line has no gaps.
        const int steps = floor_to_int(chord.length() * 2) + 1;
        for (int step = 0; step <= steps; ++step) {
            const Point point = path[index] + chord * (1.0 * step / steps);
            const std::pair pixel{floor_to_int(point.x), floor_to_int(point.y)};
            if (!pixels.empty() && pixel == pixels.back()) continue;
            if (pixels.size() > 1) {
                const auto [x, y] = pixels[pixels.size() - 2];
                // After (0,0) and (1,0), the pixel (1,1) already touches the first one diagonally,
                // so (1,0) is dropped. Pixels are marked only at the end because of such removals.
                if (std::abs(pixel.first - x) < 2 && std::abs(pixel.second - y) < 2) pixels.pop_back();
            }
            pixels.push_back(pixel);
        }
    }
    for (const auto& [x, y] : pixels) mask.at(x, y) = 1;
}

/// The outline of a ribbon along the path.
Path widen(const Path& path, double width, bool tapers) {
    Path directions;
    double total = 1e-6;
    for (std::size_t index = 0; index < path.size(); ++index) {
        const std::size_t before = index == 0 ? 0 : index - 1;
        const std::size_t after = std::min(index + 1, path.size() - 1);
        directions.push_back((path[after] - path[before]) * (1.0 / static_cast<double>(after - before)));
        total += directions.back().length();
    }
    Path outline(path.size() * 2);
    double travelled = 0;
    for (std::size_t index = 0; index < path.size(); ++index) {
        travelled += directions[index].length();
        // Near 0 at the ends and 1 in the middle. A taper 4 wide is thus about 2.15 to each side
        // midway and little more than 0.15 at its tips.
        const double swell = std::pow(std::abs(std::sin(std::numbers::pi * travelled / total)), 0.7);
        const Point aside =
            unit(directions[index]).turned(-90) * (tapers ? width / 2 * swell + 0.15 : width / 2);
        outline[index] = path[index] + aside;
        // The second side is stored backwards, so that both sides form one closed loop.
        outline[outline.size() - 1 - index] = path[index] - aside;
    }
    return outline;
}

/// Centred on a pixel or between four, whichever makes it round.
Path circle(Point centre, double radius) {
    // A radius of 1.5 is 3 pixels across and centres on a pixel; a radius of 2 is 4 across and
    // centres on a pixel corner.
    const double half = floor_to_int(radius * 2) % 2 == 1 ? 0.5 : 0;
    const Point snapped{floor_to_int(centre.x) + half, floor_to_int(centre.y) + half};
    Path outline;
    for (int angle = 0; angle < 360; angle += 18) outline.push_back(snapped + Point{radius, 0}.turned(angle));
    return outline;
}

}  // namespace

Mask rasterise(const Stroke& stroke, const std::vector<Point>& points) {
    const bool closed = stroke.form == Form::area || stroke.form == Form::oval;
    const bool scattered = stroke.form == Form::disc || stroke.form == Form::pixel;
    const Path path = scattered ? points : spline(points, stroke.vertices, closed);
    // The margin makes room for the radius of a disc or the width of a ribbon, and for snapping to
    // pixels.
    Mask mask(bounds(path).grown(floor_to_int(std::abs(stroke.size)) + 2));
    if (closed) {
        fill(mask, path);
    } else if (stroke.form == Form::line) {
        trace(mask, path);
    } else if (stroke.form == Form::disc) {
        for (const Point point : path) fill(mask, circle(point, stroke.size));
    } else if (stroke.form == Form::pixel) {
        for (const Point point : path) mask.at(floor_to_int(point.x), floor_to_int(point.y)) = 1;
    } else {
        fill(mask, widen(path, stroke.size, stroke.form == Form::taper));
    }
    return mask;
}

Mask rasterise_grid(const Stroke& stroke, const Bone& bone) {
    const Point pivot = stroke.vertices[0].point.rounded();
    const Point origin = bone.origin.rounded();
    const double quarters = std::round(bone.angle / 90) * 90;
    const double rest = bone.angle - quarters;
    // The remainder after whole quarters picks the shear: an angle of 100 leaves 10 and gives
    // none, 110 leaves 20 and gives 0.25, 125 leaves 35 and gives 0.5.
    const double shear = std::abs(rest) <= 14 ? 0 : std::copysign(std::abs(rest) < 30 ? 0.25 : 0.5, rest);

    Path corners;
    for (std::size_t row = 0; row < stroke.rows.size(); ++row) {
        for (const std::size_t column : {std::size_t{0}, stroke.rows[row].size()}) {
            const Point cell{static_cast<double>(column), static_cast<double>(row)};
            corners.push_back(origin + (cell - pivot).turned(bone.angle));
        }
    }
    // The corners are turned by the true angle but the pixels by quarters and shears, so the
    // margin has to absorb the difference.
    Mask mask(bounds(corners).grown(shear == 0 ? 6 : 10));
    mask.area().for_each([&](int x, int y) {
        // Works back from the pixel's centre to the grid, so that the turned picture has no holes.
        Point local = (Point{x + 0.5, y + 0.5} - origin).turned(-quarters);
        // Each step shifts whole columns or rows by whole pixels, so no cell is lost or doubled.
        // The second uses the y that the first has changed, so their order matters.
        local.y -= std::round(local.x * shear);
        local.x += std::round(local.y * shear);
        // A negative position becomes a huge unsigned number, so the single comparison below
        // rejects both sides.
        const auto column = static_cast<std::size_t>(floor_to_int(local.x + pivot.x));
        const auto row = static_cast<std::size_t>(floor_to_int(local.y + pivot.y));
        if (row < stroke.rows.size() && column < stroke.rows[row].size() && stroke.rows[row][column] != '.') {
            mask.at(x, y) = stroke.rows[row][column];
        }
    });
    return mask;
}

}  // namespace mossbay::bake::figures
