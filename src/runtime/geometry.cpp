/*
 * Measures the distance between boxes and converts between directions and offsets, negating y both
 * ways because it grows downward while angles turn counterclockwise.
 */
#include "runtime/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mossbay {
namespace {

constexpr double radians_per_degree = std::numbers::pi / 180;

/// Keeps a fall straight: the cosine of 270 degrees is not quite 0.
double without_dust(double value) { return std::abs(value) < 1e-12 ? 0 : value; }

}  // namespace

double gap(const Box& a, const Box& b) {
    // Overlap along an axis counts as 0. Boxes 3 apart across and 4 down are 5 apart.
    const double across = std::max({a.left - b.right, b.left - a.right, 0.0});
    const double down = std::max({a.top - b.bottom, b.top - a.bottom, 0.0});
    return std::sqrt(across * across + down * down);
}

Point heading(double direction, double length) {
    const double angle = direction * radians_per_degree;
    return {without_dust(std::cos(angle)) * length, without_dust(-std::sin(angle)) * length};
}

double direction_of(Point offset) {
    if (offset == Point{}) return 0;
    const double degrees = std::atan2(-offset.y, offset.x) / radians_per_degree;
    // atan2 gives -180 to 180, so straight down, {0, 5}, comes out as -90 and becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace mossbay
