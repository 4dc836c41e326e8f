/*
 * Draws sprites, rows of sprites and text, given in room coordinates, onto the canvas. The picture
 * methods all end in `sprite`, which leaves out what lies outside the view, wraps the frame and
 * applies the zoom; text reaches the canvas by its own path. Drawings can also be put off with
 * `at_depth`, to be run by `catch_up` once the painting has come down to their depth.
 */
#include "runtime/painter.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/assets.hpp"
#include "runtime/instance.hpp"

namespace mossbay {
namespace {

// Halves go up on both sides of zero, so -0.5 gives 0 where std::round gives -1. Things half a
// pixel apart thus keep even spacing across 0.
double whole(double value) { return std::floor(value + 0.5); }

int frame_within(double frame, int frames) {
    // The tolerance lets a frame of 2.999999, summed from fractions, count as 3. Frames wrap both
    // ways: of 4 frames, -1 is 3. `frames` must not be 0, which the callers see to.
    const int wrapped = static_cast<int>(std::fmod(std::floor(frame + tolerance), frames));
    return wrapped < 0 ? wrapped + frames : wrapped;
}

/// Where the copy lies that covers `edge`, in a row of copies of which one lies at `anchor`.
double first_copy(double anchor, double edge, int size) {
    // Rounding down also works for an anchor beyond the edge: with anchor 100, edge 0 and size 32
    // it goes back 4 copies, to -28.
    return anchor + std::floor((edge - anchor) / size) * size;
}

}  // namespace

Painter::Painter(Canvas& canvas, const Assets& assets, const View& view, Random& random, double clock)
    : canvas_(canvas),
      assets_(assets),
      view_(view),
      zoom_(std::max(1, screen_width / view.width)),
      random_(random),
      clock_(clock) {
    view_.x = whole(view_.x);
    view_.y = whole(view_.y);
}

Point Painter::on_screen(Point place) const {
    // Rounding comes before the zoom, so everything moves by whole room pixels, however large
    // these are on the screen.
    return {(whole(place.x) - view_.x) * zoom_, (whole(place.y) - view_.y) * zoom_};
}

void Painter::draw(const InstanceState& instance) { draw(instance, {instance.x, instance.y}); }

void Painter::draw(const InstanceState& instance, Point at) {
    sprite(instance.sprite, at, instance.frame,
           {.flipped = instance.flipped, .angle = instance.angle, .alpha = instance.alpha});
}

void Painter::sprite(Sprite sprite, Point at, double frame, SpriteStyle style) {
    const SpriteInfo& info = assets_.sprite(sprite);
    if (info.frames == 0 || !above(style.alpha, 0)) return;
    Box reach = style.flipped ? info.bounds().mirrored() : info.bounds();
    if (style.angle != 0 || style.scale != 1) {
        // No corner is farther from the origin than this sum, so the square holds the picture at
        // any angle. It may be too large, which only costs a needless draw.
        const double radius =
            (std::abs(info.origin.x) + std::abs(info.origin.y) + info.width + info.height) * style.scale;
        reach = {-radius, -radius, radius, radius};
    }
    if (!reach.moved(at).overlaps(view_.box())) return;
    style.alpha = std::min(style.alpha, 1.0);
    style.scale *= zoom_;
    canvas_.sprite(sprite, frame_within(frame, info.frames), on_screen(at), style);
}

void Painter::band(Sprite sprite, Point anchor, double frame, SpriteStyle style) {
    const SpriteInfo& info = assets_.sprite(sprite);
    if (info.frames == 0) return;
    const double first = first_copy(whole(anchor.x), view_.x, info.width);
    // Goes one width past the right edge, because a picture may reach left of its origin. Copies
    // that turn out not to show are dropped by `sprite`.
    for (int along = 0; first + along < view_.x + view_.width + info.width; along += info.width) {
        this->sprite(sprite, {first + along, anchor.y}, frame, style);
    }
}

void Painter::tiled(Sprite sprite, Point anchor, double frame, SpriteStyle style) {
    tiled_around(sprite, anchor, frame, frame, style);
}

void Painter::tiled_around(Sprite sprite, Point anchor, double anchor_frame, double frame,
                           SpriteStyle style) {
    const SpriteInfo& info = assets_.sprite(sprite);
    if (info.frames == 0) return;
    const Point at_anchor{whole(anchor.x), whole(anchor.y)};
    const double left = first_copy(at_anchor.x, view_.x, info.width);
    const double top = first_copy(at_anchor.y, view_.y, info.height);
    for (double y = top; y < view_.y + view_.height + info.height; y += info.height) {
        for (double x = left; x < view_.x + view_.width + info.width; x += info.width) {
            // Exact comparison works because the anchor was rounded and the copies lie whole sizes
            // away from it.
            this->sprite(sprite, {x, y}, Point{x, y} == at_anchor ? anchor_frame : frame, style);
        }
    }
}

void Painter::fill(Sprite sprite, double frame, double alpha) {
    // A second painter with a default view makes the tiling independent of where this one looks
    // and how far it zooms.
    Painter(canvas_, assets_, View{}, random_, clock_).tiled(sprite, {}, frame, {.alpha = alpha});
}

void Painter::text(std::string_view text, Point at, TextStyle style) {
    if (!above(style.alpha, 0)) return;
    for (std::size_t start = 0; start <= text.size(); at.y += line_height(style.font)) {
        // Each '#' ends a line. An empty line draws nothing but still takes up its height: in
        // "a##b", b lies two lines below a.
        const std::size_t end = std::min(text.find('#', start), text.size());
        if (end > start) canvas_.text(text.substr(start, end - start), on_screen(at), style, zoom_);
        start = end + 1;
    }
}

void Painter::at_depth(int depth, std::function<void(Painter&)> drawing) {
    put_off_.emplace_back(depth, std::move(drawing));
}

void Painter::catch_up(int depth) {
    // Those due run in the order they were put off, not by depth. With 20 and 5 waiting, a call
    // for 10 runs the first and keeps the second.
    for (const auto& [wanted, drawing] : put_off_) {
        if (wanted >= depth) drawing(*this);
    }
    std::erase_if(put_off_, [=](const auto& entry) { return entry.first >= depth; });
}

void Painter::layer(const Layer& layer, double scroll) {
    // Place and frame follow from scroll and clock alone, so nothing is kept between frames. At
    // scroll 100, parallax 0.5, clock 10 and drift -2, the layer is shifted by 50 - 20 = 30.
    const Point at = layer.at + Point{scroll * layer.parallax + clock_ * layer.drift, 0};
    const double frame = layer.frame + clock_ * layer.frame_speed;
    const SpriteStyle style{.flipped = layer.flipped, .alpha = layer.alpha};
    if (layer.repeats) {
        band(layer.sprite, at, frame, style);
    } else {
        sprite(layer.sprite, at, frame, style);
    }
}

}  // namespace mossbay
