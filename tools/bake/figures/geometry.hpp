/*
 * Supplies the points, pixel rectangles and pixel grids that figures are drawn with. A `Plane`
 * stores values for its `Area` alone, yet `get` answers everywhere, so code can look at a pixel's
 * neighbours without checking for the border. Writing through `at` has no such check.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace mossbay::bake::figures {

/// In pixels; y grows downward, so a positive angle turns clockwise.
struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::hypot(x, y); }
    // Halves go up whatever the sign: 2.5 gives 3 and -2.5 gives -2, where `std::round` would give
    // -3.
    Point rounded() const { return {std::floor(x + 0.5), std::floor(y + 0.5)}; }
    Point turned(double degrees) const {
        const double radians = degrees * std::numbers::pi / 180;
        return {x * std::cos(radians) - y * std::sin(radians), x * std::sin(radians) + y * std::cos(radians)};
    }
};

// The small addition makes up for rounding errors, so 2.9999999999 counts as 3.
inline int floor_to_int(double value) { return static_cast<int>(std::floor(value + 1e-9)); }

/// A rectangle of pixels; right and bottom are exclusive.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Area grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    Area joined(const Area& other) const {
        // An empty area must not take part, or its corners, 0 by default, would stretch the result
        // to the origin.
        if (empty()) return other;
        if (other.empty()) return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    template <class Visit>
    void for_each(Visit visit) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) visit(x, y);
        }
    }
};

/// Values over an area of an endless plane that is blank everywhere else.
template <class Value>
class Plane {
public:
    Plane() = default;
    // Neither side may be negative, as the product would become a huge size. The values start out
    // blank.
    explicit Plane(const Area& area)
        : area_(area), values_(static_cast<std::size_t>(area.width()) * area.height()) {}

    const Area& area() const { return area_; }
    Value get(int x, int y) const { return area_.contains(x, y) ? values_[index(x, y)] : Value{}; }
    /// The pixel must lie inside the area.
    Value& at(int x, int y) { return values_[index(x, y)]; }

private:
    std::size_t index(int x, int y) const {
        // Row by row from the area's own corner: with left 3, top 5 and width 10, pixel (4, 6) is
        // at 11.
        return static_cast<std::size_t>(y - area_.top) * area_.width() + (x - area_.left);
    }

    Area area_;
    std::vector<Value> values_;
};

}  // namespace mossbay::bake::figures
