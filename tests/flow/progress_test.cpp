/*
 * Tests what is kept of a player's progress, namely unlocked acts, checkpoints and chapter
 * snapshots, and the menus that read them. Act cards are run in stages, because the unlocking, the
 * chapter's snapshot, the music and the checkpoint come at different moments. Failures must lead
 * back to the checkpoint, or to the menu where there is none. The menus are driven by key presses
 * and must refuse a load that has nothing behind it.
 */
#include "flow/progress.hpp"

#include "support/stage.hpp"

namespace mossbay {
namespace {

TEST(ActCard, ShowsItsTitleThenStartsTheActAndWritesTheCheckpoint) {
    Stage stage;
    World& world = stage.world;
    world.create(Kind::chapter_select);
    world.create(Kind::camera);
    world.create(Kind::act12);
    // The unlocking comes with the card itself, before a step is run, and leaves act 11 locked.
    EXPECT_TRUE(act_unlocked(world, 12));
    EXPECT_FALSE(act_unlocked(world, 11));

    stage.run(199);
    EXPECT_TRUE(stage.store.contains("savegame12"));
    EXPECT_TRUE(stage.screen().says("第十二幕"));
    EXPECT_FALSE(world.exists(Kind::stage_music));

    stage.run(5);
    EXPECT_FALSE(world.exists(Kind::play));
    EXPECT_EQ(stage.heard(msc_stage1), 1);
    EXPECT_EQ(world.first(Kind::camera)->hspeed, 1);
    // The act has begun by step 204, but its checkpoint appears only with the next run.
    EXPECT_FALSE(stage.store.contains(checkpoint));
    stage.run();
    EXPECT_TRUE(stage.store.contains(checkpoint));
}

TEST(UnlockRecord, OutlastsARestartAndTheLoadingOfAnEarlierChapter) {
    Stage stage;
    World& world = stage.world;
    world.create(Kind::chapter_select);
    for (const Kind card : {Kind::act2, Kind::act13}) {
        world.create(card);
        stage.run(205);
    }
    // Chapter 2 was saved before act 13 was unlocked, and loading it must not take that unlocking
    // back.
    ASSERT_TRUE(world.load(chapter_snapshot(2)));
    stage.run();
    EXPECT_TRUE(world.exists(Kind::act2));
    EXPECT_TRUE(act_unlocked(world, 13));

    // With the old instance gone, the record must come from somewhere that outlives it.
    world.destroy(Kind::chapter_select);
    world.create(Kind::chapter_select);
    EXPECT_TRUE(act_unlocked(world, 13));
    EXPECT_FALSE(act_unlocked(world, 14));
}

TEST(Failure, EachKindReloadsTheCheckpointAfterItsDelayAndTheStatic) {
    for (const auto& [failure, steps] :
         {std::pair{Kind::alert, 100}, {Kind::got_away, 100}, {Kind::reddead, 50}}) {
        Stage stage;
        save_checkpoint(stage.world);
        stage.run();
        // Added after the checkpoint, so its absence later shows that the saved state came back.
        stage.world.create(Kind::keys_ui);
        stage.world.create(failure);
        // The load comes ten steps after the delay: for 100, nothing is loaded yet at 109, and the
        // next run loads.
        stage.run(steps + 9);
        EXPECT_EQ(stage.world.loads(), 0);
        stage.run();
        EXPECT_EQ(stage.world.loads(), 1);
        EXPECT_FALSE(stage.world.exists(Kind::keys_ui));
    }
}

TEST(Failure, WithNoCheckpointLeadsToTheMenuEmptyHanded) {
    Stage stage;
    for (const Kind kind : {Kind::shotgun_ui, Kind::switcher, Kind::static_die}) stage.world.create(kind);
    stage.run(10);
    EXPECT_EQ(stage.world.room(), rm_menu);
    EXPECT_FALSE(stage.world.exists(Kind::shells_ui));
    EXPECT_FALSE(stage.world.exists(Kind::switcher));
}

TEST(Menu, MovesOneItemAPressAndAFailedLoadChangesNothing) {
    Stage stage;
    World& world = stage.world;
    for (const Kind kind : {Kind::chapter_select, Kind::tvmenu, Kind::playmenu, Kind::loadmenu,
                            Kind::selectmenu, Kind::quitmenu})
        world.create(kind);
    unlock_act(world, 1);
    stage.run(30);
    // Up on the first item and down on the last must leave the choice where it is, hence the
    // repeated quitmenu row.
    for (const auto& [key, item] : {std::pair{Key::up, Kind::playmenu},
                                    {Key::down, Kind::loadmenu},
                                    {Key::down, Kind::selectmenu},
                                    {Key::down, Kind::quitmenu},
                                    {Key::down, Kind::quitmenu},
                                    {Key::up, Kind::selectmenu},
                                    {Key::up, Kind::loadmenu}}) {
        stage.press(key);
        stage.run(3);
        ASSERT_TRUE(world.has(item, Var::select, 1)) << world.catalog().name(item);
    }
    stage.press(Key::enter);
    EXPECT_EQ(stage.heard(snd_wrong), 1);
    EXPECT_TRUE(world.has(Kind::loadmenu, Var::select, 1));
    EXPECT_TRUE(world.playing(msc_menu));
}

TEST(ChapterSelect, TheCursorKeepsToLitSetsAndAMissingSnapshotIsRefused) {
    Stage stage;
    World& world = stage.world;
    world.create(Kind::chapter_select);
    unlock_act(world, 1);
    unlock_act(world, 2);
    world.create(Kind::tv1, {80, 50});
    world.create(Kind::tv2, {168, 50});
    world.create(Kind::tv3, {256, 50});
    world.create(Kind::selector, {80, 50});
    stage.run(5);
    stage.press(Key::right);
    // Acts 1 and 2 are unlocked but not 3, so the second press must leave the cursor on tv2 at
    // 168.
    stage.press(Key::right);
    EXPECT_EQ(world.first(Kind::selector)->x, 168);

    stage.press(Key::enter);
    EXPECT_EQ(stage.heard(snd_wrong), 1);
    EXPECT_TRUE(world.playing(msc_Credits));

    world.save(chapter_snapshot(2));
    // Lets the save be written before Enter asks for it.
    stage.run();
    stage.press(Key::enter);
    EXPECT_EQ(world.loads(), 1);
    EXPECT_FALSE(world.playing(msc_Credits));
}

}  // namespace
}  // namespace mossbay
