// Quitting and coming back, in the real rooms and with real files.

#include "flow/progress.hpp"
#include "support/scratch.hpp"
#include "support/stage.hpp"
#include "walkthrough/story.hpp"

namespace mossbay {
namespace {

using walkthrough::Pilot;

/// One run of the game, from the logo to a menu that takes keys.
struct Sitting {
    explicit Sitting(const std::string& folder) : store(folder, game_catalog(), game_assets(), complaints) {
        wait_for_the_menu();
    }

    void wait_for_the_menu() {
        pilot.wait_for(rm_menu);
        pilot.wait(31);
    }
    /// Counting from Play.
    void choose(int item) {
        for (int i = 0; i < item; ++i) pilot.press(Key::down);
        pilot.press(Key::enter);
    }
    void start_a_game() {
        choose(0);
        walkthrough::watch_card(pilot, Kind::act1);
    }

    // Members are built in this order, and each is handed to the next: complaints to the store,
    // the store to the world, the world to the pilot.
    std::ostringstream complaints;
    FolderStore store;
    World world{game_catalog(), game_assets(), store, 1, rm_logo};
    Pilot pilot{world, false};
};

TEST(ComingBack, LoadCarriesOnFromTheCheckpointOfAnEarlierRun) {
    const Scratch folder;
    // The first run is a temporary that is gone by the end of this statement, so what the later
    // one finds of it comes from the folder.
    Sitting(folder.path()).start_a_game();

    Sitting later(folder.path());
    later.choose(1);
    later.pilot.wait_for_load();
    EXPECT_EQ(later.world.room(), rm_chapter1home);
    EXPECT_FALSE(later.world.exists(Kind::act1));
    EXPECT_FALSE(later.world.playing(msc_menu));
}

TEST(ComingBack, ADamagedCheckpointUnlocksNothingAndIsLeftAlone) {
    const Scratch folder;
    Sitting(folder.path()).start_a_game();
    // Only the first 100 bytes are kept. The menu must then refuse the save, and the file must
    // still hold exactly these bytes.
    const std::string damaged = folder.read("savegame").substr(0, 100);
    folder.write("savegame", damaged);

    Sitting later(folder.path());
    later.choose(1);
    EXPECT_FALSE(act_unlocked(later.world, 1));
    EXPECT_TRUE(later.world.playing(snd_wrong));
    EXPECT_TRUE(later.world.has(Kind::loadmenu, Var::select, 1));
    EXPECT_EQ(folder.read("savegame"), damaged);
}

TEST(ComingBack, ADeathReloadsThoughNothingCanBeWritten) {
    const Scratch folder;
    folder.write("in the way", "");
    // A plain file stands where the store would have its folder, so no checkpoint reaches the disk
    // and the reload after the death cannot come from there.
    Sitting sitting(folder.path() + "/in the way");
    sitting.start_a_game();
    ASSERT_FALSE(sitting.store.contains(checkpoint));

    sitting.world.create(Kind::static_die);
    sitting.pilot.wait_for_load();
    EXPECT_EQ(sitting.world.room(), rm_chapter1home);
}

TEST(ComingBack, EachTelevisionCanBeReachedAndStartsItsOwnAct) {
    Stage stage(rm_logo);
    World& world = stage.world;
    for (int act = 1; act <= act_count; ++act) {
        SCOPED_TRACE(act);
        world.go_to(walkthrough::acts().at(static_cast<std::size_t>(act)).first_room);
        stage.run(10);
        world.go_to(rm_chapter_select);
        stage.run(10);
        // The televisions stand in rows of five: act 7 is one press down, (7 - 1) / 5, and one to
        // the right, (7 - 1) % 5.
        for (int row = 0; row < (act - 1) / 5; ++row) stage.press(Key::down);
        for (int column = 0; column < (act - 1) % 5; ++column) stage.press(Key::right);
        stage.press(Key::enter);
        // The act kinds must follow one another in the enum from act1 on, or the sum would name
        // another kind.
        ASSERT_TRUE(world.exists(static_cast<Kind>(static_cast<int>(Kind::act1) + act - 1)));
        EXPECT_FALSE(world.playing(msc_Credits));
    }
}

}  // namespace
}  // namespace mossbay
