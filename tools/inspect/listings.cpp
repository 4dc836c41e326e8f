/*
 * Turns the game's catalog and assets into plain text, one item per line, with a tab before the
 * details where there are any. Kinds come out in catalog order, each with the events its rules
 * handle, gathered afresh by a helper. Sprites and sounds share one template that sorts by name,
 * while rooms keep the order of the assets. Nothing is kept between calls.
 */
#include "inspect/listings.hpp"

#include <algorithm>
#include <map>
#include <ostream>

#include "runtime/catalog.hpp"

namespace mossbay::inspect {
namespace {

// The position in this array is the index into Rules::events, so the order has to match that
// table.
constexpr std::array<const char*, event_count> event_names{"create",        "destroy",    "step",
                                                           "end_step",      "room_start", "room_end",
                                                           "animation_end", "leave_room", "leave_view"};
constexpr std::array<const char*, key_event_count> key_event_names{"hold", "press", "release"};
constexpr std::array<const char*, key_count> key_names{
    "left", "right", "up", "down", "e", "q", "f", "r", "y", "n", "1", "2", "enter", "space", "escape"};

// Names appear in a fixed order: plain events, timers, keys, touches, then draw. A kind with no
// rules gives an empty list.
std::vector<std::string> events_of(const Rules& rules, const Catalog& catalog) {
    std::vector<std::string> events;
    for (std::size_t event = 0; event < event_count; ++event) {
        if (!rules.events.at(event).empty()) events.emplace_back(event_names.at(event));
    }
    for (std::size_t timer = 0; timer < timer_count; ++timer) {
        if (!rules.timers.at(timer).empty()) events.push_back("timer_" + std::to_string(timer));
    }
    for (std::size_t event = 0; event < key_event_count; ++event) {
        for (std::size_t key = 0; key < key_count; ++key) {
            if (!rules.keys.at(event).at(key).empty())
                events.push_back(std::string(key_event_names.at(event)) + "_" + key_names.at(key));
        }
    }
    // Several touch rules can name the same other kind; the search keeps the first, so each name
    // is listed once.
    for (const Rules::Touch& touch : rules.touches) {
        const std::string name = "touch_" + std::string(catalog.name(touch.other));
        if (std::ranges::count(events, name) == 0) events.push_back(name);
    }
    if (rules.look || !rules.drawings.empty()) events.emplace_back("draw");
    return events;
}

// The member pointer picks which number is printed. The map sorts names by character value, so
// capitals come before small letters, and of two entries with one name only the first met is kept.
template <typename Table, typename Info>
void list_by_name(const Table& table, int Info::*figure, std::ostream& out) {
    std::map<std::string_view, int> sorted;
    for (const auto& [id, info] : table) sorted.emplace(info.name, info.*figure);
    for (const auto& [name, value] : sorted) out << name << '\t' << value << '\n';
}

}  // namespace

void list_kinds(const Catalog& catalog, std::ostream& out) {
    for (std::size_t index = 0; index < catalog.kind_names().size(); ++index) {
        const auto kind = static_cast<Kind>(index);
        out << catalog.name(kind) << '\t';
        const char* separator = "";
        for (const std::string& event : events_of(catalog.rules(kind), catalog)) {
            out << separator << event;
            separator = ",";
        }
        out << '\n';
    }
}

void list_sprites(const Assets& assets, std::ostream& out) {
    list_by_name(assets.sprites, &SpriteInfo::frames, out);
}

void list_sounds(const Assets& assets, std::ostream& out) {
    list_by_name(assets.sounds, &SoundInfo::steps, out);
}

void list_rooms(const Assets& assets, std::ostream& out) {
    for (const RoomPlan& plan : assets.rooms) out << plan.name << '\n';
}

}  // namespace mossbay::inspect
