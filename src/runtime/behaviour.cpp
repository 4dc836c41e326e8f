/*
 * Builds up the rules of a kind through chained calls, each of which writes to the one Rules
 * object and returns the same Behaviour. Single values such as the sprite or depth are
 * overwritten, so the last call wins. Actions, contacts and drawings are appended, so they stay in
 * the order of the calls, with a trait's joining at the point where it was added.
 */
#include "runtime/behaviour.hpp"

#include <utility>

namespace mossbay {
namespace {

template <typename Item>
void append(std::vector<Item>& own, const std::vector<Item>& more) {
    // The two lists must be different ones, since insert may not take its range from the vector it
    // grows; a Behaviour therefore cannot be its own trait.
    own.insert(own.end(), more.begin(), more.end());
}

// Joins slot to slot. The keys are arrays within an array, so for them this overload calls itself
// once before it reaches the lists.
template <typename Item, std::size_t size>
void append(std::array<Item, size>& own, const std::array<Item, size>& more) {
    for (std::size_t i = 0; i < size; ++i) append(own[i], more[i]);
}

}  // namespace

Behaviour& Behaviour::parent(Kind kind) {
    rules_.parent = kind;
    return *this;
}

Behaviour& Behaviour::sprite(Sprite own) {
    rules_.sprite = own;
    return *this;
}

Behaviour& Behaviour::box(Box own) {
    rules_.box = own;
    return *this;
}

Behaviour& Behaviour::depth(int own) {
    rules_.depth = own;
    return *this;
}

Behaviour& Behaviour::solid() {
    rules_.solid = true;
    return *this;
}

Behaviour& Behaviour::survives() {
    rules_.survives = true;
    return *this;
}

Behaviour& Behaviour::keeps_progress() {
    rules_.keeps_progress = true;
    return *this;
}

Behaviour& Behaviour::invisible() {
    rules_.invisible = true;
    return *this;
}

// Only events, contacts, drawings and the look are taken over. A trait's parent, sprite, box,
// depth and flags are dropped, so the kind must set those itself.
Behaviour& Behaviour::with(const Behaviour& trait) {
    const Rules& more = trait.rules_;
    append(rules_.events, more.events);
    append(rules_.timers, more.timers);
    append(rules_.keys, more.keys);
    append(rules_.touches, more.touches);
    append(rules_.drawings, more.drawings);
    // Without this test, a trait with no look would erase the kind's own and make it visible
    // again.
    if (more.look) look(more.look);
    return *this;
}

Behaviour& Behaviour::on_create(Action action) { return on(Event::create, std::move(action)); }
Behaviour& Behaviour::on_destroy(Action action) { return on(Event::destroy, std::move(action)); }
Behaviour& Behaviour::on_step(Action action) { return on(Event::step, std::move(action)); }
Behaviour& Behaviour::on_end_step(Action action) { return on(Event::end_step, std::move(action)); }
Behaviour& Behaviour::on_room_start(Action action) { return on(Event::room_start, std::move(action)); }
Behaviour& Behaviour::on_room_end(Action action) { return on(Event::room_end, std::move(action)); }
Behaviour& Behaviour::on_animation_end(Action action) { return on(Event::animation_end, std::move(action)); }
Behaviour& Behaviour::on_leave_room(Action action) { return on(Event::leave_room, std::move(action)); }
Behaviour& Behaviour::on_leave_view(Action action) { return on(Event::leave_view, std::move(action)); }
Behaviour& Behaviour::on_hold(Key key, Action action) { return on(KeyEvent::hold, key, std::move(action)); }
Behaviour& Behaviour::on_press(Key key, Action action) { return on(KeyEvent::press, key, std::move(action)); }
Behaviour& Behaviour::on_release(Key key, Action action) {
    return on(KeyEvent::release, key, std::move(action));
}

Behaviour& Behaviour::on_timer(Timer timer, Action action) {
    rules_.timers.at(index_of(timer)).push_back(std::move(action));
    return *this;
}

Behaviour& Behaviour::on_touch(Kind other, Contact contact) {
    rules_.touches.push_back({other, std::move(contact)});
    return *this;
}

Behaviour& Behaviour::look(Drawing drawing) {
    rules_.look = std::move(drawing);
    // Order matters: invisible() and then look() leaves the flag false, while look() and then
    // invisible() leaves it true.
    rules_.invisible = false;
    return *this;
}

Behaviour& Behaviour::on_draw(Drawing drawing) {
    rules_.drawings.push_back(std::move(drawing));
    return *this;
}

Behaviour& Behaviour::on(Event event, Action action) {
    rules_.events.at(index_of(event)).push_back(std::move(action));
    return *this;
}

Behaviour& Behaviour::on(KeyEvent event, Key key, Action action) {
    rules_.keys.at(index_of(event)).at(index_of(key)).push_back(std::move(action));
    return *this;
}

}  // namespace mossbay
