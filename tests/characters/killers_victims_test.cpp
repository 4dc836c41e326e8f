#include <SDL_image.h>

#include <memory>

#include "support/stage.hpp"

namespace mossbay {
namespace {

TEST(Watchman, AKillerWhoBacksIntoHimTurnsRoundToStrike) {
    Stage stage;
    stage.world.create(Kind::mace_ui);
    stage.world.create(Kind::guard, {300, 168});
    Instance& killer = stage.world.create(Kind::clown, {276, 164});
    turn_player(stage.world, facing_left);
    stage.run(2);
    stage.press(Key::e);
    ASSERT_TRUE(stage.world.exists(Kind::clown_mace));
    EXPECT_FALSE(killer.flipped);
}

/// Whether the frame of the sprite, as its sheet was baked, is opaque anywhere within `reach` of that point
/// from its origin.
bool opaque_near(Sprite sprite, int frame, Point at, int reach) {
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    const SpriteInfo& info = game_assets().sprite(sprite);
    const std::string path = game_assets().folder + "/sprites/" + info.name + ".png";
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error("cannot read " + path);
    const Surface sheet(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    const int left = frame % info.columns * info.width;
    const int top = frame / info.columns * info.height;
    const int x = static_cast<int>(info.origin.x + at.x);
    const int y = static_cast<int>(info.origin.y + at.y);
    for (int row = std::max(0, y - reach); row <= std::min(info.height - 1, y + reach); ++row) {
        const auto* pixels = static_cast<const std::uint8_t*>(sheet->pixels) +
                             (static_cast<std::ptrdiff_t>(top + row) * sheet->pitch);
        for (int column = std::max(0, x - reach); column <= std::min(info.width - 1, x + reach); ++column) {
            if (pixels[((left + column) * 4) + 3] >= 128) return true;
        }
    }
    return false;
}

TEST(Priest, EveryStabOfTheCrucifixLandsInHim) {
    // The kill brings the killer 30 px to his left, and each stab throws its blood from 32 px before the
    // killer's origin, which is 4 px higher than the priest's: at his back, kneeling or sagging.
    const Point stab{2, -4};
    for (const Sprite stabbed :
         {spr_priest_stabbed, spr_priest_stab, spr_priest_stabbed2, spr_priest_stab2}) {
        const SpriteInfo& info = game_assets().sprite(stabbed);
        for (int frame = 0; frame < info.frames; ++frame)
            EXPECT_TRUE(opaque_near(stabbed, frame, stab, 3)) << info.name << " frame " << frame;
    }
}

TEST(Butcher, TheKillerStaysTurnedToTheGrinder) {
    Stage stage(rm_chapter8hall);
    stage.world.all(Kind::grinder).set_timer(timers::grinder_finish, 1);
    stage.run(10);
    EXPECT_TRUE(player(stage.world)->flipped);
}

TEST(Butcher, WalksOnIntoTheTrapAfterMissingAKillerBehindHim) {
    Stage stage(rm_chapter8hall);
    World& world = stage.world;
    world.all(Kind::trap_spot).create(Kind::trap_floor);
    player(world)->x = 700;
    world.first(Kind::butcher)->x = 800;
    world.all(Kind::butcher).show(spr_butcherw).set_hspeed(3);
    stage.run(2);
    ASSERT_TRUE(world.shows(Kind::butcher, spr_butcher_throw));
    stage.hold(Key::left, 200);
    EXPECT_TRUE(world.shows(Kind::butcher, spr_butcher_trap));
}

}  // namespace
}  // namespace mossbay
