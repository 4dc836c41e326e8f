/*
 * Checks from the recorded screen when the HUD and the date stamps give way. Each case makes its
 * instances on a new stage, looks first at what is drawn, then opens a dialogue or moves the view
 * and looks again. box_on_screen turns a drawn sprite into the space it takes on the screen, which
 * the tests compare with the bars.
 */
#include <algorithm>

#include "support/stage.hpp"

namespace mossbay {
namespace {

// Where a scene's bars begin and end, and where the HUD's row of items ends.
constexpr double top_bar_foot = 32;
constexpr double lower_bar_top = 256;
constexpr double hud_row_foot = 56;

std::optional<Box> box_on_screen(const Recorder& screen, Sprite sprite) {
    const auto found = std::ranges::find(screen.pictures, sprite, &Recorder::Picture::sprite);
    if (found == screen.pictures.end()) return std::nullopt;
    return game_assets().sprite(sprite).bounds().moved(found->at);
}

// The row of items and the hiding sign reach below the top bar: half an icon is worse than none.
TEST(Hud, GivesWayToAScenesBarsButNotToABareLock) {
    for (const auto& [opened, shown] :
         {std::pair{Kind::dialoguepar, true}, {Kind::bossdia, false}, {Kind::killview2, false}}) {
        SCOPED_TRACE(game_catalog().name(opened));
        Stage stage;
        World& world = stage.world;
        // Brings up the hiding sign, one of the pictures looked for below.
        world.create(Kind::basichud)[Var::hide] = 1;
        world.create(Kind::shotgun_ui);
        world.create(Kind::keys2_ui);
        const std::optional<Box> icon = box_on_screen(stage.screen(), spr_shotgun_ui);
        ASSERT_TRUE(icon.has_value());
        // Unless the icon does reach into the bar's place, its giving way would prove nothing.
        ASSERT_TRUE(icon->overlaps(Box{0, 0, screen_width, top_bar_foot}));

        world.create(opened);
        const Recorder screen = stage.screen();
        for (const Sprite sprite :
             {spr_shotgun_ui, spr_shells_ui, spr_keys_ui, spr_icon_plate, spr_hud_hidden})
            EXPECT_EQ(screen.shows(sprite), shown) << game_assets().sprite(sprite).name;
        EXPECT_EQ(screen.says("6"), shown);
    }
}

TEST(DateStamp, LiesBetweenTheHudAndTheLowerBarAndShowsWholeOrNotAtAll) {
    for (const auto& [stamp, sprite] : {std::pair{Kind::time3, spr_time3}, {Kind::later4, spr_later4}}) {
        SCOPED_TRACE(game_catalog().name(stamp));
        Stage stage;
        World& world = stage.world;
        world.create(stamp);
        const std::optional<Box> seen = box_on_screen(stage.screen(), sprite);
        ASSERT_TRUE(seen.has_value());
        constexpr Box clear{0, hud_row_foot, screen_width, lower_bar_top};
        EXPECT_TRUE(clear.contains(*seen));

        // One past the stamp's left edge, so that a strip of it is cut off and the rest may not be
        // drawn either.
        world.view(0).x = seen->left + 1;
        EXPECT_FALSE(stage.screen().shows(sprite));
        // Back to a view that shows the stamp, so that its absence below is the scene's doing.
        world.view(0).x = 0;
        world.create(Kind::bossdia);
        EXPECT_FALSE(stage.screen().shows(sprite));
    }
}

}  // namespace
}  // namespace mossbay
