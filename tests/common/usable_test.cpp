/*
 * Stands each of four forms on a door in a fresh stage and presses E. The prompt and the change of
 * room are expected for Kind::dad and refused to the others.
 */
#include "support/stage.hpp"

namespace mossbay {
namespace {

TEST(Usable, ADoorTakesTheLivingButNotTheDying) {
    for (const Kind form : {Kind::dad, Kind::daddie, Kind::clowndie, Kind::dadjaildie}) {
        Stage stage;
        const Room before = stage.world.room();
        stage.world.create(form, {200, 168});
        stage.world.create(Kind::door, {200, 168});
        EXPECT_EQ(stage.screen().shows(spr_prompt_bubble), form == Kind::dad);
        stage.press(Key::e);
        EXPECT_EQ(stage.world.room() != before, form == Kind::dad) << game_catalog().name(form);
    }
}

}  // namespace
}  // namespace mossbay
