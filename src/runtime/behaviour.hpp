#pragma once

#include <array>
#include <optional>
#include <vector>

#include "runtime/callback.hpp"
#include "runtime/instance.hpp"

namespace mossbay {

class Painter;

using Action = Callback<void(Self&)>;
using Condition = Callback<bool(const Self&)>;
using Contact = Callback<void(Self&, Instance& other)>;
using Drawing = Callback<void(const Self&, Painter&)>;

/// The events that need nothing more to tell them apart.
enum class Event : std::uint8_t {
    create,
    destroy,
    step,
    end_step,
    room_start,
    room_end,
    animation_end,
    leave_room,
    leave_view,
};
inline constexpr std::size_t event_count = 9;

enum class KeyEvent : std::uint8_t { hold, press, release };
inline constexpr std::size_t key_event_count = 3;

/// What a kind is and does, as the runtime reads it.
struct Rules {
    using Actions = std::vector<Action>;
    struct Touch {
        Kind other;
        Contact contact;
    };

    std::optional<Kind> parent;
    Sprite sprite = Sprite::none;
    Box box;
    int depth = 0;
    bool solid = false;
    bool survives = false;
    bool keeps_progress = false;
    bool invisible = false;

    std::array<Actions, event_count> events;
    std::array<Actions, timer_count> timers;
    std::array<std::array<Actions, key_count>, key_event_count> keys;
    std::vector<Touch> touches;
    Drawing look;
    std::vector<Drawing> drawings;

    const Actions& on(Event event) const { return events.at(index_of(event)); }
    const Actions& on(KeyEvent event, Key key) const { return keys.at(index_of(event)).at(index_of(key)); }
};

/// Writes a kind's rules. Behaviour holds no state: that lives in the instance.
///
/// Each `on_` adds to what the event already does, so a member of a family adds its own rule after the
/// family's; the event stops early if the instance is destroyed or changes form. An event that a kind has
/// replaces its parent's. Nothing but events is inherited.
class Behaviour {
public:
    Behaviour& parent(Kind kind);
    Behaviour& sprite(Sprite own);
    /// A box about the origin that holds whatever the sprite, or with none: for markers and zones.
    Behaviour& box(Box own);
    /// The depth at creation. A form change keeps the old one.
    Behaviour& depth(int own);
    /// Solid at creation. A form change keeps the old solidity.
    Behaviour& solid();
    /// Goes along to the next room.
    Behaviour& survives();
    /// Loading a snapshot never lowers one of its variables.
    Behaviour& keeps_progress();
    /// Adds all the events of a trait (see common/), and its look if it has one.
    Behaviour& with(const Behaviour& trait);

    Behaviour& on_create(Action action);
    Behaviour& on_destroy(Action action);
    Behaviour& on_step(Action action);
    Behaviour& on_end_step(Action action);
    Behaviour& on_room_start(Action action);
    Behaviour& on_room_end(Action action);
    Behaviour& on_animation_end(Action action);
    Behaviour& on_leave_room(Action action);
    Behaviour& on_leave_view(Action action);
    Behaviour& on_timer(Timer timer, Action action);
    Behaviour& on_hold(Key key, Action action);
    Behaviour& on_press(Key key, Action action);
    Behaviour& on_release(Key key, Action action);
    /// Runs in every step, for each instance of that kind whose box overlaps its own.
    Behaviour& on_touch(Kind other, Contact contact);

    /// How it draws itself, in place of its plain sprite.
    Behaviour& look(Drawing drawing);
    /// Its sprite is not drawn; what on_draw adds still is.
    Behaviour& invisible();
    /// Drawn after its look: prompts, texts, lights.
    Behaviour& on_draw(Drawing drawing);

    const Rules& rules() const { return rules_; }

private:
    Behaviour& on(Event event, Action action);
    Behaviour& on(KeyEvent event, Key key, Action action);

    Rules rules_;
};

}  // namespace mossbay
