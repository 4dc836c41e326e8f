#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

/// Boards over a doorway. The father's aim form takes over, and its shot removes them.
Behaviour shot_boards(Sprite sprite, Kind aim_form, Kind highlighted_by) {
    const Condition faced = approached_facing(facing_right);
    return plain(sprite, depths::prop)
        .with(starts_on_frame(plain_frame))
        .on_step([=](Self& self) { highlight(self, self.within(60, highlighted_by)); })
        .with(usable_by(Kind::dad, prompt_at({-16, -48}, "射击"), faced, [=](Self& self) {
            World& world = self.world();
            world.create(Kind::killview);
            stop_player(world);
            world.all(Kind::dad).become(aim_form);
        }));
}

}  // namespace

void define_shot_boards(Catalog& catalog) {
    catalog.define(Kind::board2, shot_boards(spr_board2, Kind::dadaim11, Kind::playerpar));
    catalog.define(Kind::board3, shot_boards(spr_board2, Kind::dadaim17, Kind::dad));
}

}  // namespace mossbay
