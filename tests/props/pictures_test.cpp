#include "support/stage.hpp"

namespace mossbay {
namespace {

/// Two or three frames are states (plain, highlighted, spent), and flicker if they are played through.
TEST(PropPictures, NothingInARoomPlaysThroughItsStates) {
    for (const RoomPlan& plan : game_assets().rooms) {
        if (plan.id == rm_logo) continue;  // Its tape noise is meant to flicker.
        Stage stage(plan.id);
        stage.run(2);
        for (const Placement& placed : plan.placements) {
            for (const Instance* thing : stage.world.instances(placed.kind)) {
                const SpriteInfo& picture = game_assets().sprite(thing->sprite);
                if (picture.frames != 2 && picture.frames != 3) continue;
                EXPECT_LT(thing->frame_speed, 1) << picture.name << " in " << plan.name;
            }
        }
        for (const Layer& layer : plan.layers) {
            const SpriteInfo& picture = game_assets().sprite(layer.sprite);
            if (picture.frames != 2 && picture.frames != 3) continue;
            EXPECT_LT(layer.frame_speed, 1) << picture.name << " in " << plan.name;
        }
    }
}

}  // namespace
}  // namespace mossbay
