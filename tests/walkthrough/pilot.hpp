#pragma once

#include <set>
#include <stdexcept>
#include <string>

#include "common/common.hpp"
#include "walkthrough/recorder.hpp"

namespace mossbay::walkthrough {

/// The walkthrough cannot go on. The message names room and step.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Is told what happens on the way.
class Onlooker {
public:
    virtual ~Onlooker() = default;

    virtual void room_entered(const World& /*world*/) {}
    virtual void scene_ended(std::string_view /*name*/, int /*pages*/) {}
    virtual void stepped(const World& /*world*/, const Keys& /*keys*/) {}
    virtual void noticed(const World& /*world*/, std::string_view /*what*/) {}
};

/// Plays the game by its keys. It may read the world but cannot write to it, and it is no faster than a
/// person: one press in four steps at most, and six steps to answer a prompt.
class Pilot {
public:
    using Test = Callback<bool(const World&)>;

    static constexpr int steps_between_presses = 4;
    static constexpr int reaction_time = 6;
    static constexpr int patience = 4000;

    Pilot(World& world, bool spares, Onlooker* onlooker = nullptr);

    const World& world() const { return world_; }
    /// Whether this run spares those whom the father may kill or spare.
    bool spares() const { return spares_; }
    /// Whether this run has come through that room.
    bool has_been_in(Room room) const { return visited_.contains(room); }
    /// The oldest of its kind, or stuck. The reference holds until the next step.
    const Instance& the(Kind kind) const;
    const Instance& me() const { return the(Kind::playerpar); }
    Recorder screen() const;
    /// A prompt's bubble or icon is on the screen.
    bool prompted() const;

    // Keys.
    void press(Key key);
    void hold(Key key);
    void release(Key key);
    /// Presses as fast as a person can, until the test holds.
    void mash(Key key, const Test& done, std::string_view what);

    // Waiting. A death reload that was not asked for leaves the walkthrough stuck.
    void wait(int steps);
    void wait_until(const Test& test, std::string_view what, int limit = patience);
    void wait_for(Kind kind);
    void wait_until_gone(Kind kind);
    void wait_for(Room room);
    /// Until another room has been entered.
    void wait_for_next_room();
    void wait_for_prompt();
    /// For the load that follows a failure, Load or a television.
    void wait_for_load();

    // Walking.
    void walk_until(Key arrow, const Test& test, std::string_view what);
    /// To within a stride of that x.
    void walk_to(double x);
    /// Until the player's box is well on that of the oldest of the kind.
    void walk_to(Kind kind);
    /// Until one of that kind exists: a scene that opens by itself, a form, an attacker.
    void walk_into(Key arrow, Kind kind);
    /// Until another room has been entered.
    void walk_out(Key arrow);

    // Acting.
    /// Waits for a prompt, takes a person's time, and presses the key.
    void answer(Key key = Key::e);
    /// Walks to it and answers its prompt.
    void use(Kind kind);
    /// Uses the exit and waits for the room behind it.
    void go_through(Kind exit);
    /// Waits for the scene and turns all its pages.
    void read(Kind scene);

    void expect(bool holds, std::string_view what) const;
    /// Marks a moment that is worth a picture.
    void notice(std::string_view what);
    [[noreturn]] void stuck(std::string_view why) const;

private:
    struct OpenScene {
        std::uint64_t serial;
        Kind kind;
        int pages;
    };

    void step();
    void follow_scenes();
    std::string name(Kind kind) const { return std::string(world_.catalog().name(kind)); }

    World& world_;
    bool spares_;
    Onlooker* onlooker_;
    Keyboard keyboard_;
    std::vector<OpenScene> scenes_;
    std::set<Room> visited_;
    std::int64_t last_press_ = -steps_between_presses;
    int loads_;
    bool expects_load_ = false;
};

}  // namespace mossbay::walkthrough
