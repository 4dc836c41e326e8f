// The crossbow's aim mode. The icon starts it, and it is the target under the crosshair that fires.

#include <algorithm>
#include <limits>

#include "player/player.hpp"
#include "player/scene_form.hpp"

namespace mossbay {
namespace {

void end_aim_mode(Self& self) {
    World& world = self.world();
    world.play(snd_swap);
    world.all(Kind::copaim).become_without_creation(Kind::cop);
    world.destroy({Kind::crosshair2, Kind::killview});
}

const Instance* crosshair(const Self& self) { return self.world().first(Kind::crosshair2); }

/// A place as a variable keeps it: within what a variable holds, however far the detective has got.
int as_variable(double place) {
    using Whole = std::numeric_limits<int>;
    return static_cast<int>(std::clamp(place, double{Whole::min()}, double{Whole::max()}));
}

void define_aiming(Catalog& catalog) {
    static constexpr Timer raised{0};
    catalog.define(Kind::copaim, player_form(spr_copaim))
        .with(starts_with(Var::准备, 0))
        .with(after(raised, 20, [](Self& self) { self[Var::准备] = 1; }))
        .on_step([](Self& self) {
            const Instance* cross = crosshair(self);
            if (cross == nullptr) return;
            self.world().view(1).follows = Kind::crosshair2;
            self.flipped = !above(cross->x, self.x);
            self[Var::viewdir] = self.flipped ? facing_left : facing_right;
        });

    const auto steer = [](Point by) -> Action {
        return [=](Self& self) {
            if (self[Var::射击] == 1) self.jump_to(self.position() + by);
        };
    };
    catalog.define(Kind::crosshair2)
        .sprite(spr_crosshair2)
        .depth(depths::hud)
        .on_create([](Self& self) {
            self[Var::射击] = 1;
            self[Var::home_x] = as_variable(self.x);
            self[Var::home_y] = as_variable(self.y);
        })
        .on_hold(Key::left, steer({-8, 0}))
        .on_hold(Key::right, steer({8, 0}))
        .on_hold(Key::up, steer({0, -8}))
        .on_hold(Key::down, steer({0, 8}))
        .on_leave_room([](Self& self) {
            self.x = self[Var::home_x];
            self.y = self[Var::home_y];
        })
        .on_step([](Self& self) { self.alpha = self[Var::射击]; })
        .on_timer(timers::crosshair2_end_aim, end_aim_mode)
        // However the mode ends, the next close-up must not stay on this spot.
        .on_destroy([](Self& self) { self.world().view(1).follows = self.world().plan().views[1].follows; });
}

void define_bolt(Catalog& catalog) {
    catalog.define(Kind::bolt)
        .sprite(spr_bolt)
        .depth(depths::particle)
        .on_create([](Self& self) {
            if (const Instance* cross = crosshair(self))
                self.angle = direction_of(cross->position() - self.position());
            self.move(self.angle, 15);
        })
        // It flies behind the father held up in front of the killer, and into the killer.
        .on_step([](Self& self) { self.alpha = self.touches(Kind::dadchoke) ? 0 : 1; })
        .on_leave_room([](Self& self) {
            World& world = self.world();
            // A miss may be tried again, for as long as there is a father to save.
            if (world.exactly_one(Kind::clownchoke) && world.exists(Kind::dadchoke))
                world.all(Kind::clownchoke).set(Var::使用, 1);
            end_aim_mode(self);
            self.destroy();
        });
    catalog.define(Kind::stuck_bolt).sprite(spr_bolt).depth(depths::particle);
}

/// The crosshair, if it is far enough from the player for a head or a bow to follow it.
const Instance* distant_crosshair(const Self& self) {
    const Instance* form = player(self.world());
    return form != nullptr && form->farther_than(32, Kind::crosshair2) ? crosshair(self) : nullptr;
}

/// A piece that is pinned to the player at `joint` and points at the crosshair.
Behaviour aiming_piece(Sprite sprite, Point joint) {
    return figure(sprite, {.turns = true})
        .depth(depths::particle)
        .on_step([](Self& self) {
            const Instance* cross = distant_crosshair(self);
            if (cross == nullptr || same(cross->x, self.x)) return;
            // Mirrored and turned half round, it points to the left without being upside down.
            self.flipped = below(cross->x, self.x);
            self.angle = direction_of(cross->position() - self.position()) + (self.flipped ? 180 : 0);
        })
        .on_end_step([=](Self& self) {
            const Instance* cross = distant_crosshair(self);
            if (cross == nullptr) return;
            const double side = above(cross->x, self.x) ? 1 : -1;
            self.jump_to(player(self.world())->position() + Point{joint.x * side, joint.y});
        });
}

void loose_bolt(Self& self) {
    self.create(Kind::bolt);
    self.world().all(Kind::bolts_ui).add(Var::shells, -1);
    self[Var::kill] = window_shut;
    self.show_from_start(spr_copbows);
    self.world().play(snd_crossbow);
}

/// The aiming detective in three pieces (a body without head and arms, the head, the arms with the bow),
/// which a room may place beside the player. This bow fires by itself, with or without a target.
void define_jointed_aim(Catalog& catalog) {
    catalog.define(Kind::copaim2, figure(spr_copaim2))
        .on_create([](Self& self) { self.flipped = self[Var::viewdir] != facing_right; })
        .on_step([](Self& self) {
            const Instance* cross = crosshair(self);
            if (cross != nullptr && self.farther_than(32, Kind::crosshair2))
                self.flipped = !above(cross->x, self.x);
        });
    catalog.define(Kind::cophead, aiming_piece(spr_cophead, {1, -12}));

    const Condition loaded = [](const Self& self) {
        const Instance* bolts = self.world().first(Kind::bolts_ui);
        return self[Var::kill] == window_open && crosshair(self) != nullptr && bolts != nullptr &&
               (*bolts)[Var::shells] > 0;
    };
    catalog.define(Kind::copbow, aiming_piece(spr_copbow, {-8, -6}))
        .with(arms_after())
        .with(offers_either_way(second_action_prompt({-32, -24}), loaded, loose_bolt))
        .with(sounds_at(spr_copbows, 12, snd_rack))
        .with(reopens_after(spr_copbows, spr_copbow));
}

}  // namespace

void define_crossbow(Catalog& catalog) {
    define_aiming(catalog);
    define_bolt(catalog);
    define_jointed_aim(catalog);
}

}  // namespace mossbay
