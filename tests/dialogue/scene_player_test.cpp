/*
 * Runs dialogue scenes on a Stage and reads the result from the recorded screen, the sounds and
 * the world. The script tests write Var::dia themselves to look at pages for layout and portraits.
 * The Dialogue fixture turns pages with E, as a player would, and covers the camera, locks,
 * releases and scenes that wait for their actors. Other tests set up small casts by hand.
 */
#include <set>

#include "dialogue/script.hpp"
#include "support/stage.hpp"

namespace mossbay {
namespace {

// Continuation bytes in UTF-8 have the form 10xxxxxx, so counting the bytes of any other form
// gives the characters. A Chinese character of three bytes counts as 1, where size() would give 3.
int count_characters(std::string_view utf8) {
    const auto starts_character = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(utf8, starts_character));
}

class Dialogue : public testing::Test, public Stage {
protected:
    void turn_pages(int pages) {
        for (int i = 0; i < pages; ++i) press(Key::e);
    }

    // One press for each page, so the last press goes past the final page and closes the scene.
    // The kind must have a scene in the script, because the result of find_scene is used at once.
    void play_through(Kind scene) {
        world.create(scene);
        turn_pages(static_cast<int>(find_scene(scene)->pages.size()));
    }

    bool on_page(Kind scene, int page) const { return world.has(scene, Var::dia, page); }

    // The Recorder is kept in a local because the iterator points into its pictures. The caller
    // gets a copy of the first match, or nothing.
    std::optional<Recorder::Picture> picture_of(Sprite sprite) const {
        const Recorder seen = screen();
        const auto found = std::ranges::find(seen.pictures, sprite, &Recorder::Picture::sprite);
        return found == seen.pictures.end() ? std::nullopt : std::optional(*found);
    }
};

TEST(Script, HasAllItsScenesAndEveryPageFitsTheBox) {
    constexpr int character_size = 12;
    // Pinning the count makes a lost scene fail here, where the loop alone would just run fewer
    // times.
    EXPECT_EQ(script().size(), 109U);
    for (const Scene& scene : script()) {
        SCOPED_TRACE(game_catalog().name(scene.kind));
        Stage stage;
        Instance& open = stage.world.create(scene.kind);
        ASSERT_TRUE(in_dialogue(stage.world));
        for (const Page& page : scene.pages) {
            const Recorder seen = stage.screen();
            EXPECT_EQ(seen.lines.empty(), page.is_beat());
            EXPECT_LE(seen.lines.size(), 3U);
            for (const Recorder::Line& line : seen.lines) {
                EXPECT_LE(count_characters(line.text), 34) << line.text;
                EXPECT_EQ(line.text.find_first_of(",.!?:;()\""), std::string::npos) << line.text;
                EXPECT_GT(line.at.y, 188) << line.text;
                // With 12 pixels of height, a line must lie below 188 and start above 244.
                EXPECT_LT(line.at.y + character_size, 256) << line.text;
            }
            // Written directly instead of pressed, since a scene may hold a page until its actors
            // are ready. After the last page the counter runs one past the end, but nothing is
            // drawn then.
            ++open[Var::dia];
        }
    }
}

TEST(Script, ASpeakersPortraitShowsHimAsHisFigureIsAtThatTime) {
    const std::set<Sprite> bruised{spr_portrait_detective_beaten, spr_portrait_detective_bruised};
    const struct {
        Kind scene;
        std::string_view speaker;  ///< How the names of all his portraits begin.
        std::set<Sprite> likenesses;
    } cases[] = {
        {Kind::cowbydia, "spr_portrait_killer", {spr_portrait_killer_cowboy}},  // The gallery's host.
        {Kind::killerdia9, "spr_portrait_killer", {spr_portrait_killer_unmasked}},
        // From the beating in the circus to the end.
        {Kind::showdowndia, "spr_portrait_detective", bruised},
        {Kind::killerdia12, "spr_portrait_detective", bruised},
        {Kind::finaldia, "spr_portrait_detective", bruised},
    };
    for (const auto& [scene, speaker, likenesses] : cases) {
        SCOPED_TRACE(game_catalog().name(scene));
        Stage stage;
        Instance& open = stage.world.create(scene);
        int shown = 0;
        for (std::size_t page = 0; page < find_scene(scene)->pages.size(); ++page) {
            open[Var::dia] = static_cast<int>(page);
            for (const Recorder::Picture& picture : stage.screen().pictures) {
                const std::string& name = game_assets().sprite(picture.sprite).name;
                // Other speakers' portraits are passed over. What is left must be among the
                // likenesses, so a different portrait of the same man fails.
                if (!name.starts_with(speaker)) continue;
                ++shown;
                EXPECT_TRUE(likenesses.contains(picture.sprite)) << "page " << page << ": " << name;
            }
        }
        // A scene in which he is not drawn at all would otherwise pass without a single check.
        EXPECT_GT(shown, 0);
    }
}

TEST_F(Dialogue, EachPressTurnsAPageAndTheCameraGoesToTheSpeaker) {
    world.create(Kind::tvdia);
    EXPECT_EQ(world.view(0).follows, Kind::tv);
    EXPECT_EQ(screen().lines.at(0).style.colour, colours::white);
    run(50);
    EXPECT_TRUE(on_page(Kind::tvdia, 0));

    turn_pages(2);
    EXPECT_EQ(world.view(0).follows, Kind::playerpar);
    EXPECT_EQ(screen().lines.at(0).style.colour, colours::red);

    turn_pages(2);
    EXPECT_TRUE(on_page(Kind::tvdia, 4));
    EXPECT_EQ(world.view(0).follows, Kind::playerpar) << "the last page names no target";
    press(Key::e);
    EXPECT_FALSE(in_dialogue(world));
    EXPECT_EQ(heard(snd_dialogue), 6);
}

TEST_F(Dialogue, TheFrameGoesWithTheViewAndAPortraitAcrossIsMirrored) {
    // With the view away from zero, anything drawn at room coordinates shows up: the portrait
    // would be off by 700 instead of at 8.
    world.view(0).x = 700;
    world.create(Kind::detdia);
    EXPECT_EQ(picture_of(spr_portrait_detective).value().at, (Point{8, 32}));
    EXPECT_EQ(picture_of(spr_dialogue_box).value().at, (Point{0, 188}));
    EXPECT_EQ(screen().lines.at(0).at, (Point{256, 204}));

    press(Key::e);
    EXPECT_FALSE(picture_of(spr_portrait_detective));
    const Recorder::Picture father = picture_of(spr_portrait_father_mourning).value();
    EXPECT_TRUE(father.style.flipped);
    EXPECT_EQ(father.at, (Point{288 + 216, 32}));
}

TEST_F(Dialogue, AReleaseRunsTheEndingButLeavingTheRoomDoesNot) {
    world.create(Kind::daddia4);
    // Leaving the room removes the scene without a release, so its ending must not run and no
    // checkpoint may appear.
    world.go_to_next_room();
    run(2);
    EXPECT_FALSE(in_dialogue(world));
    EXPECT_FALSE(store.contains(checkpoint));

    world.create(Kind::daddia4);
    release_player(world);
    run();
    ASSERT_TRUE(store.contains(checkpoint));
    EXPECT_TRUE(store.read(checkpoint)->current.instances.empty()) << "a reload would replay the scene";
}

TEST_F(Dialogue, ALockOutlivesTheScenesPlayedUnderItUntilOneReleasesIt) {
    play_through(Kind::pistoldia);
    play_through(Kind::body2dia);
    // Both scenes have had all their presses, so this one meets the bare lock and must not lift
    // it.
    press(Key::e);
    EXPECT_EQ(world.count(Kind::dialoguepar), 1);
    play_through(Kind::kenzodia3);
    EXPECT_FALSE(in_dialogue(world));
    EXPECT_EQ(world.count(Kind::backcar), 1);
}

TEST(DialogueLock, StopsThePlayerUnlessTheSceneOrTheFormMovesOnItsOwn) {
    const struct {
        Kind dialogue;
        Kind form;
        bool stopped;
    } cases[] = {
        {Kind::dialoguepar, Kind::playerpar, true}, {Kind::corpsedia, Kind::playerpar, true},
        {Kind::victim1dia, Kind::playerpar, true},  // Turns the camera only once.
        {Kind::diacop1, Kind::playerpar, false},    // Moves it from page to page.
        {Kind::dragondia, Kind::playerpar, false},  {Kind::dialoguepar, Kind::coprun, false},
        {Kind::dialoguepar, Kind::copfall, false},
    };
    for (const auto& [dialogue, form, stopped] : cases) {
        Stage stage;
        Instance& walker = stage.world.create(form, {500, 168});
        // Set before the dialogue opens, so that a speed of zero afterwards means the walker was
        // stopped.
        walker.hspeed = 5;
        stage.world.create(dialogue);
        stage.run();
        EXPECT_EQ(walker.hspeed == 0, stopped)
            << game_catalog().name(form) << " under " << game_catalog().name(dialogue);
    }
}

TEST_F(Dialogue, TheRehearsalWaitsForItsActors) {
    const Instance& reporter = world.create(Kind::reporter_mask, {900, 168});
    world.create(Kind::cameramandia);
    // Presses do not turn this page: after 79 of them it is still page 0, silent and undimmed, and
    // the run that follows brings page 1.
    turn_pages(79);
    EXPECT_TRUE(on_page(Kind::cameramandia, 0));
    EXPECT_EQ(heard(snd_dialogue), 0);
    EXPECT_FALSE(screen().shows(spr_dialogue_dim));
    run();
    EXPECT_TRUE(on_page(Kind::cameramandia, 1));
    EXPECT_EQ(heard(snd_dialogue), 1);

    turn_pages(5);
    EXPECT_TRUE(reporter.shows(spr_reporter2_masking));
    // Five presses led from page 1 to page 6, and this sixth one is ignored while the reporter
    // masks.
    press(Key::e);
    EXPECT_TRUE(on_page(Kind::cameramandia, 6));

    world.all(Kind::cameramandia).add(Var::dia, 1);  // As the reporter does, once masked.
    turn_pages(2);
    EXPECT_FALSE(in_dialogue(world));
    EXPECT_FALSE(world.exists(Kind::reporter_mask));
}

TEST(DialogueCapture, BringsTheReporterInOnTheSideAwayFromTheCameraman) {
    for (const double side : {-1.0, 1.0}) {
        Stage stage;
        stage.world.create(Kind::cameraman2_patrol, {1000, 168});
        // The reporter is expected on the player's side but farther out: with side 1 the player is
        // at 1050 and the reporter at 1350, with side -1 they are at 950 and 650.
        stage.world.create(Kind::playerpar, {1000 + side * 50, 164});
        stage.world.create(Kind::cameramandia2);
        EXPECT_TRUE(stage.screen().shows(side > 0 ? spr_portrait_clay : spr_portrait_clay_mocking));
        stage.world.destroy(Kind::cameramandia2);
        ASSERT_TRUE(stage.world.exists(Kind::reporter2_alert));
        EXPECT_EQ(stage.world.first(Kind::reporter2_alert)->position(), (Point{1000 + side * 350, 168}));
        EXPECT_TRUE(in_dialogue(stage.world));
    }
}

TEST_F(Dialogue, AmandaIsCutLooseOnceAndRunsOnlyAtTheEnd) {
    const Instance& amanda = world.create(Kind::amanda_caged2, {900, 152});
    world.create(Kind::cagedia2);
    turn_pages(2);
    // She was created at (900, 152), so by now she has been put 2 to the right and 16 lower.
    EXPECT_EQ(amanda.position(), (Point{902, 168}));
    EXPECT_EQ(heard(snd_cut), 1);
    EXPECT_TRUE(amanda.flipped);
    press(Key::e);
    EXPECT_EQ(amanda.hspeed, 6);
    EXPECT_FALSE(amanda.flipped);
}

}  // namespace
}  // namespace mossbay
