// The game cannot be broken: not by any keys, and not by any saved file.

#include <functional>
#include <utility>

#include "runtime/snapshot_format.hpp"
#include "support/tour.hpp"

namespace mossbay {
namespace {

/// Four rainers or a snowfall, and the gore of a long kill, stay well under this.
constexpr std::size_t most_instances = 8000;

std::string encoded(const Snapshot& snapshot) {
    return encode_snapshot(snapshot, game_catalog(), game_assets());
}
// Throws SnapshotError when the file is refused; the tests below count on that type to tell a
// refusal from a crash.
Snapshot decoded(std::string_view file) { return decode_snapshot(file, game_catalog(), game_assets()); }

/// A fresh world that has loaded a snapshot.
struct Resumed {
    // The world is built with seed 0, so the seed given here reaches it only through reseed, once
    // the snapshot is in place.
    Resumed(const Snapshot& snapshot, std::uint64_t seed) {
        world.restore(snapshot);
        world.reseed(seed);
    }

    // Declared before the world, whose constructor takes it: members are built in the order of
    // their declaration.
    MemoryStore store;
    World world{game_catalog(), game_assets(), store, 0};
};

/// Names the first thing in which the rooms of two worlds differ. Serial numbers count only by their order.
std::string difference(const World& one, const World& other) {
    // Both rooms take the way through the file, so nothing that the encoding leaves out can count
    // as a difference. Remembered rooms are not compared.
    RoomState mine = decoded(encoded(one.snapshot())).current;
    RoomState theirs = decoded(encoded(other.snapshot())).current;
    if (mine.room != theirs.room) return "the room";
    if (mine.views != theirs.views) return "the views";
    if (one.score != other.score || one.lives != other.lives) return "score or lives";
    for (std::size_t i = 0; i < std::min(mine.instances.size(), theirs.instances.size()); ++i) {
        // The other's serial is overwritten before the comparison: instances numbered 40 and 41
        // match ones numbered 900 and 905 if all else agrees, place by place.
        theirs.instances[i].serial = mine.instances[i].serial;
        if (mine.instances[i] != theirs.instances[i])
            return std::string(game_catalog().name(mine.instances[i].kind));
    }
    // Reached only when the stretch that both lists share agrees. An empty answer means that no
    // difference was found.
    return mine.instances.size() == theirs.instances.size() ? "" : "the number of instances";
}

// The parameter is the number of an act. It also goes into the seeds of some tests, so that acts
// do not all meet the same keys or damage.
class InEachAct : public testing::TestWithParam<std::size_t> {};

/// Resumes the moment and plays on for 100 steps of random keys, drawing every tenth.
void plays_on_random_keys(const Snapshot& moment) {
    // Both seeds are fixed, so a failure comes back on the next run. A failed ASSERT leaves only
    // this function, and the caller goes on to its next case.
    Resumed game(moment, 1);
    Monkey monkey(1);
    Recorder screen;
    for (int step = 0; step < 100; ++step) {
        ASSERT_NO_THROW(game.world.step(monkey.next_keys(), step % 10 == 0 ? &screen : nullptr))
            << game.world.plan().name;
    }
}

TEST_P(InEachAct, ALoadedSnapshotRunsOnAsTheWorldThatWroteIt) {
    // A twin is split off in every room, and every so often, and follows the same keys.
    struct Twinning : walkthrough::Onlooker {
        void room_entered(const World& /*world*/) override { entered = true; }
        void stepped(const World& world, const Keys& keys) override {
            // The twin must take the keys before anything is compared, or it would lag a step
            // behind.
            if (twin) twin->world.step(keys);
            // The exchange comes first in the condition, so the flag is cleared at every call. A
            // newly entered room is thus compared once, and after that only steps divisible by 150
            // are.
            if (!std::exchange(entered, false) && world.steps() % 150 != 0) return;
            if (twin) {
                EXPECT_EQ(difference(world, twin->world), "")
                    << world.plan().name << ", step " << world.steps();
            }
            // The old twin is replaced even when it agreed, so a mismatch found later arose since
            // the last split. It is given the world's own seed, as otherwise chance alone could
            // part the two.
            twin.emplace(decoded(encoded(world.snapshot())), world.seed());
        }

        // Empty until the first split, which therefore has nothing to compare.
        std::optional<Resumed> twin;
        bool entered = false;
    } twinning;
    const walkthrough::Act& act = walkthrough::acts().at(GetParam());
    MemoryStore store;
    World world(game_catalog(), game_assets(), store, 1, act.first_room);
    walkthrough::Pilot pilot(world, false, &twinning);
    play(pilot, act);
}

TEST_P(InEachAct, RandomKeysBreakNothing) {
    const std::vector<Snapshot> moments = moments_of(GetParam());
    constexpr int steps_a_run = 500;
    const std::size_t runs = 100 * static_cast<std::size_t>(soak_factor());
    for (std::size_t run = 0; run < runs; ++run) {
        // Runs go round the moments in turn: with 7 of them, run 9 starts from moment 2. There
        // must be at least one, as the index is a remainder by their number.
        Resumed game(moments[run % moments.size()], run);
        World& world = game.world;
        // Act 3 gets the seeds 3, 24, 45 and so on, so acts whose numbers lie less than 21 apart
        // never share one.
        Monkey monkey(run * 21 + GetParam());
        Recorder screen;
        for (int step = 1; step <= steps_a_run; ++step) {
            world.step(monkey.next_keys(), step % 10 == 0 ? &screen : nullptr);

            // Checked at every step, since a second player could be gone again by the end of the
            // run. None at all is allowed.
            ASSERT_LE(world.count(Kind::playerpar), 1) << world.plan().name << ", run " << run;
        }
        // What random play leads to must itself be a state that can be saved and loaded again.
        const Snapshot end = world.snapshot();
        ASSERT_LT(end.current.instances.size(), most_instances) << world.plan().name << ", run " << run;
        ASSERT_NO_THROW(decoded(encoded(end))) << world.plan().name << ", run " << run;
    }
}

TEST_P(InEachAct, NothingPilesUpWhileThePlayerIsAway) {
    for (const Snapshot& moment : moments_of(GetParam())) {
        Resumed game(moment, 1);
        const auto population_after = [&](int steps) {
            for (int i = 0; i < steps; ++i) game.world.step({});
            return game.world.snapshot().current.instances.size();
        };
        // The sum changes when a room is entered or a snapshot loaded. The counts would then
        // belong to different rooms, and the moment is passed over below.
        const int changes = game.world.entries() + game.world.loads();
        // Samples at 600, 1200 and 1800 steps. Only growth in both later stretches fails: 200,
        // 220, 240 does, while 200, 220, 230 passes.
        const std::size_t settled = population_after(600);
        const std::size_t later = population_after(600);
        const std::size_t last = population_after(600);
        if (game.world.entries() + game.world.loads() != changes) continue;
        // One burst of gore is no growth.
        ASSERT_FALSE(later > settled + 15 && last > later + 15)
            << game.world.plan().name << ", the youngest being "
            << game_catalog().name(game.world.snapshot().current.instances.back().kind);
    }
}

TEST_P(InEachAct, GoingBackToTheMenuLeavesOnlyItsMusic) {
    int returns = 0;
    for (const Snapshot& moment : moments_of(GetParam())) {
        Stage stage;
        stage.world.restore(moment);
        stage.run(3);
        const std::string room = stage.world.plan().name;
        stage.press(Key::escape);
        stage.press(Key::y);
        // A moment from which these keys do not lead to the menu is passed over; the count of
        // returns keeps the test from passing with all of them skipped.
        if (stage.world.room() != rm_menu) continue;
        ++returns;
        stage.run(2);
        EXPECT_TRUE(stage.world.playing(msc_menu));
        for (const auto& [sound, info] : game_assets().sounds) {
            const bool belongs = sound == msc_menu || sound == snd_staticlow;
            // A short effect may still be ringing out. The prefix matters as well as the length: a
            // piece of music is not excused for being short.
            const bool brief = info.name.starts_with("snd_") && info.steps < 2 * steps_per_second;
            EXPECT_TRUE(belongs || brief || !stage.world.playing(sound)) << info.name << " from " << room;
        }
    }
    EXPECT_GT(returns, 0);
}

/// Cut short, a bit flipped, or an absurd value written under a correct checksum.
std::string damaged(const std::string& file, Random& random) {
    const bool under_checksum = !random.one_in(4);
    std::string bytes = under_checksum ? unwrap_snapshot(file) : file;
    // Stopping four bytes before the end leaves room for the replacement below, which so keeps the
    // length of the file. The file must hold at least four bytes.
    const auto place = static_cast<std::size_t>(random.up_to(static_cast<double>(bytes.size() - 4)));
    if (random.one_in(8)) {
        bytes.resize(place);
    } else if (random.one_in(2)) {
        // Flips a single bit: with bit 3 chosen, 0x41 becomes 0x49.
        bytes[place] = static_cast<char>(bytes[place] ^ (1 << static_cast<int>(random.up_to(8))));
    } else {
        // Both literals are four bytes long without a zero among them, which would end the C
        // string early.
        bytes.replace(place, 4, random.one_in(2) ? "\xff\xff\xff\x7f" : "\x01\xe1\xf5\x04");
    }
    // Wrapped anew after the damage, so that the decoder gets past the checksum and meets the
    // damage itself.
    return under_checksum ? wrap_snapshot(bytes) : bytes;
}

TEST_P(InEachAct, ADamagedFileIsRefusedOrRunsOn) {
    const std::vector<Snapshot> moments = moments_of(GetParam());
    Random random(GetParam());
    int refused = 0;
    const std::size_t files = 50 * static_cast<std::size_t>(soak_factor());
    for (std::size_t file = 0; file < files; ++file) {
        std::optional<Snapshot> loaded;
        // Only SnapshotError counts as a refusal; any other exception fails the test.
        try {
            loaded = decoded(damaged(encoded(moments[file % moments.size()]), random));
        } catch (const SnapshotError&) {
            ++refused;
            continue;
        }
        Resumed game(*loaded, file);
        Monkey monkey(file);
        Recorder screen;
        for (int step = 0; step < 60; ++step) game.world.step(monkey.next_keys(), &screen);
    }
    // Both bounds are needed: with none refused, or all of them, one half of the claim would go
    // untried.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, files);
}

TEST_P(InEachAct, AbsurdVariablesInASoundFileRunOn) {
    for (Snapshot moment : moments_of(GetParam())) {
        for (const int absurd : {100'000'000, -100'000'000, 13}) {
            for (InstanceState& instance : moment.current.instances) {
                // Every variable is overwritten each time, so the three values never mix within
                // one moment.
                std::ranges::fill(instance.variables, absurd);
            }
            plays_on_random_keys(moment);
        }
    }
}

TEST_P(InEachAct, TheUtmostPlacesSpeedsAndPicturesThatAFileMayHoldRunOn) {
    for (Snapshot moment : moments_of(GetParam())) {
        for (const double sign : {1.0, -1.0}) {
            for (InstanceState& instance : moment.current.instances) {
                instance.x = instance.y = sign * 1e6;
                instance.hspeed = instance.vspeed = instance.gravity = instance.friction = sign * 1000;
                instance.frame = instance.frame_speed = instance.gravity_direction = instance.angle =
                    sign * 1e6;
                instance.alpha = sign * 1e6;
            }
            // The decoder must accept these values, as a refusal would end the test here. They
            // have to stay within the range that it allows.
            plays_on_random_keys(decoded(encoded(moment)));
        }
    }
}

/// Each is refused, or else plays on as a game that the story could be: no larger, and still saved.
TEST(Robustness, AHostileFileIsRefusedOrHeldWithinWhatTheStoryNeeds) {
    const std::vector<Snapshot> moments = moments_of(20);
    // Exactly one of each kind is asked for: the detective is changed by the cases below, and
    // finding him is not checked again there.
    const auto armed = std::ranges::find_if(moments, [](const Snapshot& moment) {
        return std::ranges::count(moment.current.instances, Kind::bow_ui, &InstanceState::kind) == 1 &&
               std::ranges::count(moment.current.instances, Kind::cop, &InstanceState::kind) == 1;
    });
    ASSERT_NE(armed, moments.end());
    const auto detective = [](Snapshot& moment) -> InstanceState& {
        return *std::ranges::find(moment.current.instances, Kind::cop, &InstanceState::kind);
    };
    // Each of them about to make what it makes every step, and younger than all there is.
    const auto flood = [](Snapshot& moment, RoomState& room, Kind maker, int number) {
        // Relies on the last instance of a list having its highest serial. If the highest of all
        // is 420, three makers get 421, 422 and 423.
        std::uint64_t serial = moment.current.instances.back().serial;
        for (const RoomState& kept : moment.remembered) {
            // The room being filled may itself be among the remembered ones and still empty, and
            // an empty list has no last instance.
            if (!kept.instances.empty()) serial = std::max(serial, kept.instances.back().serial);
        }
        for (int i = 0; i < number; ++i)
            room.instances.push_back({.kind = maker, .timers = {1}, .serial = ++serial});
    };
    const auto remember_rooms_of = [&](Snapshot& moment, Kind kind, int rooms, int each) {
        for (const RoomPlan& plan : game_assets().rooms) {
            // Rooms that the moment already remembers count too: with 2 of them and a goal of 8,
            // six are added.
            if (std::ssize(moment.remembered) == rooms) return;
            if (plan.id == moment.current.room ||
                std::ranges::count(moment.remembered, plan.id, &RoomState::room) > 0)
                continue;
            flood(moment, moment.remembered.emplace_back(RoomState{.room = plan.id, .views = plan.views}),
                  kind, each);
        }
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Compared word for word with the text of the error, so a change of wording there must be made
    // here too.
    constexpr std::string_view out_of_range = "a number is out of range";
    constexpr std::string_view crowded = "it holds more instances than a game can";
    struct Hostile {
        std::string_view name;
        std::function<void(Snapshot&)> craft;
        std::string_view refusal;  ///< None for a file that is held.
        bool fills_the_world = false;
    };
    const std::vector<Hostile> hostile{
        {"a far detective", [&](Snapshot& moment) { detective(moment).x = 3e9; }, out_of_range},
        {"an absurd gravity", [&](Snapshot& moment) { detective(moment).gravity = -727'598; }, out_of_range},
        {"a place that is no number", [&](Snapshot& moment) { detective(moment).y = nan; }, out_of_range},
        {"an endless speed",
         [&](Snapshot& moment) { detective(moment).hspeed = std::numeric_limits<double>::infinity(); },
         out_of_range},
        {"a crowd of drops",
         [&](Snapshot& moment) { flood(moment, moment.current, Kind::drop, population_limit); }, crowded},
        {"rooms remembered in a downpour",
         [&](Snapshot& moment) { remember_rooms_of(moment, Kind::rain, 8, 6000); }, crowded},
        {"a flood of snow makers",
         [&](Snapshot& moment) { flood(moment, moment.current, Kind::snower, 3000); }, "", true},
        {"a flood of rain makers",
         [&](Snapshot& moment) { flood(moment, moment.current, Kind::rainer, 3000); }, "", true},
        {"a detective far beyond any room", [&](Snapshot& moment) { detective(moment).x = 500'000; }, ""},
    };
    for (const Hostile& file : hostile) {
        SCOPED_TRACE(file.name);
        // A copy, so that no case inherits the changes of the one before.
        Snapshot crafted = *armed;
        file.craft(crafted);
        if (!file.refusal.empty()) {
            try {
                decoded(encoded(crafted));
                ADD_FAILURE() << "it was loaded";
            } catch (const SnapshotError& error) {
                EXPECT_EQ(error.what(), file.refusal);
            }
            continue;
        }
        Resumed game(decoded(encoded(crafted)), 1);
        Keyboard crossbow;
        Recorder screen;
        for (int step = 0; step < 90; ++step) {
            // Pressed at steps 0, 30 and 60 and let go a step later, which makes three separate
            // presses.
            if (step % 30 == 0) crossbow.press(Key::q);
            if (step % 30 == 1) crossbow.release(Key::q);
            game.world.step(crossbow.take(), &screen);
        }
        const Snapshot end = game.world.snapshot();
        EXPECT_LE(end.current.instances.size(), population_limit);
        // Staying under the limit proves little unless the flood came near it, so these files must
        // also fill more than nine tenths.
        if (file.fills_the_world) {
            EXPECT_GT(end.current.instances.size(), population_limit * 9 / 10);
        }
        EXPECT_NO_THROW(decoded(encoded(end)));
    }
}

// The tests of InEachAct run only through this line, once for each act; the hostile files above
// are tried apart from it, on one act.
INSTANTIATE_TEST_SUITE_P(Robustness, InEachAct, all_acts(), testing::PrintToStringParamName());

}  // namespace
}  // namespace mossbay
