#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/ids.hpp"

namespace mossbay {

class World;

/// All that an instance is, and so all that a snapshot holds of it. Rules write these fields freely,
/// except `kind` (see Instance::become), `sprite` (see Instance::show) and the last group.
struct InstanceState {
    double x = 0;
    double y = 0;
    double hspeed = 0;
    double vspeed = 0;
    double gravity = 0;
    double friction = 0;
    double frame = 0;
    double frame_speed = 1;
    double gravity_direction = 270;
    double angle = 0;
    double alpha = 1;
    int depth = 0;  ///< The greatest is drawn first.
    Sprite sprite = Sprite::none;
    Kind kind{};
    bool flipped = false;  ///< Mirrored: facing left.
    bool solid = false;

    bool in_room = false;  ///< Where the picture was at the last look, for the leaving events.
    bool in_view = false;
    std::array<std::int32_t, timer_count> timers{};  ///< Steps left; 0 is not running.
    std::uint64_t serial = 0;                        ///< Order of birth.
    Box area;                                        ///< The box that the room gave it, if any.
    std::vector<int> variables;                      ///< Empty until the first is written.

    /// Variables are 0 until written.
    int operator[](Var variable) const {
        return index_of(variable) < variables.size() ? variables[index_of(variable)] : 0;
    }

    friend bool operator==(const InstanceState&, const InstanceState&) = default;
};

/// Something in the room. A reference to one holds until the end of the step, also once it is destroyed.
class Instance : public InstanceState {
public:
    World& world() { return *world_; }
    const World& world() const { return *world_; }

    using InstanceState::operator[];
    int& operator[](Var variable);

    // Life.
    bool alive() const { return alive_; }
    /// True also for a child of that kind.
    bool is(Kind ancestor) const;
    /// Creates an instance at an offset from this one.
    Instance& create(Kind made, Point offset = {});
    /// Creates several at one offset: a spray of drops.
    void create(int number, Kind made, Point offset = {});
    /// Runs the destroy event and removes the instance at once.
    void destroy();
    /// A form change that runs the new kind's creation.
    void become(Kind form);
    void become_without_creation(Kind form);

    // Timers.
    /// The timer runs so many steps later: rounded, and at least 1.
    void set_timer(Timer timer, double steps);
    void cancel(Timer timer);
    bool running(Timer timer) const { return timers.at(index_of(timer)) > 0; }

    // Picture.
    /// Keeps the frame and animates at one frame a step.
    void show(Sprite shown);
    /// Shows the sprite from frame 0.
    void show_from_start(Sprite shown);
    /// Stops the animation on a frame.
    void hold(double held_frame);
    bool shows(Sprite shown) const { return sprite == shown; }
    bool at_frame(double wanted) const { return same(frame, wanted); }
    bool at_frame(Sprite shown, double wanted) const { return shows(shown) && at_frame(wanted); }
    /// 1 facing right, -1 facing left: for mirroring an offset.
    double facing() const { return flipped ? -1 : 1; }
    /// Where the sprite's whole picture lies in the room.
    Box picture() const;

    // Motion.
    Point position() const { return {x, y}; }
    void jump_to(Point place);
    void move(double towards, double pace);
    /// No speed and no gravity.
    void halt();
    double speed() const;
    /// Of its motion; 0 while it is still.
    double direction() const;
    /// Comes to rest on top of the solid that it has sunk into, or that lies at most `reach` below.
    void settle(double reach);
    /// Moves clear of the other and points its speed away from it.
    void bounce_off(const Instance& other);
    /// Having left the room at one side, comes back in at the other.
    void wrap_around();

    // Space. With no instance of the kind asked about, each of these questions is answered "no".
    /// The collision box in the room; empty for a thing that has none.
    Box box() const;
    bool touches(const Instance& other, Point offset = {}) const;
    /// Whether its box, moved by the offset, overlaps an instance of the kind.
    bool touches(Kind other, Point offset = {}) const;
    /// Whether its box, moved by the offset, overlaps nothing solid.
    bool is_free(Point offset) const;
    /// The gap to the nearest box of that kind; infinite if there is none.
    double distance_to(Kind other) const;
    bool within(double range, Kind other) const { return below(distance_to(other), range); }
    /// As everything is farther than any range from what does not exist, this alone is then true.
    bool farther_than(double range, Kind other) const { return above(distance_to(other), range); }

private:
    friend class World;
    friend class Population;

    World* world_ = nullptr;
    std::uint64_t changed_in_phase_ = 0;
    bool alive_ = false;
};

/// How a rule calls the instance that it runs as.
using Self = Instance;

}  // namespace mossbay
