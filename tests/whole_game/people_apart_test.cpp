// Nobody is drawn inside another: two people's figures overlap by more than a third of the narrower one for
// more than a few steps only where one walks past the other, or in a move that holds or strikes the other,
// listed at the end with its reason. What the father holds out in front of him is drawn as a part of him.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "support/figures_drawn.hpp"
#include "support/tour.hpp"

namespace mossbay {
namespace {

using walkthrough::Pilot;

namespace fs = std::filesystem;

/// What the father holds out in front of him.
bool is_held(const Rules& rules) { return is_figure(rules) && rules.depth == depths::player - 1; }

/// The pictures of people and dogs, as against those of props and of the arcade's little men.
const std::set<std::string>& figure_pictures() {
    static const std::set<std::string> names = [] {
        std::set<std::string> found;
        const fs::path figures = fs::path(MOSSBAY_CODE_DIR) / ".." / "assets" / "figures";
        for (const auto& entry : fs::recursive_directory_iterator(figures)) {
            if (entry.path().extension() != ".fig") continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                std::istringstream words(line);
                std::string sort, name;
                words >> sort >> name;
                if (sort == "sprite") found.insert(name);
            }
        }
        return found;
    }();
    return names;
}

/// Pixels of a column that both figures cover, at the least, for it to count: a foot on a body that lies on
/// the floor, or a hand on a shoulder, is no overlap of the two.
constexpr int least_shared = 8;

/// How many columns of the room the two figures both cover, each over a stretch of pixels.
int overlap(const Drawn& one, const Drawn& other, Silhouettes& silhouettes) {
    const Box both{std::max(one.box.left, other.box.left), std::max(one.box.top, other.box.top),
                   std::min(one.box.right, other.box.right), std::min(one.box.bottom, other.box.bottom)};
    int columns = 0;
    if (both.empty()) return columns;
    for (auto x = static_cast<int>(std::floor(both.left)); x < static_cast<int>(std::ceil(both.right)); ++x) {
        int shared = 0;
        for (auto y = static_cast<int>(std::floor(both.top));
             y < static_cast<int>(std::ceil(both.bottom)) && shared < least_shared; ++y) {
            const Point pixel{x + 0.5, y + 0.5};
            if (one.covers(pixel, silhouettes) && other.covers(pixel, silhouettes)) ++shared;
        }
        if (shared >= least_shared) ++columns;
    }
    return columns;
}

/// Adds the pictures of what is drawn with a figure to it.
void add_to(Drawn& figure, const Drawn& with) {
    figure.box =
        figure.pictures.empty()
            ? with.box
            : Box{std::min(figure.box.left, with.box.left), std::min(figure.box.top, with.box.top),
                  std::max(figure.box.right, with.box.right), std::max(figure.box.bottom, with.box.bottom)};
    figure.pictures.insert(figure.pictures.end(), with.pictures.begin(), with.pictures.end());
}

/// Two people drawn one inside the other for a while.
struct Crowding {
    std::size_t act;
    Room room;
    std::int64_t from;  ///< The first step of it.
    int steps;
    Kind one;
    Kind other;
    Sprite one_drawn;
    Sprite other_drawn;
    bool spares = false;
    double apart_first = 0;  ///< How far the middle of the one stood right of the other's, at first.
    double apart_last = 0;   ///< And at last.

    /// One walked through the other, or away from him, at no less than a slow walk: in a picture seen from
    /// the side, that is one passing in front of the other.
    bool passes() const {
        static constexpr double slow_walk = 1.5;
        const bool crossed = apart_first * apart_last < 0;
        const bool parted = std::abs(apart_last) > std::abs(apart_first);
        return (crossed || parted) && std::abs(apart_last - apart_first) >= slow_walk * steps;
    }
};

std::ostream& operator<<(std::ostream& out, const Crowding& crowding) {
    const auto& sprites = game_assets();
    return out << "act " << crowding.act << ", " << game_assets().find_room(crowding.room)->name << ", steps "
               << crowding.from << " to " << crowding.from + crowding.steps - 1 << ": "
               << game_catalog().name(crowding.one) << " (" << sprites.sprite(crowding.one_drawn).name
               << ") in " << game_catalog().name(crowding.other) << " ("
               << sprites.sprite(crowding.other_drawn).name << ")" << (crowding.spares ? ", sparing" : "");
}

/// Notes every two people drawn one inside the other for more than a few steps on the screen.
class CrowdWatch : public walkthrough::Onlooker {
public:
    /// So many steps of overlap are a stumble, or a step that is not yet taken back.
    static constexpr int few = 6;

    explicit CrowdWatch(bool spares) : spares_(spares) {}

    void room_entered(const World& world) override {
        const auto& acts = walkthrough::acts();
        if (act_ + 1 < acts.size() && world.room() == acts[act_ + 1].first_room) ++act_;
        close_all();
    }

    void stepped(const World& world, const Keys& /*keys*/) override {
        const View* view = shown_view(world);
        if (view == nullptr || darkened(world)) {
            close_all();
            return;
        }
        std::vector<std::pair<const Instance*, Drawn>> people;
        Drawn held;
        for (const Kind kind : figures_) {
            for (const Instance* figure : world.instances(kind)) {
                if (figure->kind != kind || !above(figure->alpha, 0)) continue;
                Drawn picture = drawn(*figure, silhouettes_);
                if (picture.box.empty() || !picture.box.overlaps(view->box())) continue;
                if (is_held(game_catalog().rules(kind))) {
                    add_to(held, picture);
                    continue;
                }
                if (!figure_pictures().contains(game_assets().sprite(picture.sprite).name)) continue;
                // One who hides is behind what he hides in, whoever passes in front of it.
                if (player_hidden(world) && game_catalog().descends(kind, Kind::playerpar)) continue;
                people.emplace_back(figure, std::move(picture));
            }
        }
        // What the father holds out is his.
        for (auto& [figure, picture] : people) {
            if (!held.pictures.empty() && game_catalog().descends(figure->kind, Kind::playerpar))
                add_to(picture, held);
        }

        std::map<std::pair<std::uint64_t, std::uint64_t>, Crowding> still;
        for (std::size_t first = 0; first < people.size(); ++first) {
            for (std::size_t second = first + 1; second < people.size(); ++second) {
                // The older first, so that which side each is on is told alike at every step.
                const bool older_first = people[first].first->serial < people[second].first->serial;
                const auto& [one, one_drawn] = people[older_first ? first : second];
                const auto& [other, other_drawn] = people[older_first ? second : first];
                if (!one_drawn.box.overlaps(other_drawn.box)) continue;
                const int narrower = std::min(one_drawn.width, other_drawn.width);
                if (overlap(one_drawn, other_drawn, silhouettes_) * 3 <= narrower) continue;
                const std::pair pair{one->serial, other->serial};
                auto going = open_.find(pair);
                if (going == open_.end()) {
                    still.emplace(pair, Crowding{act_, world.room(), world.steps(), 1, one->kind, other->kind,
                                                 one_drawn.sprite, other_drawn.sprite, spares_,
                                                 one_drawn.middle - other_drawn.middle,
                                                 one_drawn.middle - other_drawn.middle});
                } else {
                    ++going->second.steps;
                    going->second.apart_last = one_drawn.middle - other_drawn.middle;
                    still.emplace(pair, going->second);
                    open_.erase(going);
                }
            }
        }
        close_all();
        open_ = std::move(still);
    }

    /// Ends what is still going on.
    void close_all() {
        for (const auto& [pair, crowding] : open_) {
            if (crowding.steps > few && !crowding.passes()) found.push_back(crowding);
        }
        open_.clear();
    }

    std::vector<Crowding> found;

private:
    bool spares_;
    std::vector<Kind> figures_ = kinds_where(is_figure);
    Silhouettes silhouettes_;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Crowding> open_;
    std::size_t act_ = 0;
};

TEST(CrowdWatch, SeesOneStandingInAnotherButNotOneWalkingPast) {
    Stage stage;
    stage.lay_floor();
    Instance& officer = stage.world.create(Kind::cop1out, {200, 168});
    Instance& other = stage.world.create(Kind::cop1out, {206, 168});
    CrowdWatch watch(false);
    const auto run = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            stage.run();
            watch.stepped(stage.world, {});
        }
    };
    run(CrowdWatch::few);
    watch.close_all();
    EXPECT_TRUE(watch.found.empty()) << "a few steps are no fault";
    run(CrowdWatch::few + 1);
    watch.close_all();
    ASSERT_EQ(watch.found.size(), 1U);
    EXPECT_EQ(watch.found[0].steps, CrowdWatch::few + 1);

    // Walking through him at a stroll is passing him.
    watch.found.clear();
    other.x = officer.x - 40;
    for (int step = 0; step < 40; ++step) {
        other.x += 2;
        run(1);
    }
    watch.close_all();
    EXPECT_TRUE(watch.found.empty());
}

/// A move in which one holds or strikes the other, and so is drawn on him.
struct Hold {
    Room room;
    Kind one;
    Kind other;
    std::string_view why;
};

const std::vector<Hold> holds{
    {rm_chapter6museum, Kind::clown_mace, Kind::guard_die, "the morning star comes down on the fallen guard"},
    {rm_chapter8hall, Kind::clown, Kind::butcher,
     "the hook that the killer sent carries the butcher off past him"},
    {rm_chapter11yard, Kind::dadknock, Kind::swat3,
     "the father knocks the riot guard down and wrests his shield"},
    {rm_chapter12house, Kind::clown, Kind::dog_run,
     "the killer comes up to the barking dog and stoops to pet it"},
    {rm_chapter14out, Kind::clown, Kind::swat_cuff,
     "the killer lets down the man he has throttled with the chain"},
    {rm_chapter15road, Kind::divir3, Kind::dog5, "the dog leaps on Divir and mauls him"},
    {rm_chapter16train, Kind::clown_ext, Kind::jock2_2, "the extinguisher's blows land on the twin"},
    {rm_chapter19throne, Kind::dadcarry, Kind::clowncarry, "the killer carries the father by the throat"},
    {rm_chapter20bridge, Kind::dadaim17, Kind::clownchoke,
     "the killer seizes the father, who fires into him"},
    {rm_chapter20bridge, Kind::clownchoke, Kind::dadchoke, "the killer throttles the father"},
    {rm_chapter20circus, Kind::copgun, Kind::dadlunge,
     "the father lunges at the detective and grapples for his gun"},
};

const Hold* hold_in(const std::vector<Hold>& listed, const Crowding& crowding) {
    const auto found = std::ranges::find_if(listed, [&](const Hold& hold) {
        return hold.room == crowding.room && ((hold.one == crowding.one && hold.other == crowding.other) ||
                                              (hold.one == crowding.other && hold.other == crowding.one));
    });
    return found == listed.end() ? nullptr : &*found;
}

TEST(Story, DrawsNobodyInsideAnother) {
    std::set<const Hold*> met;
    for (const bool spares : {false, true}) {
        CrowdWatch watch(spares);
        MemoryStore store;
        World world(game_catalog(), game_assets(), store, 1);
        Pilot pilot(world, spares, &watch);
        play_story(pilot);
        watch.close_all();
        for (const Crowding& crowding : watch.found) {
            const Hold* known = hold_in(holds, crowding);
            if (known == nullptr) ADD_FAILURE() << crowding;
            met.insert(known);
        }
    }
    // The list holds only what is still seen.
    for (const Hold& hold : holds) EXPECT_TRUE(met.contains(&hold)) << "no longer needed: " << hold.why;
}

}  // namespace
}  // namespace mossbay
