// Reads SVG path data, and flattens its curves into straight pieces.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/places/script.hpp"
#include "bake/places/shape.hpp"

namespace mossbay::bake::places {
namespace {

// A t beyond 1 runs on past b, which follow() uses to mirror a control point.
Point between(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }
// About one piece for every 3 units, within limits: a length of 30 gives 10 pieces, 6 gives 4 and
// 600 gives 48.
int pieces_for(double length) { return std::clamp(static_cast<int>(length / 3), 4, 48); }

class PathReader {
public:
    // Keeps a view, not a copy, so the text must outlive the reader.
    explicit PathReader(std::string_view data) : rest_(data) {}

    Path read() {
        char command = 'M';
        while (skip_gaps()) {
            if (std::isalpha(static_cast<unsigned char>(rest_[0]))) {
                command = rest_[0];
                rest_.remove_prefix(1);
            } else if (command == 'z' || command == 'Z') {
                // Closing a path reads no numbers, so repeating it for a stray number would never
                // move forward.
                fail();
            }
            relative_ = std::islower(static_cast<unsigned char>(command));
            follow(static_cast<char>(std::toupper(command)));
            // Further pairs after a move are lines, as SVG has it: "M0 0 10 0 10 10" is one move
            // and two lines.
            if (command == 'M') command = 'L';
            if (command == 'm') command = 'l';
        }
        return path_;
    }

private:
    [[noreturn]] void fail() const {
        throw Mistake(rest_.empty() ? "the path ends too soon"
                                    : "cannot read the path at '" + std::string(rest_.substr(0, 16)) + "'");
    }

    bool skip_gaps() {
        // Plus signs count as gaps because from_chars does not accept them. The min handles text
        // that is all gaps, where the search finds nothing.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,+"), rest_.size()));
        return !rest_.empty();
    }

    double number() {
        skip_gaps();
        // `-{w}` with a negative w.
        if (rest_.starts_with("--")) rest_.remove_prefix(2);
        double value = 0;
        const auto [end, error] =
            std::from_chars(rest_.data(), rest_.data() + rest_.size(), value, std::chars_format::fixed);
        // Written as a negated comparison so that a NaN is refused as well as a value that is too
        // large.
        if (error != std::errc{} || !(std::abs(value) < 1e6)) fail();
        // Stops where the number ends, so "10-5" reads as 10 and then -5 with no gap between.
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    // The pen stays put until line_to(), so all the points of a relative curve are measured from
    // its start.
    double x() { return number() + (relative_ ? pen_.x : 0); }
    double y() { return number() + (relative_ ? pen_.y : 0); }
    Point point() { return {x(), y()}; }

    void follow(char command) {
        if (path_.empty() && command != 'M') throw Mistake("a path starts with M");
        // With the last control at 2,0 and the pen at 5,0 this is 8,0. After a straight line the
        // control equals the pen, and so does the mirror.
        const Point mirrored = between(control_, pen_, 2);
        switch (command) {
            case 'M': path_.emplace_back(); return line_to(point());
            case 'L': return line_to(point());
            case 'H': return line_to({x(), pen_.y});
            case 'V': return line_to({pen_.x, y()});
            // Going back to the first point also puts the pen there. A contour has one by then, as
            // M adds it.
            case 'Z': return line_to(path_.back().front());
            case 'Q': return curve({pen_, point(), point()});
            case 'T': return curve({pen_, mirrored, point()});
            case 'C': return curve({pen_, point(), point(), point()});
            case 'S': return curve({pen_, mirrored, point(), point()});
            case 'A': return arc();
            default: throw Mistake(std::string("paths have no command ") + command);
        }
    }

    // Resets the control along with the pen, so that a line leaves nothing to mirror.
    void line_to(Point to) { path_.back().push_back(control_ = pen_ = to); }

    void curve(const Contour& controls) {
        const int pieces =
            pieces_for(distance(controls[0], controls[1]) + distance(controls[1], controls.back()));
        for (int piece = 1; piece <= pieces; ++piece) {
            // Repeated blending between neighbours shrinks the list to the one point on the curve,
            // which works for three controls or four. It overwrites the list, hence a new copy for
            // each piece.
            Contour points = controls;
            for (std::size_t count = points.size() - 1; count > 0; --count) {
                for (std::size_t index = 0; index < count; ++index) {
                    points[index] = between(points[index], points[index + 1], 1.0 * piece / pieces);
                }
            }
            line_to(points[0]);
        }
        // Must follow the loop, since line_to() has just reset the control that T and S mirror.
        control_ = controls[controls.size() - 2];
    }

    // Worked out on the unit circle that the ellipse is a stretched and turned copy of.
    void arc() {
        const double rx = std::abs(number()), ry = std::abs(number()), tilt = number();
        const bool large = number() != 0, clockwise = number() != 0;
        const Point end = point();
        // Besides flattening an arc without a radius, this keeps the chord from being zero where
        // it is divided by below.
        if (rx == 0 || ry == 0 || distance(pen_, end) == 0) return line_to(end);
        const Transform stretch = Transform{}.turned(tilt).scaled(rx, ry);
        const Point a = stretch.inverse()(pen_), b = stretch.inverse()(end), middle = between(a, b, .5);
        // Radii too short to span the ends are enlarged: a chord of 3 gives a radius of 1.5 with
        // the centre at its middle.
        const double chord = distance(a, b), radius = std::max(1.0, chord / 2);
        // How far the centre lies from the chord's middle, in chord lengths; the two flags pick
        // the side.
        const double rise =
            std::sqrt(radius * radius - chord * chord / 4) / chord * (large == clockwise ? -1 : 1);
        const Point centre{middle.x - (b.y - a.y) * rise, middle.y + (b.x - a.x) * rise};
        const double from = std::atan2(a.y - centre.y, a.x - centre.x);
        double sweep = std::atan2(b.y - centre.y, b.x - centre.x) - from;
        // A sweep in the wrong direction goes the other way round: 1.57 becomes about -4.71.
        if ((sweep > 0) != clockwise) sweep += (clockwise ? 2 : -2) * std::numbers::pi;
        const int pieces = pieces_for(std::abs(sweep) * radius * std::max(rx, ry));
        for (int piece = 1; piece < pieces; ++piece) {
            const double angle = from + sweep * piece / pieces;
            line_to(stretch({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}));
        }
        // The exact end point is used rather than a computed one, so rounding cannot leave a gap.
        line_to(end);
    }

    std::string_view rest_;
    Path path_;
    Point pen_, control_;
    bool relative_ = false;
};

}  // namespace

Path parse_path(std::string_view data) { return PathReader(data).read(); }

}  // namespace mossbay::bake::places
