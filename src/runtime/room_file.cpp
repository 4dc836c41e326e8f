/*
 * Turns a TOML file of rooms into room plans and appends them to the assets. read_rooms parses the
 * file and hands each room table to a RoomReader, which checks keys, types, ranges and names as it
 * fills the plan. Small readers for single values, lists and points carry the checks, and the
 * readers for views, layers and placements are built from them. Whatever does not fit ends the
 * reading with an exception that gives file and line.
 */
#include "runtime/room_file.hpp"

#include <toml++/toml.h>

#include <algorithm>
#include <stdexcept>

#include "runtime/assets.hpp"
#include "runtime/catalog.hpp"

namespace mossbay {
namespace {

/// A saved game holds no depth beyond this.
constexpr int deepest = 100'000'000;

/// The values that a number may take. It holds no NaN.
struct Range {
    double least;
    double most;

    // Both ends belong to the range. Comparisons with NaN are false, so it fails here without a
    // test of its own.
    bool holds(double value) const { return value >= least && value <= most; }
};

constexpr Range anywhere{-farthest, farthest};
// For sizes and frames, which cannot be negative.
constexpr Range extent{0, farthest};
constexpr Range opacity{0, 1};
constexpr Range depths{-deepest, deepest};

// Only borrows the catalog, the names and the assets, which must outlive it. It changes none of
// them: the caller adds the finished plans.
class RoomReader {
public:
    RoomReader(std::string file, const Catalog& catalog, const AssetNames& names, const Assets& assets)
        : file_(std::move(file)), catalog_(catalog), names_(names), assets_(assets) {}

    RoomPlan room(const toml::table& table) const {
        allow(table, {"name", "size", "remembered", "menu", "aside", "floors", "view0", "view1", "view2",
                      "layers", "things"});
        RoomPlan plan;
        plan.name = required<std::string>(table, "name");
        plan.id = id_of<Room>(plan.name);
        if (std::ranges::count(names_.rooms, plan.name) == 0) fail(table, "an unknown room " + plan.name);
        // Catches a repeat within the same file too, because read_rooms adds each plan to these
        // assets before the next one is read.
        if (assets_.find_room(plan.id) != nullptr) fail(table, "a second room named " + plan.name);
        const Point size = point(table, "size", {1, farthest}).value_or(Point{screen_width, screen_height});
        // The cast drops a fraction, so a width of 640.5 becomes 640. The range check has already
        // made sure that the value fits an int and is at least 1.
        plan.width = static_cast<int>(size.x);
        plan.height = static_cast<int>(size.y);
        plan.remembered = value<bool>(table, "remembered").value_or(false);
        plan.menu = value<bool>(table, "menu").value_or(false);
        plan.aside = value<bool>(table, "aside").value_or(false);
        // The height must be known by now, as it is the lower bound of the room that a floor may
        // not pass.
        plan.floors = numbers(table, "floors", Range{0, static_cast<double>(plan.height)});
        std::ranges::sort(plan.floors);

        // If the catalog has no such kind this is empty, and the usual views then follow nothing.
        const auto player = catalog_.find_kind("playerpar");
        const View close_up{.width = screen_width / 2, .height = screen_height / 2, .follows = player};
        // View 0 is shown unless the file says otherwise. The other two start from half the
        // screen's width and height.
        plan.views = {view(table, "view0", {.visible = true, .follows = player}),
                      view(table, "view1", close_up), view(table, "view2", close_up)};
        for (const toml::table* each : tables(table, "layers")) plan.layers.push_back(layer(*each));
        // Stable, so that layers of equal depth keep the order they have in the file.
        std::ranges::stable_sort(plan.layers, std::greater{}, &Layer::depth);
        for (const toml::table* each : tables(table, "things")) plan.placements.push_back(placement(*each));
        return plan;
    }

    // A missing key gives an empty list, so a room needs neither layers nor things. The pointers
    // lead into the parsed document and are good only as long as it lives.
    std::vector<const toml::table*> tables(const toml::table& table, std::string_view key) const {
        std::vector<const toml::table*> found;
        for (const toml::node* each : list(table, key)) {
            if (!each->is_table()) fail(*each, "a table is expected in " + std::string(key));
            found.push_back(each->as_table());
        }
        return found;
    }

private:
    // Gives messages such as "rooms.toml:12: unknown key colour". Being noreturn, it lets callers
    // use a value right after the check that would have failed.
    [[noreturn]] void fail(const toml::node& node, const std::string& what) const {
        throw std::runtime_error(file_ + ":" + std::to_string(node.source().begin.line) + ": " + what);
    }

    // Turns a misspelt key into an error. Otherwise an optional key with a typing mistake would
    // quietly leave its default in force.
    void allow(const toml::table& table, std::initializer_list<std::string_view> keys) const {
        for (const auto& [key, node] : table) {
            if (std::ranges::count(keys, key.str()) == 0) fail(node, "unknown key " + std::string(key.str()));
        }
    }

    // Keeps two cases apart: an absent key gives nothing, so that the caller can choose a default,
    // while a value of the wrong type is an error. A whole number such as 3 will also do where a
    // double is wanted.
    template <typename Value>
    std::optional<Value> value(const toml::table& table, std::string_view key) const {
        const toml::node* node = table.get(key);
        if (node == nullptr) return std::nullopt;
        auto read = node->value<Value>();
        if (!read) fail(*node, "wrong type of value for " + std::string(key));
        return read;
    }

    std::optional<double> number(const toml::table& table, std::string_view key, Range range) const {
        const auto read = value<double>(table, key);
        // The node is there to be pointed at, since something was read from it.
        if (read && !range.holds(*read))
            fail(*table.get(key), std::string(key) + " must lie" + within(range));
        return read;
    }

    // The check is made on the 64-bit number, before the cast. The ranges passed in lie well
    // within an int, so the cast cannot overflow.
    std::optional<int> whole(const toml::table& table, std::string_view key, Range range) const {
        const auto read = value<std::int64_t>(table, key);
        if (read && !range.holds(static_cast<double>(*read)))
            fail(*table.get(key), std::string(key) + " must lie" + within(range));
        return read ? std::optional(static_cast<int>(*read)) : std::nullopt;
    }

    // Begins with a space, to follow "must lie". The limits are written without decimals, as in "
    // from 0 to 1".
    static std::string within(Range range) {
        return " from " + std::to_string(static_cast<std::int64_t>(range.least)) + " to " +
               std::to_string(static_cast<std::int64_t>(range.most));
    }

    template <typename Value>
    Value required(const toml::table& table, std::string_view key) const {
        auto read = value<Value>(table, key);
        // There is no node to blame for a missing key, so the error gives the line of the table
        // that lacks it.
        if (!read) fail(table, std::string(key) + " is missing");
        return *read;
    }

    std::vector<const toml::node*> list(const toml::table& table, std::string_view key) const {
        std::vector<const toml::node*> items;
        if (const toml::node* node = table.get(key)) {
            if (!node->is_array()) fail(*node, std::string(key) + " must be a list");
            for (const toml::node& item : *node->as_array()) items.push_back(&item);
        }
        return items;
    }

    // Takes integers and floating-point numbers alike. Without a range the caller has to check the
    // values, as point does with a range for each of its two.
    std::vector<double> numbers(const toml::table& table, std::string_view key,
                                std::optional<Range> range = std::nullopt) const {
        std::vector<double> read;
        for (const toml::node* item : list(table, key)) {
            if (!item->is_number()) fail(*item, "a number is expected in " + std::string(key));
            read.push_back(item->value_or(0.0));
            if (range && !range->holds(read.back()))
                fail(*item, std::string(key) + " must lie" + within(*range));
        }
        return read;
    }

    // The first number is checked against across and the second against down, or against across
    // again if down is left out. A view's size needs both, because the screen's width and height
    // are separate limits.
    std::optional<Point> point(const toml::table& table, std::string_view key, Range across,
                               std::optional<Range> down = std::nullopt) const {
        if (!table.contains(key)) return std::nullopt;
        const std::vector<double> pair = numbers(table, key);
        if (pair.size() != 2) fail(*table.get(key), std::string(key) + " takes two numbers");
        for (const auto& [number, range] :
             {std::pair{pair[0], across}, std::pair{pair[1], down.value_or(across)}}) {
            if (!range.holds(number)) fail(*table.get(key), std::string(key) + " must lie" + within(range));
        }
        return Point{pair[0], pair[1]};
    }

    Kind kind(const toml::table& table, std::string_view key) const {
        const auto name = required<std::string>(table, key);
        const auto found = catalog_.find_kind(name);
        if (!found) fail(table, "unknown kind " + name);
        return *found;
    }

    Sprite sprite(const toml::table& table) const {
        const auto name = required<std::string>(table, "sprite");
        const auto id = id_of<Sprite>(name);
        // The sprites must therefore be in the assets before the rooms are read.
        if (!assets_.sprites.contains(id)) fail(table, "unknown sprite " + name);
        return id;
    }

    // Starts from the usual view and overwrites only what the file names. Without the key the
    // usual view is returned unchanged.
    View view(const toml::table& room_table, std::string_view key, View usual) const {
        const toml::node* node = room_table.get(key);
        if (node == nullptr) return usual;
        if (!node->is_table()) fail(*node, std::string(key) + " must be a table");
        const toml::table& table = *node->as_table();
        allow(table, {"follows", "at", "size", "visible"});
        if (const auto at = point(table, "at", anywhere)) {
            usual.x = at->x;
            usual.y = at->y;
            // A view given a fixed place stops following its usual target.
            usual.follows.reset();
        }
        if (const auto size = point(table, "size", {1, screen_width}, Range{1, screen_height})) {
            usual.width = static_cast<int>(size->x);
            usual.height = static_cast<int>(size->y);
        }
        // Must come after the place is read, which clears the target: a table with both keys then
        // starts at that place and still follows the kind it names.
        if (table.contains("follows")) usual.follows = kind(table, "follows");
        usual.visible = value<bool>(table, "visible").value_or(usual.visible);
        return usual;
    }

    Layer layer(const toml::table& table) const {
        allow(table,
              {"sprite", "at", "depth", "frame", "speed", "alpha", "parallax", "drift", "flip", "repeat"});
        // Kept optional because the usual speed depends on whether a frame was given. With frame 3
        // alone the speed is 0 and the picture rests on 3; with neither key it starts at 0 with
        // speed 1; a given speed holds in both cases.
        const auto frame = whole(table, "frame", extent);
        return {.sprite = sprite(table),
                .at = point(table, "at", anywhere).value_or(Point{}),
                .depth = whole(table, "depth", depths).value_or(Layer{}.depth),
                .frame = static_cast<double>(frame.value_or(0)),
                .frame_speed = number(table, "speed", anywhere).value_or(frame ? 0 : 1),
                .alpha = number(table, "alpha", opacity).value_or(1),
                .parallax = number(table, "parallax", anywhere).value_or(0),
                .drift = number(table, "drift", anywhere).value_or(0),
                .flipped = value<bool>(table, "flip").value_or(false),
                .repeats = value<bool>(table, "repeat").value_or(false)};
    }

    // Most settings stay empty when the file leaves them out, so that dress can tell them from
    // given ones and keep what the instance has. Only place and size fall back to zero.
    Placement placement(const toml::table& table) const {
        allow(table, {"kind", "at", "size", "sprite", "frame", "flip", "alpha", "depth", "solid"});
        const Point size = point(table, "size", extent).value_or(Point{});
        return {.kind = kind(table, "kind"),
                .at = point(table, "at", anywhere).value_or(Point{}),
                .area = {0, 0, size.x, size.y},
                .sprite = table.contains("sprite") ? std::optional(sprite(table)) : std::nullopt,
                .frame = whole(table, "frame", extent),
                .flipped = value<bool>(table, "flip"),
                .alpha = number(table, "alpha", opacity),
                .depth = whole(table, "depth", depths),
                .solid = value<bool>(table, "solid")};
    }

    std::string file_;
    const Catalog& catalog_;
    const AssetNames& names_;
    const Assets& assets_;
};

}  // namespace

// The rooms before a faulty one have already been added when the exception leaves.
void read_rooms(const std::filesystem::path& file, const Catalog& catalog, const AssetNames& names,
                Assets& assets) {
    const std::string name = file.string();
    const RoomReader reader(name, catalog, names, assets);
    try {
        const toml::table root = toml::parse_file(file.string());
        // The reader's own errors are not parse errors, so they pass the handler below unchanged.
        // That one only brings the parser's errors into the same form of file and line.
        for (const toml::table* table : reader.tables(root, "room"))
            assets.rooms.push_back(reader.room(*table));
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(name + ":" + std::to_string(error.source().begin.line) + ": " +
                                 std::string(error.description()));
    }
}

}  // namespace mossbay
