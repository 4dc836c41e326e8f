// Nobody leaps: from one step to the next, what is drawn of a person, a dog, or what they hold, moves no
// farther than they do. A cut, a new room, or a card or fade over the screen hides what moves; what else is
// allowed is listed at the end, each with its reason.

#include <cmath>
#include <map>
#include <set>

#include "support/figures_drawn.hpp"
#include "support/tour.hpp"

namespace mossbay {
namespace {

using walkthrough::Pilot;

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
