#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "runtime/assets.hpp"
#include "runtime/group.hpp"
#include "runtime/keys.hpp"
#include "runtime/population.hpp"
#include "runtime/random.hpp"
#include "runtime/snapshot.hpp"
#include "runtime/sound_desk.hpp"

namespace mossbay {

class Canvas;

/// One running game. With one seed and the same keys it repeats exactly, drawn or not.
class World {
public:
    /// Starts in the given room, or else in the first. The three references outlive the world.
    World(const Catalog& catalog, const Assets& assets, SnapshotStore& store, std::uint64_t seed,
          Room start = Room::none);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World() = default;

    // Running it.
    /// One thirtieth of a second; drawn, in its proper phase, if a canvas is given.
    void step(const Keys& keys, Canvas* canvas = nullptr);
    /// Draws through each visible view, or through the one given. Changes nothing.
    void draw(Canvas& canvas) const;
    void draw(Canvas& canvas, const View& through) const;
    /// What the last step asks of the mixer.
    const std::vector<SoundChange>& sound_changes() const { return sound_changes_; }
    bool ended() const { return ended_; }
    std::int64_t steps() const { return steps_; }
    /// How often a room has been entered, and how often a snapshot loaded.
    int entries() const { return entries_; }
    int loads() const { return loads_; }
    Snapshot snapshot() const;
    /// Between steps only. Runs no event.
    void restore(const Snapshot& state);
    const Catalog& catalog() const { return catalog_; }
    const Assets& assets() const { return assets_; }

    // Instances. A kind stands for its children too.
    /// In a world that holds as many as it can, the instance is not alive and never takes part.
    Instance& create(Kind kind, Point at = {});
    Group all(Kind kind) { return Group(population_.of(kind)); }
    void destroy(Kind kind) { all(kind).destroy(); }
    void destroy(std::initializer_list<Kind> kinds);
    int count(Kind kind) const { return population_.count(kind); }
    bool exists(Kind kind) const { return count(kind) > 0; }
    bool exactly_one(Kind kind) const { return count(kind) == 1; }
    /// The oldest, or null.
    Instance* first(Kind kind);
    const Instance* first(Kind kind) const;
    /// For reading only; oldest first.
    std::vector<const Instance*> instances(Kind kind) const;
    /// Questions about the oldest of a kind; with none, the answer is no.
    bool has(Kind kind, Var variable, int value) const;
    bool shows(Kind kind, Sprite sprite) const;

    // Views.
    View& view(std::size_t number) { return views_.at(number); }
    const View& view(std::size_t number) const { return views_.at(number); }

    // Sound.
    void play(Sound sound);
    void stop(Sound sound) { sounds_.stop(sound); }
    bool playing(Sound sound) const { return sounds_.playing(sound); }
    /// Plays it unless it is playing: called every step, a loop.
    void keep_playing(Sound sound);

    // Chance.
    double random(double limit) { return random_.up_to(limit); }
    bool one_in(int chances) { return random_.one_in(chances); }
    double last_flip(std::initializer_list<double> values) { return random_.last_flip(values); }
    /// A world that is given this seed draws the same numbers from here on.
    std::uint64_t seed() const { return random_.seed(); }
    void reseed(std::uint64_t seed) { random_ = Random(seed); }

    // Rooms. The change comes at the end of the step; of several changes and loads, the first wins.
    Room room() const;
    const RoomPlan& plan() const { return *plan_; }
    double room_width() const;
    double room_height() const;
    void go_to(Room room);
    void go_to_next_room();
    void go_to_previous_room();
    void restart_room();
    void restart_game();
    void end_game() { ended_ = true; }

    // Snapshots.
    /// Written at the end of the step, before any room change.
    void save(std::string_view name);
    /// Loads the stored snapshot at the end of the step. False, and nothing happens, if it is not sound.
    bool load(std::string_view name);
    /// Like load, but takes the copy in memory if this game has saved or loaded that name.
    bool reload(std::string_view name);
    /// The oldest instance of a kind in a stored snapshot, if there is a sound one.
    std::optional<InstanceState> peek(std::string_view name, Kind kind);

    /// Shared by the mini-games.
    int score = 0;
    int lives = 0;

private:
    friend class Instance;

    struct Enter {
        const RoomPlan* plan;
        bool afresh = false;
    };
    struct Restart {};
    using Request = std::variant<std::monostate, Enter, Restart, Snapshot>;

    // world.cpp
    InstanceState newborn(Kind kind, Point at) const;
    Instance& adopt(InstanceState state);
    Instance& add(Kind kind, Point at);
    void remove(Instance& instance);
    void change_form(Instance& instance, Kind form, bool with_creation);
    void note_whereabouts(Instance& instance);
    const Rules& rules(const Instance& instance) const { return catalog_.rules(instance.kind); }
    static void run(Instance& instance, const Rules::Actions& actions);

    // step.cpp
    template <typename Visit>
    void phase(const Population::List& members, Visit visit);
    bool takes_part(const Instance& instance) const;
    void run_phase(Event event);
    void run_timers();
    void run_keys(KeyEvent event, const std::bitset<key_count>& keys);
    void run_leaving(Event event, bool InstanceState::*inside, const Box& bounds);
    void run_touches();
    View followed(const View& view, bool at_once) const;
    void move_view(std::size_t number, bool at_once);
    void note_shown_views();
    void animate();

    // rooms.cpp
    void request(Request wish);
    void serve_requests();
    void write_saves();
    void change_room(const Enter& entry);
    void populate(const RoomPlan& plan, RoomState state);
    void build_room();

    const Catalog& catalog_;
    const Assets& assets_;
    SnapshotStore& store_;
    Population population_;
    Instance stillborn_;
    Random random_;
    SoundDesk sounds_;
    std::vector<SoundChange> sound_changes_;
    const RoomPlan* plan_ = nullptr;
    Views views_;
    /// Which views were shown before this step: one opened in it may not have caught up with what it follows.
    std::array<bool, std::tuple_size_v<Views>> shown_before_step_{};
    std::vector<RoomState> remembered_;
    Request request_;
    std::vector<std::string> saves_;
    std::map<std::string, Snapshot, std::less<>> in_memory_;
    std::uint64_t last_serial_ = 0;
    std::uint64_t phase_ = 0;
    std::int64_t steps_ = 0;
    int entries_ = 0;
    int loads_ = 0;
    bool ended_ = false;
};

}  // namespace mossbay
