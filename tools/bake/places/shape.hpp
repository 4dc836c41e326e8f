// Geometry as runs of whole pixels. A pixel belongs to a shape when its centre does, so edges are crisp.
#pragma once

#include <string_view>
#include <vector>

namespace mossbay::bake::places {

struct Point {
    double x = 0, y = 0;
};

struct Area {
    double x = 0, y = 0, width = 0, height = 0;
};

struct Transform {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    Point operator()(Point p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
    /// The origin lands on a whole pixel, so that copies of a part come out alike.
    Transform moved(double x, double y) const;
    Transform scaled(double x, double y) const { return {xx * x, yx * x, xy * y, yy * y, x0, y0}; }
    /// Clockwise.
    Transform turned(double degrees) const;
    Transform inverse() const;
    double zoom() const;
};

using Contour = std::vector<Point>;
using Path = std::vector<Contour>;

Path rectangle(const Area& area, double radius = 0);
Path ellipse(Point centre, double rx, double ry);
/// SVG path data: M L H V Q T C S A Z, absolute and relative.
Path parse_path(std::string_view data);
Area bounds(const Path& path);

struct Span {
    int y, left, right;  ///< The right end is not part of it.
};

/// Sorted from the top left, and no pixel is in it twice.
using Shape = std::vector<Span>;

/// Even-odd, so that a contour inside another is a hole.
Shape fill(const Path& path, const Transform& transform);
/// The points of a line are pixels, not the corners between them.
Shape stroke(const Path& path, double width, const Transform& transform);
Shape intersect(const Shape& shape, const Shape& clip);

}  // namespace mossbay::bake::places
