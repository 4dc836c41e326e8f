// The killer's third game: the detective dresses the crucified reporter in a razor-lined bear suit.

#include "characters/characters.hpp"
#include "characters/habits.hpp"

namespace mossbay {
namespace {

constexpr int costume_parts = 6;
constexpr Timer next_part{0};
constexpr Timer finish{1};

void put_part_on(Self& self) {
    World& world = self.world();
    world.play(self.at_frame(0) ? snd_man_die : snd_pain2);
    world.play(world.one_in(2) ? snd_stab3 : snd_stab);
    self.create(3, Kind::drop);
    self.hold(self.frame + 1);
    self[Var::kill] = 0;
    if (below(self.frame, costume_parts)) {
        self.set_timer(next_part, 30);
    } else {
        self.set_timer(finish, 60);
    }
}

void use_up_costume(Self& self) {
    self.world().destroy(
        {Kind::head_ui, Kind::torso_ui, Kind::arm1_ui, Kind::arm2_ui, Kind::leg1_ui, Kind::leg2_ui});
}

void open_the_way(Self& self) {
    World& world = self.world();
    play_all(world, {snd_cough_short, snd_door});
    use_up_costume(self);
    world.destroy({Kind::killview, Kind::clown_npc4});
    release_player(world);
    world.all(Kind::grey_exirt4).show(spr_greydooropen);
    self.solid = false;
}

}  // namespace

void define_mascot_cast(Catalog& catalog) {
    // A shape in the dark until the spotlights come on.
    catalog.define(Kind::reporter_cross, figure(spr_reporter_cross_dark, rightward_shadow))
        .on_room_start([](Self& self) {
            if (holds(self.world(), Kind::torso_ui)) self.solid = true;
        })
        .with(offers(
            raised_prompt("穿上"),
            [](const Self& self) {
                return self.touches(Kind::playerpar, {8, 0}) && holds(self.world(), Kind::torso_ui);
            },
            [](Self& self) {
                World& world = self.world();
                world.destroy(Kind::torso_ui);
                lock_player(world);
                world.create(Kind::killview);
                self.become(Kind::reporter_cross2);
            }));

    // His frame is the number of parts that he wears, 0 to 6.
    catalog.define(Kind::reporter_cross2, figure(spr_reporter_cross2, unmirrored_shadow))
        .with(starts_with(Var::kill, 0))
        .with(starts_on_frame(0))
        .on_step([](Self& self) { self.world().all(Kind::cop).set(Var::idle, 0); })
        .with(after(next_part, 20,
                    [](Self& self) {
                        // After the first part the killer explains what the suit is lined with.
                        if (self.at_frame(1)) {
                            self.world().create(Kind::mascotdia2);
                            self.world().destroy(Kind::killview);
                        } else {
                            self[Var::kill] = 1;
                        }
                    }))
        .on_timer(timers::reporter_cross2_resume, [](Self& self) { self[Var::kill] = 1; })
        .with(offers(
            prompt_at({64, 0}, "穿上"), [](const Self& self) { return self[Var::kill] == 1; }, put_part_on))
        .on_timer(finish, open_the_way)
        // A limb that is fetched too late would otherwise be carried for the rest of the story.
        .on_room_start(use_up_costume);
}

}  // namespace mossbay
