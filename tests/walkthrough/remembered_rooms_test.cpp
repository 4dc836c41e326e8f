// Acts 17 and 18 go back and forth between rooms that come back as they were left.

#include <algorithm>

#include "support/stage.hpp"
#include "walkthrough/story.hpp"

namespace mossbay::walkthrough {
namespace {

/// An act, played up to one of its legs.
struct Visit {
    // The members are built in the order of their declaration: the world needs the act and the
    // store, and the pilot needs the world. A leg name that matches none plays the whole act.
    Visit(std::size_t number, std::string_view leg)
        : act(acts()[number]), world(game_catalog(), game_assets(), store, 1, act.first_room) {
        for (const Leg& each : act.legs) {
            if (each.name == leg) break;
            each.play(pilot);
        }
    }

    void finish_from(std::string_view leg) {
        // Plays the named leg and all that follow it. With an unknown name nothing is played.
        for (auto each = std::ranges::find(act.legs, leg, &Leg::name); each != act.legs.end(); ++each)
            each->play(pilot);
    }

    /// A death reload, from a checkpoint taken on the spot.
    void reload() {
        save_checkpoint(world);
        pilot.wait(1);
        // No step may come between this and wait_for_load, because the pilot is stuck on a
        // static_die that it does not expect.
        world.create(Kind::static_die);
        pilot.wait_for_load();
    }

    // Refers into the static list behind acts(), which outlives the visit.
    const Act& act;
    MemoryStore store;
    World world;
    Pilot pilot{world, false};
};

void reach_the_town(Pilot& pilot) {
    pilot.walk_into(Key::right, Kind::dialoguepar);
    pilot.read(Kind::mascotdia);
    pilot.go_through(Kind::door);
    pilot.use(Kind::head);
    pilot.walk_out(Key::right);
}

// Runs each plan once without reloads and once with one at both ends of every trip. A plan is a
// list of trips, and a trip may be empty, as the first two of the second plan are.
TEST(TheCostume, IsFetchedInAnyOrderOverAnyNumberOfTrips) {
    using Trip = std::vector<Kind>;
    const Trip parts{Kind::arm1, Kind::arm2, Kind::leg1, Kind::leg2, Kind::torso};
    const std::vector<std::vector<Trip>> plans{
        {{Kind::torso, Kind::leg2, Kind::arm2, Kind::leg1, Kind::arm1}},
        {{}, {}, {Kind::torso}},
        {{Kind::torso}, {Kind::leg2}, {Kind::arm1, Kind::leg1}},
        {{Kind::arm2}, {Kind::leg1}, {Kind::arm1}, {Kind::leg2}, {Kind::torso}},
    };
    for (const auto& trips : plans) {
        for (const bool reloads : {false, true}) {
            // The plan's number is its distance from the start of the vector, which works because
            // trips is a reference and not a copy.
            SCOPED_TRACE(testing::Message() << "plan " << &trips - plans.data() << ", reloads " << reloads);
            Visit visit(17, "costume");
            auto& [act, store, world, pilot] = visit;
            reach_the_town(pilot);
            std::set<Kind> taken;
            for (const Trip& trip : trips) {
                // The first trip starts in the town. Later ones go back through the door, which
                // leads into rm_chapter17funhouse first, so the town is waited for separately.
                if (world.room() != rm_chapter17town) {
                    pilot.go_through(Kind::door);
                    pilot.wait_for(rm_chapter17town);
                }
                // Exactly one of the two must be true: a part still lies in the town, or it has
                // been taken on an earlier trip.
                for (const Kind part : parts) EXPECT_NE(world.exists(part), taken.contains(part));
                for (const Kind part : trip) pilot.use(part);
                taken.insert(trip.begin(), trip.end());
                if (reloads) visit.reload();
                pilot.go_through(Kind::grey_exit3);
                if (reloads) visit.reload();
                EXPECT_FALSE(world.exists(Kind::lights_on3) || world.exists(Kind::filterdark));
                EXPECT_TRUE(world.exactly_one(Kind::playerpar) && holds(world, Kind::head_ui));
            }

            pilot.use(Kind::reporter_cross);
            pilot.answer();
            pilot.read(Kind::mascotdia2);
            // Five prompts are answered whatever the trips have brought. The second plan comes
            // here with the torso as its only part besides the head.
            for (int worn = 1; worn < 6; ++worn) pilot.answer();
            pilot.wait_until_gone(Kind::clown_npc4);
            pilot.go_through(Kind::grey_exirt4);
            visit.finish_from("amanda");
            for (const Kind icon :
                 {Kind::head_ui, Kind::torso_ui, Kind::arm1_ui, Kind::arm2_ui, Kind::leg1_ui, Kind::leg2_ui})
                EXPECT_FALSE(world.exists(icon));
        }
    }
}

TEST(TheFunhouse, IsCrossedUnseenOnTheWayBackEvenByOneWhoPullsAway) {
    Visit visit(17, "costume");
    Pilot& pilot = visit.pilot;
    reach_the_town(pilot);
    pilot.go_through(Kind::grey_exit3);
    pilot.go_through(Kind::door);
    ASSERT_EQ(visit.world.room(), rm_chapter17funhouse);

    // The fade would hide it now, but thins before the step is drawn.
    visit.world.destroy(Kind::fade_in);
    // With the fade destroyed, the black must come from something else that the room draws.
    EXPECT_TRUE(pilot.screen().shows(spr_black));
    pilot.hold(Key::left);
    pilot.wait(1);
    EXPECT_EQ(visit.world.room(), rm_chapter17town);
}

TEST(TheDrill, IsStillThereAfterEmptyHandedTripsAndReloads) {
    Visit visit(18, "the shed");
    auto& [act, store, world, pilot] = visit;
    pilot.walk_into(Key::right, Kind::stepdad_dia);
    pilot.read(Kind::stepdad_dia);
    // The stepfather's scene has been read once above. Coming back without the drill, three times
    // over and with a reload in both rooms, must neither open a scene nor show a prompt beside
    // him.
    for (int trip = 0; trip < 3; ++trip) {
        pilot.go_through(Kind::door_exit);
        visit.reload();
        pilot.go_through(Kind::door_enter);
        visit.reload();
        pilot.walk_to(Kind::stepdad);
        EXPECT_FALSE(in_dialogue(world) || pilot.prompted());
    }
    pilot.go_through(Kind::door_exit);
    pilot.use(Kind::drill);
    visit.reload();
    pilot.go_through(Kind::door_enter);
    visit.reload();
    // The drill was picked up before two reloads, so these legs can only be won if it is
    // remembered.
    visit.finish_from("the drill");
    EXPECT_EQ(world.room(), rm_chapter19out);
}

}  // namespace
}  // namespace mossbay::walkthrough
