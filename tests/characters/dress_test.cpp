// People who share a kind, or a kind's pictures, are still told apart on the screen.

#include <set>

#include "support/stage.hpp"

namespace mossbay {
namespace {

Instance& first(World& world, Kind kind) { return *world.all(kind).begin(); }

/// Every picture of the woods' gunmen, as the rules know them and as each man wears them.
const std::set<Sprite> woods_gunmen_pictures{
    spr_mob4,  spr_mob4w,  spr_mob4look,  spr_mob4gun,  spr_mob4guns,  spr_mob1die,
    spr_mob4b, spr_mob4bw, spr_mob4blook, spr_mob4bgun, spr_mob4bguns, spr_mob4b_shot,
    spr_mob4c, spr_mob4cw, spr_mob4clook, spr_mob4cgun, spr_mob4cguns, spr_mob4c_shot,
};

TEST(Dress, TheGunmenInTheWoodsAreThreeMenFromFirstToLastPicture) {
    Stage stage(rm_chapter15woods3);
    stage.run();
    std::vector<Instance*> gunmen;
    for (const Kind kind : {Kind::mob4_2, Kind::mob4_corn})
        for (Instance& man : stage.world.all(kind)) gunmen.push_back(&man);
    ASSERT_EQ(gunmen.size(), 3U);

    // The walker who runs into the father hands his clothes on to the gunman he becomes.
    const Instance& walker = *gunmen.back();
    first(stage.world, Kind::playerpar).jump_to({walker.x + 40, walker.y});
    stage.run();
    gunmen.pop_back();
    ASSERT_EQ(stage.world.count(Kind::mob4_2), 2);
    for (Instance& man : stage.world.all(Kind::mob4_2))
        if (man.serial > gunmen.front()->serial) gunmen.push_back(&man);
    ASSERT_EQ(gunmen.size(), 3U);

    for (const Sprite known : {spr_mob4, spr_mob4w, spr_mob4look, spr_mob4gun, spr_mob4guns, spr_mob1die}) {
        // Side by side before the camera, far from the father, all showing the same.
        const Instance& father = first(stage.world, Kind::playerpar);
        for (std::size_t man = 0; man < gunmen.size(); ++man) {
            gunmen[man]->jump_to({father.x - 200 + 50 * static_cast<double>(man), father.y});
            gunmen[man]->show(known);
        }
        std::set<Sprite> drawn;
        for (const Recorder::Picture& picture : stage.screen().pictures)
            if (woods_gunmen_pictures.contains(picture.sprite)) drawn.insert(picture.sprite);
        const std::string& name = game_assets().sprite(known).name;
        EXPECT_EQ(drawn.size(), 3U) << name;
        EXPECT_TRUE(drawn.contains(known)) << name;
    }
}

struct Walker {
    Room room;
    Kind kind;
    Timer sets_off;
    std::string_view who;
};

TEST(Dress, EachWalkerHasHisOwnStepsAndIsHeardInThem) {
    std::set<Sprite> walks;
    for (const Walker& walker : {Walker{rm_chapter16out, Kind::jock1, timers::jock1_walk, "Trevor"},
                                 {rm_chapter16out, Kind::jock2, Timer{0}, "Andy"},
                                 {rm_chapter19mirrors2, Kind::minion, Timer{0}, "the boy in the mirror"},
                                 {rm_chapter19mirrors2, Kind::minion3, Timer{0}, "the boy behind him"},
                                 {rm_chapter19west, Kind::minion, Timer{0}, "the boy at the saloon"}}) {
        Stage stage(walker.room);
        stage.run();
        Instance& man = stage.world.exists(walker.kind)
                            ? first(stage.world, walker.kind)
                            : first(stage.world, Kind::playerpar).create(walker.kind, {-120, 0});
        man.set_timer(walker.sets_off, 1);
        stage.run(30);
        EXPECT_TRUE(walks.insert(man.sprite).second) << walker.who << " walks like another";
        EXPECT_GT(stage.heard(snd_footstep2), 0) << walker.who << " walks unheard";
    }
}

}  // namespace
}  // namespace mossbay
