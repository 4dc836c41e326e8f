#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "runtime/room_file.hpp"
#include "runtime/snapshot_format.hpp"
#include "runtime/toy.hpp"
#include "support/scratch.hpp"

namespace mossbay::toy {
namespace {

class Files : public Toy {
protected:
    Snapshot busy_game() {
        catalog.define(cat).sprite(four_frames);
        World& world = start();
        world.create(cat, {1.5, -2}).set_timer(Timer{3}, 9);
        world.go_to(yard);
        run();
        world.create(dog)[mood] = -4;
        world.score = 70;
        return world.snapshot();
    }

    std::ptrdiff_t complaints_made() const { return std::ranges::count(complaints.str(), '\n'); }

    Scratch folder;
    std::ostringstream complaints;
    FolderStore files{folder.path(), catalog, assets, complaints};
};

TEST_F(Files, ALaterBuildWithMoreNamesReadsASnapshot) {
    const Snapshot saved = busy_game();
    files.write("game", saved);
    EXPECT_EQ(files.read("game"), saved);

    const std::array<std::string_view, 3> kinds{"new", "dog", "cat"};
    const std::array<std::string_view, 3> variables{"new", "count", "mood"};
    const Snapshot loaded = decode_snapshot(folder.read("game"), Catalog(kinds, variables), assets);
    EXPECT_EQ(loaded.current.instances.at(0).kind, Kind{1});
    EXPECT_EQ(loaded.current.instances.at(0)[Var{2}], -4);
}

TEST_F(Files, AnUnsoundFileIsRefusedInOneLineAndLeftAlone) {
    Snapshot game = busy_game();
    const std::string sound = encode_snapshot(game, catalog, assets);
    std::string altered = sound;
    altered[altered.size() / 2] ^= 4;
    game.current.instances[0].x = std::numeric_limits<double>::quiet_NaN();
    const std::string body = unwrap_snapshot(sound);
    int refused = 0;
    for (const std::string& bytes :
         {std::string(), std::string("a shopping list"), sound.substr(0, sound.size() - 1), sound + "x",
          altered, encode_snapshot(game, catalog, assets), wrap_snapshot(body.substr(0, body.size() - 9))}) {
        folder.write("game", bytes);
        EXPECT_FALSE(files.read("game")) << refused;
        EXPECT_EQ(complaints_made(), ++refused);
        EXPECT_EQ(folder.read("game"), bytes);
    }
    EXPECT_FALSE(files.read("missing"));
    EXPECT_EQ(complaints_made(), ++refused);
}

TEST_F(Files, AWriteThatFailsSaysSoAndKeepsTheOldFile) {
    Snapshot game = busy_game();
    files.write("game", game);
    std::filesystem::create_symlink("/dev/full", folder.path() + "/game.new");
    game.score = 0;
    files.write("game", game);
    EXPECT_EQ(complaints_made(), 1);
    EXPECT_EQ(files.read("game").value_or(Snapshot{}).score, 70);
}

TEST_F(Files, AProcessKilledWhileSavingLeavesALoadableFile) {
    Snapshot game = busy_game();
    files.write("game", game);
    for (unsigned round = 0; round < 200; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            static_cast<void>(raise(SIGSTOP));
            for (;; ++game.score) files.write("game", game);
        }
        waitpid(saver, nullptr, WUNTRACED);
        kill(saver, SIGCONT);
        usleep(round * 25);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_TRUE(files.read("game")) << complaints.str();
    }
}

TEST_F(Files, AMistakeInARoomIsReportedWithItsLine) {
    constexpr std::array<std::string_view, 1> rooms{"shed"};
    for (const char* mistake : {R"(things = [{ kind = "cow" }])",
                                R"(layers = [{ sprite = "five" }])",
                                "size = [1]",
                                "colour = 3",
                                "size = = 3",
                                "size = [nan, 288]",
                                "size = [0, 288]",
                                "size = [1e300, 288]",
                                "floors = [-inf]",
                                "floors = [300]",
                                "view1 = { size = [0, 0] }",
                                "view1 = { size = [600, 144] }",
                                "view0 = { at = [inf, 0] }",
                                R"(things = [{ kind = "cat", at = [nan, 0] }])",
                                R"(things = [{ kind = "cat", size = [-1, 10] }])",
                                R"(things = [{ kind = "cat", alpha = 2 }])",
                                R"(things = [{ kind = "cat", depth = 9000000000 }])",
                                R"(layers = [{ sprite = "four", drift = inf }])",
                                R"(layers = [{ sprite = "four", speed = -nan }])",
                                R"(layers = [{ sprite = "four", frame = -1 }])"}) {
        folder.write("rooms.toml", std::string("\n[[room]]\nname = \"shed\"\n") + mistake);
        try {
            read_rooms(folder.path() + "/rooms.toml", catalog, AssetNames{.rooms = rooms}, assets);
            ADD_FAILURE() << mistake;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(folder.path() + "/rooms.toml:4: "))
                << error.what();
        }
    }
}

}  // namespace
}  // namespace mossbay::toy
