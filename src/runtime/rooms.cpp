// Going from room to room, and to and from snapshots.

#include <algorithm>
#include <utility>

#include "runtime/world.hpp"

namespace mossbay {
namespace {

// Settings that the placement leaves empty keep the value that the instance has after its
// creation.
void dress(Instance& instance, const Placement& placement) {
    if (placement.sprite) instance.show(*placement.sprite);
    if (placement.frame) instance.hold(*placement.frame);
    instance.flipped = placement.flipped.value_or(instance.flipped);
    instance.alpha = placement.alpha.value_or(instance.alpha);
    instance.depth = placement.depth.value_or(instance.depth);
    instance.solid = placement.solid.value_or(instance.solid);
}

// Compares place by place and lengthens the loaded list with zeros where needed: loaded 3, 1 and
// present 2, 5, 4 give 3, 5, 4. Places that only the loaded list has are kept.
void keep_highest(std::vector<int>& loaded, const std::vector<int>& present) {
    loaded.resize(std::max(loaded.size(), present.size()));
    for (std::size_t i = 0; i < present.size(); ++i) loaded[i] = std::max(loaded[i], present[i]);
}

}  // namespace

Room World::room() const { return plan_->id; }
double World::room_width() const { return plan_->width; }
double World::room_height() const { return plan_->height; }

void World::request(Request wish) {
    // The first wish stands until it is served or dropped, and later ones are ignored.
    if (std::holds_alternative<std::monostate>(request_)) request_ = std::move(wish);
}

// A room that the assets do not have is passed over without a request.
void World::go_to(Room room) {
    if (const RoomPlan* plan = assets_.find_room(room)) request(Enter{plan});
}

void World::go_to_next_room() {
    const auto& rooms = assets_.rooms;
    // The subtraction gives the current room's index, so plan_ must point into the assets' own
    // list.
    const auto after = rooms.begin() + (plan_ - rooms.data()) + 1;
    auto next = std::find_if(after, rooms.end(), [](const RoomPlan& plan) { return !plan.aside; });
    // After the last room in the order comes the first menu. If there is none, nothing is
    // requested.
    if (next == rooms.end()) next = std::ranges::find_if(rooms, &RoomPlan::menu);
    if (next != rooms.end()) request(Enter{&*next});
}

void World::go_to_previous_room() {
    const auto& rooms = assets_.rooms;
    // Reverse iterators count from the end: for the room at index 3 this one stands at index 2,
    // and for the first room it equals rend, so that nothing is requested.
    const auto before = rooms.rend() - (plan_ - rooms.data());
    const auto previous =
        std::find_if(before, rooms.rend(), [](const RoomPlan& plan) { return !plan.aside; });
    if (previous != rooms.rend()) request(Enter{&*previous});
}

void World::restart_room() { request(Enter{.plan = plan_, .afresh = true}); }

void World::restart_game() { request(Restart{}); }

// Only notes the name, once however often it is asked for. The snapshot is taken when write_saves
// runs.
void World::save(std::string_view name) {
    if (std::ranges::count(saves_, name) == 0) saves_.emplace_back(name);
}

bool World::load(std::string_view name) {
    std::optional<Snapshot> stored = store_.read(name);
    if (!stored) return false;
    // Copied before the original is moved into the request, so that reload can later do without
    // the store.
    in_memory_.insert_or_assign(std::string(name), *stored);
    request(std::move(*stored));
    // True means that the snapshot was found. An earlier request still goes first, and this one is
    // then dropped.
    return true;
}

bool World::reload(std::string_view name) {
    const auto kept = in_memory_.find(name);
    if (kept == in_memory_.end()) return load(name);
    request(kept->second);
    return true;
}

// Leaves the running game alone. It looks only at the saved current room, and for exactly this
// kind, not its children.
std::optional<InstanceState> World::peek(std::string_view name, Kind kind) {
    const std::optional<Snapshot> stored = store_.contains(name) ? store_.read(name) : std::nullopt;
    if (!stored) return std::nullopt;
    const auto found = std::ranges::find(stored->current.instances, kind, &InstanceState::kind);
    if (found == stored->current.instances.end()) return std::nullopt;
    return *found;
}

Snapshot World::snapshot() const {
    Snapshot state{.current = {.room = room(), .views = views_},
                   .remembered = remembered_,
                   .score = score,
                   .lives = lives};
    for (const Instance* instance : population_.everyone()) {
        // The destroyed stay listed until the next sweep and must not be saved. The list is oldest
        // first, so the saved instances are in order of serial too.
        if (instance->alive_) state.current.instances.push_back(*instance);
    }
    return state;
}

void World::restore(const Snapshot& state) {
    const RoomPlan* plan = assets_.find_room(state.current.room);
    // An unknown room leaves the world as it was.
    if (plan == nullptr) return;
    RoomState loaded = state.current;
    for (InstanceState& instance : loaded.instances) {
        if (!catalog_.rules(instance.kind).keeps_progress) continue;
        // Has to happen before populate, which clears the instances that the present progress is
        // read from.
        if (const Instance* present = first(instance.kind))
            keep_highest(instance.variables, present->variables);
    }
    remembered_ = state.remembered;
    last_serial_ = 0;
    for (const RoomState& other : remembered_) {
        // Instances in remembered rooms are not in the population, yet their serials are taken.
        // The last of each list is its newest, so new serials will start above it.
        if (!other.instances.empty()) last_serial_ = std::max(last_serial_, other.instances.back().serial);
    }
    score = state.score;
    lives = state.lives;
    request_ = {};
    saves_.clear();
    // The saved instances take the place of building: neither the create rules nor the room's
    // start and end are run here.
    populate(*plan, std::move(loaded));
    ++loads_;
}

void World::serve_requests() {
    // Saves come first, so that one asked for together with a change of room records the room
    // being left.
    write_saves();
    const Request wish = std::exchange(request_, {});
    if (const auto* entry = std::get_if<Enter>(&wish)) {
        change_room(*entry);
    } else if (const auto* state = std::get_if<Snapshot>(&wish)) {
        restore(*state);
    } else if (std::holds_alternative<Restart>(wish)) {
        // Run here because the cleared plan_ makes change_room skip its leaving part, and with it
        // the survivors that would otherwise come along.
        run_phase(Event::room_end);
        population_.clear();
        remembered_.clear();
        score = lives = 0;
        plan_ = nullptr;
        change_room({&assets_.rooms.front()});
    }
    // Picks up saves asked for while the request was served, for instance by a room's start.
    write_saves();
}

void World::write_saves() {
    // The list is emptied before the writing. Each snapshot is also kept in memory, where reload
    // looks first.
    for (const std::string& name : std::exchange(saves_, {})) {
        store_.write(name, in_memory_.insert_or_assign(name, snapshot()).first->second);
    }
}

void World::change_room(const Enter& entry) {
    const RoomPlan& plan = *entry.plan;
    RoomState next{.room = plan.id, .views = plan.views};
    if (plan_ != nullptr) {
        run_phase(Event::room_end);
        // The change is already under way, so wishes made by the rules for the room's end are
        // dropped.
        request_ = {};
        RoomState left{.room = room(), .views = views_};
        for (const Instance* instance : population_.everyone()) {
            if (instance->alive_) (rules(*instance).survives ? next : left).instances.push_back(*instance);
        }
        // A restart skips this, so the room is not found below and is built anew.
        if (plan_->remembered && !entry.afresh) remembered_.push_back(std::move(left));
    }
    // Comes before the search below, so a menu room is built anew each time it is entered.
    if (plan.menu) remembered_.clear();

    const auto kept = std::ranges::find(remembered_, plan.id, &RoomState::room);
    const bool returning = kept != remembered_.end();
    if (returning) {
        next.views = kept->views;
        // What comes along is kept whole, and of what the room holds, the oldest as far as the world has
        // room for them.
        constexpr std::size_t most = population_limit;
        // The smaller of the two keeps the unsigned subtraction from wrapping: 11,990 that come
        // along leave room for 10, and 12,500 leave room for none.
        const std::size_t room_left = most - std::min(most, next.instances.size());
        const auto brought_back = kept->instances.begin() +
                                  static_cast<std::ptrdiff_t>(std::min(kept->instances.size(), room_left));
        next.instances.insert(next.instances.end(), kept->instances.begin(), brought_back);
        // The two lists overlap in age, and the population needs its instances in order of serial.
        std::ranges::sort(next.instances, {}, &InstanceState::serial);
        // The room is live again. An old state left here would be found first on the next return.
        remembered_.erase(kept);
    }
    populate(plan, std::move(next));
    if (!returning) build_room();
    ++entries_;
    run_phase(Event::room_start);
    // Waits until creation and the room's start are over, since placed instances destroyed there
    // are still pointed to until then.
    population_.sweep();
}

// Expects the instances in order of serial. Clearing the population ends every earlier reference
// to an instance.
void World::populate(const RoomPlan& plan, RoomState state) {
    plan_ = &plan;
    views_ = state.views;
    note_shown_views();
    population_.clear();
    for (InstanceState& instance : state.instances) adopt(std::move(instance));
}

// Goes in passes: first all the things are added, then their create rules run, then the
// placements' settings are applied. A create rule can so find things placed after its own, and
// cannot overwrite what the room sets.
void World::build_room() {
    const auto& placements = plan_->placements;
    Population::List placed;
    for (const Placement& placement : placements) {
        // The list of placed things may thus be shorter than the placements, which is why the
        // loops below go by its size.
        if (population_.full()) break;
        placed.push_back(&add(placement.kind, placement.at));
        placed.back()->area = placement.area;
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // An earlier create rule may have changed this one's kind, and the create rules are then
        // not run for it here.
        if (placed[i]->kind == placements[i].kind) run(*placed[i], rules(*placed[i]).on(Event::create));
    }
    for (std::size_t i = 0; i < placed.size(); ++i) dress(*placed[i], placements[i]);
    for (std::size_t number = 0; number < views_.size(); ++number) move_view(number, true);
    // Covers everyone, so that instances brought along from the last room are noted as well.
    for (Instance* instance : population_.everyone()) note_whereabouts(*instance);
}

}  // namespace mossbay
