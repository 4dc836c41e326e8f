// The story can be won: on any seed, either way, again and again, and from every television.

#include <set>

#include "dialogue/script.hpp"
#include "support/tour.hpp"

namespace mossbay {
namespace {

using walkthrough::Pilot;

struct Playthrough {
    Playthrough(std::uint64_t seed, bool spares, walkthrough::Onlooker* onlooker = nullptr)
        : world(game_catalog(), game_assets(), store, seed), pilot(world, spares, onlooker) {}

    MemoryStore store;
    World world;
    Pilot pilot;
};

/// From the menu, just entered.
void open_televisions(Pilot& pilot) {
    pilot.wait(31);
    for (const Key key : {Key::down, Key::down, Key::enter}) pilot.press(key);
    pilot.wait(10);
}

class EachSeed : public testing::TestWithParam<int> {};

TEST_P(EachSeed, WinsKillingAndSparing) {
    for (int round = 0; round < soak_factor(); ++round) {
        for (const bool spares : {false, true}) {
            const int seed = GetParam() + 20 * round;
            Playthrough game(seed, spares);
            EXPECT_NO_THROW(play_story(game.pilot)) << "seed " << seed << (spares ? ", sparing" : "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Story, EachSeed, testing::Range(1, 21), testing::PrintToStringParamName());

TEST(Story, IsWonTwiceInARowAndThenFromEveryTelevision) {
    Playthrough game(21, true);
    play_story(game.pilot);
    Pilot killing(game.world, false);
    killing.wait(31);
    killing.press(Key::enter);
    play_story(killing, 1);

    for (std::size_t act = 20; act >= 1; --act) {
        SCOPED_TRACE(act);
        Pilot pilot(game.world, act % 2 == 0);
        open_televisions(pilot);
        for (std::size_t row = 0; row < (act - 1) / 5; ++row) pilot.press(Key::down);
        for (std::size_t column = 0; column < (act - 1) % 5; ++column) pilot.press(Key::right);
        pilot.press(Key::enter);
        // Some televisions load a snapshot, which a pilot would take for a failure.
        Pilot onwards(game.world, pilot.spares());
        ASSERT_NO_THROW(play_story(onwards, act));
    }
}

/// All that the player has met with.
struct Diary : walkthrough::Onlooker {
    void room_entered(const World& world) override { rooms.insert(world.room()); }
    void scene_ended(std::string_view name, int pages) override { scenes.emplace(name, pages); }
    void stepped(const World& world, const Keys& /*keys*/) override {
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            if (world.exists(static_cast<Kind>(kind))) kinds[kind] = true;
        }
        for (const SoundChange change : world.sound_changes()) {
            if (change.type == SoundChange::Type::start) sounds.insert(change.sound);
        }
        world.draw(screen);
        for (const Recorder::Picture& picture : screen.pictures) sprites.insert(picture.sprite);
    }

    std::set<Room> rooms;
    std::set<std::pair<std::string, std::size_t>> scenes;
    std::vector<bool> kinds = std::vector<bool>(game_catalog().kind_names().size());
    std::set<Sound> sounds;
    std::set<Sprite> sprites;
    Recorder screen;
};

/// Both ways through the story, the televisions that they light, the pause, and every way of failing.
void play_everything(Diary& diary) {
    for (const bool spares : {false, true}) {
        Playthrough game(1, spares, &diary);
        play_story(game.pilot);
        open_televisions(game.pilot);
    }
    for (const walkthrough::Act& act : walkthrough::acts()) {
        for (const walkthrough::Failure& failure : act.failures) {
            MemoryStore store;
            World world(game_catalog(), game_assets(), store, 1, act.first_room);
            Pilot pilot(world, false, &diary);
            play(pilot, act, failure);
        }
    }
    MemoryStore store;
    World world(game_catalog(), game_assets(), store, 1, rm_chapter1out);
    Pilot pilot(world, false, &diary);
    pilot.press(Key::escape);
    pilot.wait_for(Kind::pause);
}

const std::set<Kind> kinds_never_met{
    // No room has a use for these.
    Kind::credits, Kind::door5, Kind::copaim2, Kind::cophead, Kind::copbow,
    // These carry news into the next room, and are gone before the step ends.
    Kind::divir_change, Kind::pong_changes, Kind::gungame};

const std::set<Sprite> sprites_never_drawn{
    // The pictures of the kinds that no room uses.
    spr_credits, spr_copaim2, spr_cophead, spr_copbow, spr_copbows,
    // These two dancers have been left behind the view by the time the floor clears.
    spr_crowd_cap_run, spr_crowd_long_hair_run,
    // The walkthrough never stands ten seconds with the hammer, the pliers, the crucifix or the handcuffs in
    // hand.
    spr_clownidle_mallet, spr_clownidle_pliers, spr_clownidle_crucifix, spr_clownidle_handcuffs,
    // The window's.
    spr_icon};

TEST(Story, ShowsEveryRoomSceneKindSpriteAndSound) {
    Diary diary;
    play_everything(diary);

    EXPECT_EQ(script().size(), 109U);
    for (const Scene& scene : script()) {
        const std::string name(game_catalog().name(scene.kind));
        EXPECT_TRUE(diary.scenes.contains({name, scene.pages.size()})) << name;
    }
    for (const RoomPlan& plan : game_assets().rooms) EXPECT_TRUE(diary.rooms.contains(plan.id)) << plan.name;
    for (std::size_t index = 0; index < diary.kinds.size(); ++index) {
        const auto kind = static_cast<Kind>(index);
        EXPECT_TRUE(game_catalog().defined(kind)) << game_catalog().name(kind);
        EXPECT_EQ(diary.kinds[index], !kinds_never_met.contains(kind)) << game_catalog().name(kind);
    }
    for (const auto& [sprite, info] : game_assets().sprites)
        EXPECT_EQ(diary.sprites.contains(sprite), !sprites_never_drawn.contains(sprite)) << info.name;
    for (const auto& [sound, info] : game_assets().sounds)
        EXPECT_TRUE(diary.sounds.contains(sound)) << info.name;
}

}  // namespace
}  // namespace mossbay
