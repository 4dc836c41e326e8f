/*
 * Brings instances into the world, changes and removes them, answers questions about them and
 * draws the room. An instance begins as a plain state, enters the population and only then runs
 * its create event. Actions may destroy or change the very instance they run on, so its life and
 * kind are checked again between them. Drawing works on a const world and takes its chance from
 * the step count, so it leaves the game's own random numbers alone.
 */
#include "runtime/world.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "runtime/painter.hpp"

namespace mossbay {

World::World(const Catalog& catalog, const Assets& assets, SnapshotStore& store, std::uint64_t seed,
             Room start)
    : catalog_(catalog), assets_(assets), store_(store), population_(catalog), random_(seed) {
    // Without a start room this is the first of the assets, and at() throws if there are no rooms
    // at all; an unknown room gives null and is refused below.
    const RoomPlan* plan = start == Room::none ? &assets.rooms.at(0) : assets.find_room(start);
    if (plan == nullptr) throw std::invalid_argument("no such room");
    change_room({plan});
    write_saves();
}

// The serial is raised by max because the state may carry a number of its own: adopting 7 and then
// 3 leaves 7, and the next newborn gets 8.
Instance& World::adopt(InstanceState state) {
    last_serial_ = std::max(last_serial_, state.serial);
    Instance& instance = population_.add(std::move(state));
    instance.world_ = this;
    instance.changed_in_phase_ = phase_;
    return instance;
}

// Only fills in a state. The serial is not used up until adopt takes the state in, so two calls
// with no adoption between them give the same number.
InstanceState World::newborn(Kind kind, Point at) const {
    const Rules& own = catalog_.rules(kind);
    return {.x = at.x,
            .y = at.y,
            .depth = own.depth,
            .sprite = own.sprite,
            .kind = kind,
            .solid = own.solid,
            .serial = last_serial_ + 1};
}

// Runs no event; create is the one that does.
Instance& World::add(Kind kind, Point at) { return adopt(newborn(kind, at)); }

Instance& World::create(Kind kind, Point at) {
    if (population_.full()) {
        // What the rule goes on to do with it changes nothing, as for one destroyed.
        static_cast<InstanceState&>(stillborn_) = newborn(kind, at);
        stillborn_.world_ = this;
        return stillborn_;
    }
    Instance& instance = add(kind, at);
    // The whereabouts are noted after the create event, which may have moved the instance or given
    // it another sprite. It may also have destroyed it, so the caller can be handed one that is no
    // longer alive.
    run(instance, rules(instance).on(Event::create));
    note_whereabouts(instance);
    return instance;
}

void World::remove(Instance& instance) {
    if (!instance.alive_) return;
    // Gone before its destroy event, which may count its kind or destroy all of it.
    population_.remove(instance);
    // Not through run, which would stop before the first action, as the instance is no longer
    // alive. The check at the top keeps an action that destroys its own kind from coming back here
    // for the same instance.
    for (const Action& action : rules(instance).on(Event::destroy)) action(instance);
}

void World::change_form(Instance& instance, Kind form, bool with_creation) {
    if (!instance.alive_) return;
    population_.change_kind(instance, form);
    instance.changed_in_phase_ = phase_;
    instance.timers = {};
    // Put back after the new sprite is shown, unless the create event runs; then whatever speed
    // the sprite and that event leave stands.
    const double old_speed = instance.frame_speed;
    instance.show(rules(instance).sprite);
    if (with_creation) {
        run(instance, rules(instance).on(Event::create));
    } else {
        instance.frame_speed = old_speed;
    }
    note_whereabouts(instance);
}

// Sets the flags for being in the room and in the first view from where the picture is now. Kinds
// with neither leaving event are passed over and keep the flags they had.
void World::note_whereabouts(Instance& instance) {
    const Rules& own = rules(instance);
    if (own.on(Event::leave_room).empty() && own.on(Event::leave_view).empty()) return;
    const Box picture = instance.picture();
    instance.in_room = picture.overlaps({0, 0, room_width(), room_height()});
    instance.in_view = picture.overlaps(views_[0].box());
}

void World::run(Instance& instance, const Rules::Actions& actions) {
    // The list belongs to the kind held at the start. If the second of three actions destroys the
    // instance or gives it another kind, the third is not run.
    const Kind kind = instance.kind;
    for (const Action& action : actions) {
        if (!instance.alive_ || instance.kind != kind) return;
        action(instance);
    }
}

void World::destroy(std::initializer_list<Kind> kinds) {
    for (const Kind kind : kinds) destroy(kind);
}

Instance* World::first(Kind kind) {
    const auto found = std::ranges::find_if(population_.of(kind), &Instance::alive);
    return found == population_.of(kind).end() ? nullptr : *found;
}

const Instance* World::first(Kind kind) const {
    const auto found = std::ranges::find_if(population_.of(kind), &Instance::alive);
    return found == population_.of(kind).end() ? nullptr : *found;
}

std::vector<const Instance*> World::instances(Kind kind) const {
    std::vector<const Instance*> living;
    std::ranges::copy_if(population_.of(kind), std::back_inserter(living), &Instance::alive);
    return living;
}

// Asks the oldest living one only; a younger one with that value does not count.
bool World::has(Kind kind, Var variable, int value) const {
    const Instance* instance = first(kind);
    return instance != nullptr && (*instance)[variable] == value;
}

bool World::shows(Kind kind, Sprite sprite) const {
    const Instance* instance = first(kind);
    return instance != nullptr && instance->shows(sprite);
}

void World::play(Sound sound) { sounds_.play(sound, assets_.sound(sound).steps); }

void World::keep_playing(Sound sound) { sounds_.keep_playing(sound, assets_.sound(sound).steps); }

void World::draw(Canvas& canvas) const {
    // Each view fills the screen, so the last visible one is all that would be seen.
    const auto shown =
        std::find_if(views_.rbegin(), views_.rend(), [](const View& view) { return view.visible; });
    if (shown == views_.rend()) {
        canvas.clear(room());
        return;
    }
    // Turns the reverse iterator into an index: views_[2] lies three steps from rend, and one less
    // is 2.
    const auto number = static_cast<std::size_t>(std::distance(shown, views_.rend()) - 1);
    // A close-up opened in this step stands where the views followed, while what it follows may have moved
    // on since, as a camera does in the end step; so it is drawn where the next step takes it. The wide view
    // is not, for the HUD keeps to where it stands.
    if (number != 0 && !shown_before_step_.at(number)) {
        draw(canvas, followed(*shown, false));
    } else {
        draw(canvas, *shown);
    }
}

void World::draw(Canvas& canvas, const View& through) const {
    // Seeded by the step, so drawing the same step twice gives the same looks.
    Random looks(static_cast<std::uint64_t>(steps_));
    Painter painter(canvas, assets_, through, looks, static_cast<double>(steps_));
    canvas.clear(room());

    std::vector<const Instance*> seen;
    for (const Instance* instance : population_.everyone()) {
        const Rules& own = rules(*instance);
        // An instance with a look or drawings of its own, or one that is turned, is kept even if
        // its picture lies outside the view.
        const bool plain = !own.look && own.drawings.empty();
        // Most of the rain is far below the room at any time.
        if (!instance->alive_ ||
            (plain && instance->angle == 0 && !instance->picture().overlaps(through.box())))
            continue;
        seen.push_back(instance);
    }
    // Greater depths come first and so end up behind; the stable sort keeps population order among
    // equals.
    std::ranges::stable_sort(seen, std::greater{}, &Instance::depth);

    // The iterator only moves forward, so a layer is painted once, which needs the plan's layers
    // in falling depth. A layer as deep as an instance goes behind it: with layers at 50 and 10,
    // an instance at 50 is drawn between them.
    auto layer = plan_->layers.begin();
    const auto draw_layers_down_to = [&](int depth) {
        for (; layer != plan_->layers.end() && layer->depth >= depth; ++layer)
            painter.layer(*layer, views_[0].x);
        painter.catch_up(depth);
    };
    for (const Instance* instance : seen) {
        draw_layers_down_to(instance->depth);
        const Rules& own = rules(*instance);
        if (own.invisible) {
            // Only what it adds is drawn.
        } else if (own.look) {
            own.look(*instance, painter);
        } else {
            painter.draw(*instance);
        }
        for (const Drawing& drawing : own.drawings) drawing(*instance, painter);
    }
    // Paints the layers in front of the last instance, or all of them if none was seen.
    draw_layers_down_to(std::numeric_limits<int>::min());
}

}  // namespace mossbay
