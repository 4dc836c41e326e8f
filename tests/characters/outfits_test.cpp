// People who share a kind, or a kind's pictures, are still told apart on the screen.

#include <set>

#include "runtime/snapshot_format.hpp"
#include "support/stage.hpp"

namespace mossbay {
namespace {

Instance& first(World& world, Kind kind) { return *world.all(kind).begin(); }

/// Every picture of the woods' gunmen, as the rules know them and as each man wears them.
const std::set<Sprite> woods_gunmen_pictures{
    spr_mob4,   spr_mob4w,     spr_mob4look, spr_mob4gun,   spr_mob4guns,   spr_mob1die,
    spr_mob4b,  spr_mob4blook, spr_mob4bgun, spr_mob4bguns, spr_mob4b_shot, spr_mob4c,
    spr_mob4cw, spr_mob4clook, spr_mob4cgun, spr_mob4cguns, spr_mob4c_shot, spr_mob4_shot,
};

/// What the screen shows of the woods' gunmen.
std::set<Sprite> gunmen_drawn(const Stage& stage) {
    std::set<Sprite> drawn;
    for (const Recorder::Picture& picture : stage.screen().pictures)
        if (woods_gunmen_pictures.contains(picture.sprite)) drawn.insert(picture.sprite);
    return drawn;
}

/// Side by side on the screen, whether it is the room's view or a close-up, all showing the same.
void line_up(const std::vector<Instance*>& men, Sprite shown, World& world) {
    const View& screen = world.view(world.view(1).visible ? 1 : 0);
    for (std::size_t man = 0; man < men.size(); ++man) {
        men[man]->jump_to({screen.x + 50 + 50 * static_cast<double>(man), 168});
        men[man]->show(shown);
    }
}

TEST(Outfits, TheGunmenInTheWoodsAreThreeMenFromFirstToLastPicture) {
    Stage stage(rm_chapter15woods3);
    stage.run();
    std::vector<Instance*> walkers;
    for (Instance& man : stage.world.all(Kind::mob4_corn)) walkers.push_back(&man);
    ASSERT_EQ(walkers.size(), 2U);
    first(stage.world, Kind::mob4_2).x = 0;
    line_up(walkers, spr_mob4w, stage.world);
    EXPECT_EQ(gunmen_drawn(stage).size(), 2U) << "the two in the corn walk alike";

    // The walker who runs into the father hands his clothes on to the gunman he becomes.
    std::vector<Instance*> gunmen{&first(stage.world, Kind::mob4_2), walkers.front()};
    walkers.back()->x = first(stage.world, Kind::playerpar).x - 40;
    stage.run(2);
    ASSERT_EQ(stage.world.count(Kind::mob4_2), 2);
    for (Instance& man : stage.world.all(Kind::mob4_2))
        if (man.serial > gunmen.front()->serial) gunmen.push_back(&man);
    ASSERT_EQ(gunmen.size(), 3U);

    for (const Sprite known : {spr_mob4, spr_mob4look, spr_mob4gun, spr_mob4guns, spr_mob1die}) {
        line_up(gunmen, known, stage.world);
        const std::set<Sprite> drawn = gunmen_drawn(stage);
        const std::string& name = game_assets().sprite(known).name;
        EXPECT_EQ(drawn.size(), 3U) << name;
        // The rules' fall is the club's gunman's, shot long before: none of these three falls in his clothes.
        EXPECT_EQ(drawn.contains(known), known != spr_mob1die) << name;
    }
}

/// A name as a snapshot writes it: its length, then its letters.
std::string written(std::string_view name) { return static_cast<char>(name.size()) + std::string(name); }

TEST(Outfits, ASaveFromBeforeTheirRenameStillDressesTheGunmenInTheWoods) {
    Stage stage(rm_chapter15woods3);
    stage.run();
    // Saves then held the lookout's clothes too, and the clothes of all three as `dress`.
    clothe(first(stage.world, Kind::mob4_2), Outfit::lookout);
    const Catalog& catalog = game_catalog();
    std::string body = unwrap_snapshot(encode_snapshot(stage.world.snapshot(), catalog, game_assets()));
    const std::string now = written("outfit");
    ASSERT_NE(body.find(now), std::string::npos);
    for (auto at = body.find(now); at != std::string::npos; at = body.find(now, at))
        body.replace(at, now.size(), written("dress"));

    Stage later;
    later.store.write("before", decode_snapshot(wrap_snapshot(body), catalog, game_assets()));
    ASSERT_TRUE(later.world.load("before"));
    later.run();
    std::vector<Instance*> men{&first(later.world, Kind::mob4_2)};
    for (Instance& man : later.world.all(Kind::mob4_corn)) men.push_back(&man);
    line_up(men, spr_mob1die, later.world);
    EXPECT_EQ(gunmen_drawn(later), (std::set{spr_mob4b_shot, spr_mob4_shot, spr_mob4c_shot}));
}

TEST(Outfits, EveryPictureOfAnOutfitFitsThePictureThatTheRulesShow) {
    std::set<std::pair<Outfit, Sprite>> tailored;
    for (const OutfitPicture& row : outfit_pictures) {
        const SpriteInfo& shown = game_assets().sprite(row.shown);
        const SpriteInfo& worn = game_assets().sprite(row.worn);
        const std::string who = shown.name + " as " + worn.name;
        EXPECT_TRUE(tailored.emplace(row.outfit, row.shown).second) << who << ": worn twice";
        EXPECT_NE(row.shown, row.worn) << who;
        EXPECT_EQ(worn.frames, shown.frames) << who;
        // A figure's box runs from its head to the floor: the same box is the same man's height above
        // the same floor, about the same origin.
        EXPECT_EQ(worn.box, shown.box) << who;
    }
}

struct Walker {
    Room room;
    Kind kind;
    Timer sets_off;
    std::string_view who;
};

TEST(Outfits, EachWalkerHasHisOwnStepsAndIsHeardInThem) {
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
        EXPECT_TRUE(walks.insert(worn_picture(man)).second) << walker.who << " walks like another";
        EXPECT_GT(stage.heard(snd_footstep2), 0) << walker.who << " walks unheard";
    }
}

}  // namespace
}  // namespace mossbay
