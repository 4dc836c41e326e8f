#pragma once

namespace mossbay {

/// Reals are compared within this, so that ten additions of 0.1 equal 1.
inline constexpr double tolerance = 1e-5;

constexpr bool above(double a, double b) { return a > b + tolerance; }
constexpr bool below(double a, double b) { return a < b - tolerance; }
constexpr bool same(double a, double b) { return !above(a, b) && !below(a, b); }

/// A place or an offset in pixels; y grows downward.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr Box moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Box mirrored() const { return {-right, top, -left, bottom}; }

    /// Boxes that only share an edge do not overlap.
    constexpr bool overlaps(const Box& other) const {
        return below(left, other.right) && below(other.left, right) && below(top, other.bottom) &&
               below(other.top, bottom);
    }

    /// The other lies wholly inside; edges may be shared.
    constexpr bool contains(const Box& other) const {
        return !below(other.left, left) && !above(other.right, right) && !below(other.top, top) &&
               !above(other.bottom, bottom);
    }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

/// The shortest way from one box to the other; 0 when they touch.
double gap(const Box& a, const Box& b);

/// Directions are degrees counterclockwise from the right: 90 is up, 270 down.
Point heading(double direction, double length);
double direction_of(Point offset);

}  // namespace mossbay
