/*
 * Reads sprite sheets into frames of solid pixels, then draws a figure with the game's own painter
 * into a recorder and sums the recorded pictures up as one box, a middle column and a width.
 * Silhouettes reads a sheet when one of its sprite's frames is first asked for and keeps it, which
 * is why it is handed along by reference. Placing a picture takes sprite coordinates to the room,
 * and testing a pixel takes the room back to the sprite, so the two must change together. The last
 * functions choose kinds by their rules and tell what the world has on the screen.
 */
#include "support/figures_drawn.hpp"

#include <SDL_image.h>

#include <cmath>
#include <memory>

#include "runtime/painter.hpp"

namespace mossbay {

// Rounds down rather than towards zero: a place at -0.5 becomes pixel -1 and is refused, where a
// plain cast would make it pixel 0.
bool Silhouette::covers(Point about_origin) const {
    const Point pixel = about_origin + origin;
    const auto x = static_cast<int>(std::floor(pixel.x));
    const auto y = static_cast<int>(std::floor(pixel.y));
    if (x < 0 || y < 0 || x >= width) return false;
    // The index bounds y from below the frame, but x had to be held to the width before, or it
    // would run on into the next row.
    const auto at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width)) + static_cast<std::size_t>(x);
    return at < solid.size() && solid[at];
}

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Gives one silhouette per frame, in frame order, and throws if the sheet cannot be loaded.
std::vector<Silhouette> read(Sprite sprite) {
    const SpriteInfo& info = game_assets().sprite(sprite);
    const std::string path = game_assets().folder + "/sprites/" + info.name + ".png";
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error("cannot read " + path);
    // This format puts the bytes in the order red, green, blue, alpha on any machine, so that
    // alpha is the fourth byte of a pixel whatever the file held.
    const Surface sheet(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    // The faint glow that a welder's arc or a lamp casts about a figure is none of the figure.
    const auto opaque = [&](int x, int y) {
        // The pitch counts bytes, and may be more than four times the width.
        const auto* row =
            static_cast<const std::uint8_t*>(sheet->pixels) + (static_cast<std::ptrdiff_t>(y) * sheet->pitch);
        return row[(x * 4) + 3] >= 128;
    };
    std::vector<Silhouette> frames;
    for (int frame = 0; frame < info.frames; ++frame) {
        // Frames run left to right and then down: with 4 columns, frame 5 is the second in the
        // second row, so left is one width and top is one height.
        const int left = frame % info.columns * info.width;
        const int top = frame / info.columns * info.height;
        // The box starts inside out, left and top at the far edges and right and bottom at 0, so
        // the first opaque pixel sets all four sides.
        Silhouette silhouette{
            .box = {static_cast<double>(info.width), static_cast<double>(info.height), 0, 0},
            .width = info.width,
            .origin = info.origin};
        silhouette.solid.resize(static_cast<std::size_t>(info.width) * static_cast<std::size_t>(info.height));
        std::vector<int> columns(static_cast<std::size_t>(info.width));
        Point sum;
        int weight = 0;
        for (int y = 0; y < info.height; ++y) {
            for (int x = 0; x < info.width; ++x) {
                if (!opaque(left + x, top + y)) continue;
                const Box& box = silhouette.box;
                // Right and bottom lie one past the last pixel, so a single pixel at x 3 gives a
                // box from 3 to 4.
                silhouette.box = {std::min<double>(box.left, x), std::min<double>(box.top, y),
                                  std::max<double>(box.right, x + 1), std::max<double>(box.bottom, y + 1)};
                // Pixels count at their centres: two of them at x 0 and 1 average to 1.0, the
                // border between them.
                sum = sum + Point{x + 0.5, y + 0.5};
                ++weight;
                ++columns[static_cast<std::size_t>(x)];
                silhouette.solid[(static_cast<std::size_t>(y) * static_cast<std::size_t>(info.width)) +
                                 static_cast<std::size_t>(x)] = true;
            }
        }
        if (weight > 0) {
            silhouette.middle = Point{sum.x / weight, sum.y / weight} - info.origin;
            // The box must still be in frame coordinates here, as its left side serves as an
            // index. Only afterwards is it moved to lie about the origin, where left may be
            // negative.
            const auto first = columns.begin() + static_cast<std::ptrdiff_t>(silhouette.box.left);
            silhouette.columns.assign(first, first + static_cast<std::ptrdiff_t>(silhouette.box.width()));
            silhouette.box = silhouette.box.moved(Point{} - info.origin);
        } else {
            // A blank frame would otherwise keep the box that is inside out.
            silhouette.box = {};
        }
        frames.push_back(std::move(silhouette));
    }
    return frames;
}

// An empty box must not count, or its coordinates would stretch the result to a place where
// nothing is drawn.
Box united(const Box& one, const Box& other) {
    if (one.empty()) return other;
    if (other.empty()) return one;
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

/// Turned counterclockwise about the origin, as the screen turns a picture.
Point turned(Point point, double degrees) {
    const Point across = heading(degrees, 1);
    return {(point.x * across.x) + (point.y * across.y), (point.y * across.x) - (point.x * across.y)};
}

/// Where a picture lies in the room: its box, and how many of its pixels lie in each column of the room.
struct Placed {
    Box box;
    // Keyed by room column in ascending order, which middle_column relies on. The counts are
    // fractions because a scaled picture adds its pixels times its area.
    std::map<int, double> columns;
};

/// Adds a picture as the screen draws it: mirrored, enlarged and turned about its origin, then placed.
void place(const Silhouette& frame, const Recorder::Picture& picture, Placed& into) {
    // The box is drawn around all four transformed corners, since after a turn any of them may be
    // the outermost.
    const SpriteStyle& style = picture.style;
    const auto transformed = [&](Point point) {
        const Point mirrored{style.flipped ? -point.x : point.x, point.y};
        return turned({mirrored.x * style.scale, mirrored.y * style.scale}, style.angle) + picture.at;
    };
    Box box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
            std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const double x : {frame.box.left, frame.box.right}) {
        for (const double y : {frame.box.top, frame.box.bottom}) {
            const Point corner = transformed({x, y});
            box = {std::min(box.left, corner.x), std::min(box.top, corner.y), std::max(box.right, corner.x),
                   std::max(box.bottom, corner.y)};
        }
    }
    into.box = united(into.box, box);
    // At scale 2 each sprite pixel covers four of the room's, so a column of 10 counts as 40.
    const double area = style.scale * style.scale;
    if (style.angle != 0) {
        // A turned picture counts at its middle.
        double weight = 0;
        // Once turned, a sprite column no longer falls into one room column, so the whole weight
        // goes into the column under the middle.
        for (const int count : frame.columns) weight += count;
        into.columns[static_cast<int>(std::floor(transformed(frame.middle).x))] += weight * area;
        return;
    }
    for (std::size_t column = 0; column < frame.columns.size(); ++column) {
        // The half takes the centre of the column, which keeps mirroring exact: at x 100 and scale
        // 1, the column just right of the origin lands in 100, or in 99 when flipped. The y of 0
        // does not matter, as the angle is 0 here.
        const double x = transformed({frame.box.left + static_cast<double>(column) + 0.5, 0}).x;
        into.columns[static_cast<int>(std::floor(x))] += frame.columns[column] * area;
    }
}

/// The column with as many of the pixels on its left as on its right: where the body is, which an arm or a
/// gun held out, or a lamp, hardly moves.
double middle_column(const std::map<int, double>& columns) {
    double total = 0;
    for (const auto& [column, count] : columns) total += count;
    double passed = 0;
    for (const auto& [column, count] : columns) {
        // Goes into the column by the share still wanting to the half: counts of 2, 6 and 2 in
        // columns 10 to 12 have their half at 5, so the result is 11 + 3/6 = 11.5.
        if (passed + count >= total / 2) return column + ((total / 2 - passed) / count);
        passed += count;
    }
    // Reached when there are no columns at all.
    return 0;
}

}  // namespace

// The reference stays good while further sprites are read, as a map does not move its entries. A
// frame number out of range throws.
const Silhouette& Silhouettes::of(Sprite sprite, int frame) {
    auto found = frames_.find(sprite);
    if (found == frames_.end()) found = frames_.emplace(sprite, read(sprite)).first;
    return found->second.at(static_cast<std::size_t>(frame));
}

bool Drawn::covers(Point pixel, Silhouettes& silhouettes) const {
    return std::ranges::any_of(pictures, [&](const Recorder::Picture& picture) {
        const SpriteStyle& style = picture.style;
        // Undoes the steps of place in reverse: move, turn, scale, mirror. For a flipped picture
        // at x 100 with scale 2 and no turn, pixel 90 becomes -10, then -5, then 5.
        const Point unturned = turned(pixel - picture.at, -style.angle);
        const Point unscaled{unturned.x / style.scale, unturned.y / style.scale};
        return silhouettes.of(picture.sprite, picture.frame)
            .covers({style.flipped ? -unscaled.x : unscaled.x, unscaled.y});
    });
}

Drawn drawn(const Instance& figure, Silhouettes& silhouettes) {
    // A view so large that nothing is left out, and so at one pixel to a pixel.
    constexpr double far = 1 << 20;
    const View everywhere{.x = -far, .y = -far, .width = 1 << 22, .height = 1 << 22};
    Recorder pictures;
    // A fresh source with a fixed seed, so that chance in a look gives the same result on every
    // call.
    Random looks(0);
    Painter painter(pictures, game_assets(), everywhere, looks, 0);
    const Rules& rules = game_catalog().rules(figure.kind);
    // A look of the kind's own replaces the plain drawing. The further drawings below are added in
    // either case, even for an invisible kind.
    if (rules.look) {
        rules.look(figure, painter);
    } else if (!rules.invisible) {
        painter.draw(figure);
    }
    for (const Drawing& drawing : rules.drawings) drawing(figure, painter);

    Drawn drawn;
    Placed placed;
    for (Recorder::Picture picture : pictures.pictures) {
        // Black pictures are the shadow, and must be left out before the first sprite is noted.
        if (picture.style.tint == colours::black) continue;
        if (drawn.sprite == Sprite::none) drawn.sprite = picture.sprite;
        // The view begins at -far, so a picture at room x 100 is recorded at 100 + far. This
        // brings it back to the room.
        picture.at = picture.at - Point{far, far};
        place(silhouettes.of(picture.sprite, picture.frame), picture, placed);
        drawn.pictures.push_back(picture);
    }
    drawn.box = placed.box;
    drawn.middle = middle_column(placed.columns);
    // Blank columns within a frame's box are in the map with a count of 0, and must not widen the
    // figure.
    drawn.width = static_cast<int>(
        std::ranges::count_if(placed.columns, [](const auto& column) { return column.second > 0; }));
    return drawn;
}

bool is_figure(const Rules& rules) {
    return rules.look && rules.depth >= depths::player - 1 && rules.depth <= depths::figure;
}

// Asks for the rules only of kinds that are defined, and gives the kinds in ascending order.
std::vector<Kind> kinds_where(bool (*wanted)(const Rules&)) {
    std::vector<Kind> kinds;
    for (std::size_t index = 0; index < game_catalog().kind_names().size(); ++index) {
        const auto kind = static_cast<Kind>(index);
        if (game_catalog().defined(kind) && wanted(game_catalog().rules(kind))) kinds.push_back(kind);
    }
    return kinds;
}

const View* shown_view(const World& world) {
    // The test comes before the decrement, so the body sees 2, 1 and 0, and the highest visible
    // view wins.
    for (std::size_t number = 3; number-- > 0;) {
        if (world.view(number).visible) return &world.view(number);
    }
    return nullptr;
}

bool darkened(const World& world) {
    // Cards, fades and captions; the tape's own lines run over everything and hide nothing.
    static const std::vector<Kind> screens = [] {
        std::vector<Kind> kinds =
            kinds_where([](const Rules& rules) { return rules.depth <= depths::card && rules.look; });
        std::erase(kinds, Kind::vhsline);
        return kinds;
    }();
    // One screen must be dark enough by itself: two at alpha 0.3 do not add up to a darkened view.
    return std::ranges::any_of(screens, [&](Kind kind) {
        return std::ranges::any_of(world.instances(kind),
                                   [](const Instance* screen) { return !below(screen->alpha, 0.5); });
    });
}

}  // namespace mossbay
