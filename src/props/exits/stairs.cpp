#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

/// The move comes a step after E, so that the same press cannot also use the other end.
constexpr Timer climb{0};

void start_climb(Self& self) { self.set_timer(climb, 1); }

void shift_player(World& world, double down) {
    for (Instance& form : world.all(Kind::playerpar)) form.y += down;
}

struct StairEnd {
    std::string_view verb;
    Kind partner;
    bool fits_uniform;  ///< Allows for the killer's height in the SWAT uniform too.
    Condition open;
    Action use = start_climb;
};

/// An unseen end of a staircase, placed where an ordinary figure's origin is when he stands there.
Behaviour stair_end(const StairEnd& end) {
    const auto passable = [=](const Self& self) {
        return self.world().exists(end.partner) && (!end.open || end.open(self));
    };
    return marker({-16, -24, 16, 40})
        .with(usable(standard_prompt(end.verb), passable, end.use))
        .on_timer(climb, [=](Self& self) {
            World& world = self.world();
            const Instance* partner = world.first(end.partner);
            if (partner == nullptr) return;
            const bool tall =
                world.exactly_one(Kind::clown) || (end.fits_uniform && world.exactly_one(Kind::clown_suit));
            for (Instance& form : world.all(Kind::playerpar))
                form.jump_to({partner->x, partner->y - (tall ? 4 : 0)});
            world.create(Kind::fade_in);
            world.play(world.exists(Kind::stairs_marker) ? snd_stairs : snd_ladder);
        });
}

/// Going down reveals what waits below: the prison's ground floor, or the boy's father.
void go_downstairs(Self& self) {
    World& world = self.world();
    start_climb(self);
    world.all(Kind::guard5).set_alpha(1);
    world.all(Kind::prisoner5).set_alpha(1);
    if (!world.exactly_one(Kind::dadyoung) || !same(world.first(Kind::dadyoung)->alpha, 1)) return;
    lock_player(world);
    world.all(Kind::dadyoung).set_timer(timers::dadyoung_speak, 90);
    turn_player(world, facing_left);
}

void define_staircases(Catalog& catalog) {
    // `_up` is the upper end, from which one goes down.
    catalog.define(
        Kind::stairs_up,
        stair_end({.verb = "下", .partner = Kind::stairs_down, .fits_uniform = true, .use = go_downstairs}));
    catalog.define(Kind::stairs_down, stair_end({.verb = "上",
                                                 .partner = Kind::stairs_up,
                                                 .fits_uniform = true,
                                                 .open = gone(Kind::dialoguepar)}));
    catalog.define(Kind::stairs2_up, stair_end({.verb = "下",
                                                .partner = Kind::stairs2_down,
                                                .fits_uniform = false,
                                                .open = clear_of(Kind::lock2)}));
    catalog.define(Kind::stairs2_down,
                   stair_end({.verb = "上", .partner = Kind::stairs2_up, .fits_uniform = false}));

    // Where one is placed, the steps are wooden rather than iron.
    catalog.define(Kind::stairs_marker, marker());
    // A warder who lies on the prison's ground floor.
    catalog.define(Kind::guard5, plain(spr_guard5, depths::figure));
}

void set_ladder_depth(World& world, int depth) {
    for (const Kind piece : {Kind::ladder_up, Kind::ladder_down, Kind::ladder_red2}) {
        for (Instance& each : world.all(piece)) each.depth = depth;
    }
}

/// The ladder is in front of a player on the walkway and behind one at its foot.
Behaviour ladder_end(Sprite sprite, double down, int depth_afterwards) {
    return prop(sprite)
        .with(usable(prompt_at({64, 0}, "攀爬"), start_climb))
        .on_timer(climb, [=](Self& self) {
            World& world = self.world();
            world.play(snd_ladder);
            world.create(Kind::fade_in);
            shift_player(world, down);
            set_ladder_depth(world, depth_afterwards);
        });
}

void define_ladders(Catalog& catalog) {
    catalog.define(Kind::ladder_up, ladder_end(spr_ladder_top, 64, 5)).on_create([](Self& self) {
        set_ladder_depth(self.world(), depths::in_front);
    });
    catalog.define(Kind::ladder_down, ladder_end(spr_ladder_foot, -64, depths::in_front));
    catalog.define(Kind::ladder_red2, plain(spr_ladder_middle, depths::scenery));
}

void ride_elevator(World& world, double down) {
    world.play(snd_elevator);
    shift_player(world, down);
}

void define_elevators(Catalog& catalog) {
    catalog.define(Kind::elevator, doorway(spr_elevator)).with(usable(enter_prompt, [](Self& self) {
        ride_elevator(self.world(), -224);
    }));
    catalog.define(Kind::elevator_up, doorway(spr_elevator)).with(usable(enter_prompt, [](Self& self) {
        World& world = self.world();
        if (self.touches(Kind::cop)) {
            ride_elevator(world, 224);
        } else if (self.touches(Kind::clown)) {
            world.all(Kind::cameraman2).become(Kind::cameraman2_patrol);
            ride_elevator(world, 288);
            save_checkpoint(world);
        }
    }));
}

}  // namespace

void define_stairs(Catalog& catalog) {
    define_staircases(catalog);
    define_ladders(catalog);
    define_elevators(catalog);
}

}  // namespace mossbay
