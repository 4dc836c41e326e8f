// Nobody leaps: from one step to the next, what is drawn of a person, a dog, or what they hold, moves no
// farther than they do. A cut, a new room, or a card or fade over the screen hides what moves; what else is
// allowed is listed at the end, each with its reason.

#include <SDL_image.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "runtime/painter.hpp"
#include "support/tour.hpp"

namespace mossbay {
namespace {

using walkthrough::Pilot;

/// What a frame of a sprite covers, about the sprite's origin: its opaque box, the middle of its opaque
/// pixels, and how many of them lie in each column of the box.
struct Silhouette {
    Box box;
    Point middle;
    std::vector<int> columns;
};

/// The silhouettes of every frame of the sprites drawn so far, read from their sheets.
class Silhouettes {
public:
    const Silhouette& of(Sprite sprite, int frame) {
        auto found = frames_.find(sprite);
        if (found == frames_.end()) found = frames_.emplace(sprite, read(sprite)).first;
        return found->second.at(static_cast<std::size_t>(frame));
    }

private:
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    static std::vector<Silhouette> read(Sprite sprite) {
        const SpriteInfo& info = game_assets().sprite(sprite);
        const std::string path = game_assets().folder + "/sprites/" + info.name + ".png";
        const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
        if (!loaded) throw std::runtime_error("cannot read " + path);
        const Surface sheet(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                            SDL_FreeSurface);
        // The faint glow that a welder's arc or a lamp casts about a figure is none of the figure.
        const auto opaque = [&](int x, int y) {
            const auto* row = static_cast<const std::uint8_t*>(sheet->pixels) +
                              (static_cast<std::ptrdiff_t>(y) * sheet->pitch);
            return row[(x * 4) + 3] >= 128;
        };
        std::vector<Silhouette> frames;
        for (int frame = 0; frame < info.frames; ++frame) {
            const int left = frame % info.columns * info.width;
            const int top = frame / info.columns * info.height;
            Silhouette silhouette{
                .box = {static_cast<double>(info.width), static_cast<double>(info.height), 0, 0}};
            std::vector<int> columns(static_cast<std::size_t>(info.width));
            Point sum;
            int weight = 0;
            for (int y = 0; y < info.height; ++y) {
                for (int x = 0; x < info.width; ++x) {
                    if (!opaque(left + x, top + y)) continue;
                    const Box& box = silhouette.box;
                    silhouette.box = {std::min<double>(box.left, x), std::min<double>(box.top, y),
                                      std::max<double>(box.right, x + 1),
                                      std::max<double>(box.bottom, y + 1)};
                    sum = sum + Point{x + 0.5, y + 0.5};
                    ++weight;
                    ++columns[static_cast<std::size_t>(x)];
                }
            }
            if (weight > 0) {
                silhouette.middle = Point{sum.x / weight, sum.y / weight} - info.origin;
                const auto first = columns.begin() + static_cast<std::ptrdiff_t>(silhouette.box.left);
                silhouette.columns.assign(first, first + static_cast<std::ptrdiff_t>(silhouette.box.width()));
                silhouette.box = silhouette.box.moved(Point{} - info.origin);
            } else {
                silhouette.box = {};
            }
            frames.push_back(std::move(silhouette));
        }
        return frames;
    }

    std::map<Sprite, std::vector<Silhouette>> frames_;
};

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
    std::map<int, double> columns;
};

/// Adds a picture as the screen draws it: mirrored, enlarged and turned about its origin, then placed.
void place(const Silhouette& frame, const Recorder::Picture& picture, Point offset, Placed& into) {
    const SpriteStyle& style = picture.style;
    const auto transformed = [&](Point point) {
        const Point mirrored{style.flipped ? -point.x : point.x, point.y};
        return turned({mirrored.x * style.scale, mirrored.y * style.scale}, style.angle) + picture.at +
               offset;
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
    const double area = style.scale * style.scale;
    if (style.angle != 0) {
        // A turned picture counts at its middle.
        double weight = 0;
        for (const int count : frame.columns) weight += count;
        into.columns[static_cast<int>(std::floor(transformed(frame.middle).x))] += weight * area;
        return;
    }
    for (std::size_t column = 0; column < frame.columns.size(); ++column) {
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
        if (passed + count >= total / 2) return column + ((total / 2 - passed) / count);
        passed += count;
    }
    return 0;
}

/// People, dogs and what they hold: the kinds that draw themselves as the figure family does, at the depth of
/// the figures, of the player, or of what he holds out in front of him.
bool is_figure(const Rules& rules) {
    return rules.look && rules.depth >= depths::player - 1 && rules.depth <= depths::figure;
}

std::vector<Kind> kinds_where(bool (*wanted)(const Rules&)) {
    std::vector<Kind> kinds;
    for (std::size_t index = 0; index < game_catalog().kind_names().size(); ++index) {
        const auto kind = static_cast<Kind>(index);
        if (game_catalog().defined(kind) && wanted(game_catalog().rules(kind))) kinds.push_back(kind);
    }
    return kinds;
}

struct Drawn {
    Box box;
    double middle = 0;             ///< Its middle column.
    Sprite sprite = Sprite::none;  ///< The first of its pictures.
};

/// What is drawn of one figure, its shadow aside, in the room's pixels.
Drawn drawn(const Instance& figure, Silhouettes& silhouettes) {
    // A view so large that nothing is left out, and so at one pixel to a pixel.
    constexpr double far = 1 << 20;
    const View everywhere{.x = -far, .y = -far, .width = 1 << 22, .height = 1 << 22};
    Recorder pictures;
    Random looks(0);
    Painter painter(pictures, game_assets(), everywhere, looks, 0);
    const Rules& rules = game_catalog().rules(figure.kind);
    if (rules.look) {
        rules.look(figure, painter);
    } else if (!rules.invisible) {
        painter.draw(figure);
    }
    for (const Drawing& drawing : rules.drawings) drawing(figure, painter);

    Drawn drawn;
    Placed placed;
    for (const Recorder::Picture& picture : pictures.pictures) {
        if (picture.style.tint == colours::black) continue;
        if (drawn.sprite == Sprite::none) drawn.sprite = picture.sprite;
        place(silhouettes.of(picture.sprite, picture.frame), picture, {-far, -far}, placed);
    }
    drawn.box = placed.box;
    drawn.middle = middle_column(placed.columns);
    return drawn;
}

/// The view that is on the screen, if any.
const View* shown_view(const World& world) {
    for (std::size_t number = 3; number-- > 0;) {
        if (world.view(number).visible) return &world.view(number);
    }
    return nullptr;
}

struct Leap {
    std::size_t act;
    Room room;
    std::int64_t step;
    Kind was;
    Kind is;
    Sprite from;
    Sprite to;
    Point by;
};

std::ostream& operator<<(std::ostream& out, const Leap& leap) {
    const auto& sprites = game_assets();
    out << "act " << leap.act << ", " << game_assets().find_room(leap.room)->name << ", step " << leap.step
        << ": " << game_catalog().name(leap.was);
    if (leap.is != leap.was) out << " becoming " << game_catalog().name(leap.is);
    return out << " (" << sprites.sprite(leap.from).name << " to " << sprites.sprite(leap.to).name << ") by "
               << std::lround(leap.by.x) << ", " << std::lround(leap.by.y);
}

/// Notes every figure that is drawn farther in a step than it moves.
///
/// The pictures of one kind, its walk, its turns and its blows, are drawn to follow each other, so while a
/// figure stays of its kind only the place where it is drawn is followed. When it becomes another, the new
/// picture must stand where the old one stood: its middle column, and its bottom.
class LeapWatch : public walkthrough::Onlooker {
public:
    /// A few pixels by which one picture may stand off from the last.
    static constexpr double sway = 6;
    /// A stride of stepping into place.
    static constexpr double stride = 6;
    /// The view that jumps farther than this cuts to another shot.
    static constexpr double cut = 40;

    void room_entered(const World& world) override {
        const auto& acts = walkthrough::acts();
        if (act_ + 1 < acts.size() && world.room() == acts[act_ + 1].first_room) ++act_;
        last_seen_.clear();
    }

    void stepped(const World& world, const Keys& /*keys*/) override {
        const View* view = shown_view(world);
        if (view == nullptr || darkened(world) || view != last_view_ ||
            std::abs(view->x - last_view_at_.x) > cut || std::abs(view->y - last_view_at_.y) > cut)
            last_seen_.clear();
        last_view_ = view;
        if (view == nullptr || darkened(world)) return;
        last_view_at_ = view->corner();

        std::map<std::uint64_t, Seen> seen;
        for (const Kind kind : figures_) {
            for (const Instance* figure : world.instances(kind)) {
                if (figure->kind != kind || !above(figure->alpha, 0)) continue;
                const Drawn picture = drawn(*figure, silhouettes_);
                if (picture.box.empty() || !picture.box.overlaps(view->box())) continue;
                Seen now{.place = drawn_place(*figure),
                         .at = figure->position(),
                         .speed = {figure->hspeed, figure->vspeed},
                         .glide = {static_cast<double>((*figure)[Var::glide]),
                                   static_cast<double>((*figure)[Var::glide_down])},
                         .kind = figure->kind,
                         .sprite = picture.sprite,
                         .flipped = figure->flipped,
                         .feet = {picture.middle, picture.box.bottom}};
                const auto before = last_seen_.find(figure->serial);
                if (before != last_seen_.end()) {
                    now.moved = now.place - before->second.place;
                    compare(world, before->second, now);
                }
                seen.emplace(figure->serial, now);
            }
        }
        last_seen_ = std::move(seen);
    }

    std::vector<Leap> leaps;

private:
    struct Seen {
        Point place;  ///< Where it is drawn.
        Point at;     ///< Where the rules have it.
        Point speed;
        Point glide;
        Kind kind{};
        Sprite sprite = Sprite::none;
        bool flipped = false;
        Point feet;   ///< The middle column of the picture, and its bottom.
        Point moved;  ///< Since the step before.
    };

    void compare(const World& world, const Seen& before, const Seen& now) {
        // A figure that becomes another keeps its place, and its new picture must stand where the old stood.
        const Point by = now.kind == before.kind ? now.moved : now.feet - before.feet;
        // Its own speed, or as far as it went the step before: a figure that walks or is carried is moved by
        // hand. One that has been set in place, across or down, is drawn where it was, and steps from there.
        const auto allowed = [&](double Point::*axis) {
            const bool steps =
                before.glide.*axis != 0 || std::abs(now.at.*axis - before.at.*axis - now.moved.*axis) > 0.5;
            return std::max({std::abs(before.speed.*axis), std::abs(now.speed.*axis),
                             std::abs(before.moved.*axis)}) +
                   (steps ? std::min(stride, std::abs(now.moved.*axis)) : 0) + sway;
        };
        const double across = allowed(&Point::x);
        const double down = allowed(&Point::y);
        if (std::abs(by.x) <= across && std::abs(by.y) <= down) return;
        leaps.push_back(
            {act_, world.room(), world.steps(), before.kind, now.kind, before.sprite, now.sprite, by});
    }

    /// A fade or a card hides at least half of what is behind it.
    bool darkened(const World& world) const {
        return std::ranges::any_of(screens_, [&](Kind kind) {
            return std::ranges::any_of(world.instances(kind),
                                       [](const Instance* screen) { return !below(screen->alpha, 0.5); });
        });
    }

    /// Cards, fades and captions; the tape's own lines run over everything and hide nothing.
    std::vector<Kind> screens_ = [] {
        std::vector<Kind> kinds =
            kinds_where([](const Rules& rules) { return rules.depth <= depths::card && rules.look; });
        std::erase(kinds, Kind::vhsline);
        return kinds;
    }();
    std::vector<Kind> figures_ = kinds_where(is_figure);
    Silhouettes silhouettes_;
    std::map<std::uint64_t, Seen> last_seen_;
    const View* last_view_ = nullptr;
    Point last_view_at_;
    std::size_t act_ = 0;
};

TEST(LeapWatch, SeesAFigureSetInPlaceAtOnceButNotOneThatStepsThere) {
    Stage stage;
    Instance& officer = stage.world.create(Kind::cop1out, {200, 168});
    LeapWatch watch;
    const auto run = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            stage.run();
            watch.stepped(stage.world, {});
        }
    };
    run(2);
    step_into_place(officer, 240);
    run(10);
    EXPECT_TRUE(watch.leaps.empty());

    officer.x = 200;
    run(1);
    ASSERT_EQ(watch.leaps.size(), 1U);
    EXPECT_EQ(std::lround(watch.leaps[0].by.x), -40);
    EXPECT_EQ(watch.leaps[0].is, Kind::cop1out);

    // Set lower, and drawn settling there from where he was.
    watch.leaps.clear();
    officer.y += 16;
    starts_off_by(officer, Point{0, -16});
    run(10);
    EXPECT_TRUE(watch.leaps.empty());
    EXPECT_DOUBLE_EQ(drawn_place(officer).y, officer.y);
}

/// A leap that is no fault of the drawing, up to that size.
struct Excuse {
    Room room;
    Kind kind;  ///< The kind it is, or becomes.
    Point most;
    std::string_view why;
};

const std::vector<Excuse> excuses{
    {rm_chapter11yard,
     Kind::shield_item,
     {12, 16},
     "the riot shield is driven up and out with the father's bash, as his arms are"},
    {rm_chapter14cell2,
     Kind::amanda_playable,
     {8, 0},
     "Amanda's last blow breaks the lock, in the swing she has struck with all along"},
    {rm_chapter19throne,
     Kind::dadcarry,
     {9, 12},
     "the killer catches the charging father by the throat and lifts him off his feet"},
    {rm_chapter20gate,
     Kind::clownwalk,
     {12, 0},
     "the killer walks off from the power box as he always starts to walk, in his own pictures"},
};

const Excuse* excuse_in(const std::vector<Excuse>& listed, const Leap& leap) {
    const auto found = std::ranges::find_if(listed, [&](const Excuse& excuse) {
        return excuse.room == leap.room && excuse.kind == leap.is && std::abs(leap.by.x) <= excuse.most.x &&
               std::abs(leap.by.y) <= excuse.most.y;
    });
    return found == listed.end() ? nullptr : &*found;
}

TEST(Story, MovesNoFigureByLeaps) {
    std::set<const Excuse*> met;
    for (const bool spares : {false, true}) {
        LeapWatch watch;
        MemoryStore store;
        World world(game_catalog(), game_assets(), store, 1);
        Pilot pilot(world, spares, &watch);
        play_story(pilot);
        for (const Leap& leap : watch.leaps) {
            const Excuse* known = excuse_in(excuses, leap);
            if (known == nullptr) ADD_FAILURE() << leap << (spares ? ", sparing" : "");
            met.insert(known);
        }
    }
    // The list holds only what is still seen.
    for (const Excuse& excuse : excuses)
        EXPECT_TRUE(met.contains(&excuse)) << "no longer needed: " << excuse.why;
}

}  // namespace
}  // namespace mossbay
