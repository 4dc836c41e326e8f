/*
 * Paints shapes onto a grid of pixels and turns the result into an image or a tile. A pixel keeps
 * a ramp with a step along it, and a wash of plain colour on top; colour_of joins them only when a
 * colour is needed, so shading can still move the step after the paint is laid. paint works out a
 * strength for each pixel and apply carries out the paint's action. Between begin_group and
 * end_group the coloured pixels are recorded, so that the group can be rimmed, outlined and faded
 * as one thing. Groups may nest but must be closed in reverse order.
 */
#include "bake/places/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "bake/places/noise.hpp"

namespace mossbay::bake::places {
namespace {

constexpr std::pair<int, int> neighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// Paint at least this opaque hides a glyph under it; fainter paint, as a haze, lets it show.
constexpr float hides_words = .5f;

Colour faded(Colour colour, float alpha) {
    // The clamp keeps the result within the byte's range.
    colour.alpha = static_cast<std::uint8_t>(std::lround(colour.alpha * std::clamp(alpha, 0.f, 1.f)));
    return colour;
}

}  // namespace

Paint Paint::shade(float steps) {
    Paint paint;
    paint.action = Action::shade;
    paint.amount = steps;
    return paint;
}

Canvas::Canvas(int width, int height, int frame, float band, bool seamless)
    : width_(width),
      height_(height),
      frame_(frame),
      band_(band),
      seamless_(seamless),
      pixels_(static_cast<std::size_t>(width) * height) {}

void Canvas::paint(const Shape& shape, const Paint& paint, const Transform& transform, const Area& area) {
    const Transform inverse = transform.inverse();
    for (const Span& span : shape) {
        // Rows are clipped even on a seamless canvas, which wraps only sideways.
        if (span.y < 0 || span.y >= height_) continue;
        const int left = seamless_ ? span.left : std::max(span.left, 0);
        // A seamless span covers at most one full width, so a wide one does not paint the same
        // pixel twice.
        const int right = std::min(span.right, seamless_ ? left + width_ : width_);
        for (int along = left; along < right; ++along) {
            // The second remainder is for negative positions: with a width of 10, -3 becomes 7.
            const int x = seamless_ ? (along % width_ + width_) % width_ : along;
            float strength = 1;
            for (const Field& field : paint.fields) {
                // The strengths multiply, so one field at zero keeps the pixel unpainted. The
                // inverse transform is given the unwrapped pixel centre, so a pattern's
                // coordinates run on without a jump across the seam.
                strength *= field.at(
                    {x, span.y, inverse({along + .5, span.y + .5}), area, frame_, seamless_ ? width_ : 0});
            }
            if (strength != 0) apply(paint, x, span.y, strength);
        }
    }
}

void Canvas::apply(const Paint& paint, int x, int y, float strength) {
    Pixel& pixel = at(x, y);
    const auto cover = [&] {
        // A strength may be negative, which makes a shade darken instead of lighten; for cover
        // only its size counts.
        const float share = std::min(std::abs(strength), 1.f);
        return paint.smooth || share == 1 ? share * paint.alpha : static_cast<float>(dither(share, 1, x, y));
    };
    switch (paint.action) {
        case Paint::Action::nothing: break;
        case Paint::Action::colour: colour(paint, x, y, cover()); break;
        case Paint::Action::shade: pixel.step += paint.amount * strength; break;
        // The present shine is the lower bound of the clamp, so shine can rise but not fall: .3
        // painted on .5 leaves .5.
        case Paint::Action::shine: pixel.shine = std::clamp(paint.amount * strength, pixel.shine, 1.f); break;
        case Paint::Action::mirror: mirror(paint, x, y, strength); break;
        case Paint::Action::erase:
            if (const float gone = cover(); gone > 0) {
                // What remains is kept as a wash without a ramp, so later shading no longer
                // changes it. Erasing a quarter of a pixel with alpha 200 leaves 150.
                pixel = {nullptr, 0, 0, faded(colour_of(pixel, x, y), 1 - gone),
                         gone < hides_words ? pixel.words : 0};
            }
            break;
    }
}

void Canvas::colour(const Paint& paint, int x, int y, float alpha) {
    if (alpha <= 0) return;
    Pixel& pixel = at(x, y);
    // The old pixel must be saved before it changes. Only this method records changes, so a group
    // consists of the pixels that were coloured.
    if (open_groups_ > 0) changes_.push_back({x, y, pixel});
    const Pixel fresh{paint.ramp, paint.amount, 0, paint.exact};
    if (alpha >= 1) {
        pixel = fresh;
    } else {
        // Faint paint is fixed to a colour and goes into the wash, while the ramp and step below
        // it stay and can still be shaded.
        pixel.wash = over(faded(colour_of(fresh, x, y), alpha), pixel.wash);
        if (alpha >= hides_words) pixel.words = 0;
    }
}

// Wet ground shows what stands above the line, squashed and rippled.
void Canvas::mirror(const Paint& paint, int x, int y, float strength) {
    constexpr int squash = 2;
    // The sideways shift depends on y alone, so a whole row moves together.
    const int from_x = x + static_cast<int>(mix(7, static_cast<std::uint32_t>(y)) % 5) - 2;
    // With the line at 100, row 100 shows row 99, row 101 shows row 97 and row 110 shows row 79.
    const int from_y = paint.mirror_line - 1 - (y - paint.mirror_line) * squash;
    // Rows above the line would read from at or below themselves, so they are left alone. The rows
    // that are read are thus never ones that this paint changes.
    if (from_y >= y || !contains(from_x, from_y)) return;
    const Pixel& source = at(from_x, from_y);
    const float alpha = std::min(paint.amount * strength, 1.f);
    Pixel& pixel = at(x, y);
    pixel.wash = over(faded(colour_of(source, from_x, from_y), alpha), pixel.wash);
    pixel.shine = std::max(pixel.shine, source.shine * alpha);
}

std::size_t Canvas::begin_group() {
    ++open_groups_;
    // The caller must hand this position back to end_group: the group's changes begin there.
    return changes_.size();
}

void Canvas::end_group(std::size_t group, float alpha, const Paint* outline, Rims rims) {
    std::vector<bool> marked(pixels_.size());
    const auto mark = [&](int x, int y) {
        // For a vector of bool this is a proxy and not a copy, so the assignment below writes into
        // marked. mark is true only on the first visit to a pixel.
        auto flag = marked[static_cast<std::size_t>(y) * width_ + x];
        return !flag && (flag = true);
    };
    std::vector<Change> first_changes;
    for (std::size_t index = group; index < changes_.size(); ++index) {
        // The first record of a pixel holds its state before the group; later ones hold states in
        // between and are skipped.
        if (mark(changes_[index].x, changes_[index].y)) first_changes.push_back(changes_[index]);
    }
    if (rims.top || rims.left) {
        // Past the picture's border the thing goes on, so that what runs off it is not rimmed there.
        const auto own = [&](int x, int y) {
            return !contains(x, y) || (marked[static_cast<std::size_t>(y) * width_ + x] && is_covered(x, y));
        };
        // The lit pixels are gathered before any is painted, so that the light cannot alter the
        // tests for those that follow.
        std::vector<std::pair<int, const Paint*>> lit;
        for (std::size_t index = 0; index < first_changes.size(); ++index) {
            const auto [x, y, before] = first_changes[index];
            if (!is_covered(x, y)) continue;
            // A stroke a pixel thin stays dark: the light needs a body behind the edge to catch on.
            const Paint* light = !own(x, y - 1) && own(x, y + 1)   ? rims.top
                                 : !own(x - 1, y) && own(x + 1, y) ? rims.left
                                                                   : nullptr;
            if (light) lit.emplace_back(static_cast<int>(index), light);
        }
        for (const auto& [index, light] : lit)
            apply(*light, first_changes[index].x, first_changes[index].y, 1);
    }
    // The count is fixed beforehand because the loop appends to the list; otherwise the outline
    // would get an outline of its own.
    for (std::size_t index = 0, count = outline ? first_changes.size() : 0; index < count; ++index) {
        for (const auto& [dx, dy] : neighbours) {
            const int x = first_changes[index].x + dx, y = first_changes[index].y + dy;
            if (!contains(x, y) || !mark(x, y)) continue;
            // Saved before painting, so that the outline fades along with the group.
            first_changes.push_back({x, y, at(x, y)});
            apply(*outline, x, y, 1);
        }
    }
    if (alpha < 1) {
        // The pixel from before the group comes back with the group's finished colour laid over it
        // once. Parts that overlap within the group therefore do not show through each other.
        for (auto [x, y, before] : first_changes) {
            before.wash = over(faded(colour_of(at(x, y), x, y), alpha), before.wash);
            // Words laid in the group are its own; a glyph that it painted over shows through a faint one.
            if (at(x, y).words != 0 || alpha >= hides_words) before.words = at(x, y).words;
            at(x, y) = before;
        }
    }
    // An enclosing group still needs the records of the inner ones, and its start position counts
    // on them, so they go only when the last group closes.
    if (--open_groups_ == 0) changes_.clear();
}

void Canvas::lay_words(const Shape& glyphs, int run) {
    for (const Span& span : glyphs) {
        if (span.y < 0 || span.y >= height_) continue;
        for (int x = std::max(span.left, 0); x < std::min(span.right, width_); ++x) at(x, span.y).words = run;
    }
}

bool Canvas::is_covered(int x, int y) const {
    // A wash without a ramp covers from about half opacity on.
    return contains(x, y) && (at(x, y).ramp || at(x, y).wash.alpha >= 128);
}

void Canvas::shade_edges() {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Outside the canvas counts as uncovered, so pixels on the border have edges too.
            // Light and dark cancel out: a row one pixel high keeps its step. Coverage does not
            // depend on the step, so changing it during the loop is harmless.
            const bool lit = !is_covered(x, y - 1), dark = !is_covered(x, y + 1) || !is_covered(x - 1, y);
            at(x, y).step += static_cast<float>(lit - dark);
        }
    }
}

void Canvas::outline(const Paint& paint) {
    // The edge is gathered first, because pixels painted during the search would count as covered
    // and spread the outline.
    std::vector<std::pair<int, int>> edge;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const bool covered = is_covered(x, y);
            const auto faces_edge = [&](std::pair<int, int> step) {
                const int nx = x + step.first, ny = y + step.second;
                // The outline lies just outside the covered area. Where that area touches the
                // border there is no room outside, so the covered pixel itself is painted.
                return covered ? !contains(nx, ny) : is_covered(nx, ny);
            };
            if (std::ranges::any_of(neighbours, faces_edge)) edge.emplace_back(x, y);
        }
    }
    for (const auto& [x, y] : edge) apply(paint, x, y, 1);
}

void Canvas::brighten(float steps) {
    for (Pixel& pixel : pixels_) pixel.step += steps;
}

Colour Canvas::colour_of(const Pixel& pixel, int x, int y) const {
    if (!pixel.ramp) return pixel.wash;
    const int last = static_cast<int>(pixel.ramp->size()) - 1;
    // Steps beyond the ramp stop at its ends: index 7 in a ramp of five colours gives index 4. The
    // ramp must not be empty, as the clamp needs an upper bound of at least 0.
    const Colour base = (*pixel.ramp)[std::clamp(dither(pixel.step, band_, x, y), 0, last)];
    return pixel.wash.alpha ? over(pixel.wash, base) : base;
}

Image Canvas::image() const {
    Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (const Colour colour = colour_of(at(x, y), x, y); colour.alpha) image.at(x, y) = colour;
        }
    }
    return image;
}

Tile Canvas::tile() const {
    Tile tile{width_, height_, {}};
    // Only the steps go into a tile; ramps, washes and shine are left behind.
    for (const Pixel& pixel : pixels_) tile.steps.push_back(pixel.step);
    return tile;
}

}  // namespace mossbay::bake::places
