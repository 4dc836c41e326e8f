/*
 * Saves, damages and reloads snapshots in a real scratch folder, checking what FolderStore writes,
 * refuses, complains of and leaves behind. The fixture takes its catalog and assets from Toy, and
 * busy_game builds the snapshot that the save tests start from. Tests that need a second process
 * fork one through start_child: parent and child then share the folder, but each has its own copy
 * of the complaints and the snapshots, so a child reports back through its exit status. The last
 * test reads rooms instead, and checks the line named in the error.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <set>

#include "runtime/room_file.hpp"
#include "runtime/snapshot_format.hpp"
#include "runtime/toy.hpp"
#include "support/scratch.hpp"

namespace mossbay::toy {
namespace {

/// Forks a process that does the work and ends with the status the work returns. It ends at once, so it
/// never runs the test's clean-up, which would take away the folder the test is still looking at.
template <typename Work>
pid_t start_child(const Work& work) {
    // A failed fork gives -1, so callers check the result before they use it: waitpid would take
    // -1 as any child, and kill as every process it may signal.
    const pid_t child = fork();
    if (child == 0) _exit(work());
    return child;
}

class Files : public Toy {
protected:
    // Leaves the cat and its timer behind in the hall, which is remembered, and makes the dog in
    // the yard. The dog is thus the one current instance, the one that tests reach as
    // instances.at(0). Calling this also defines and seals the catalog, so a test does it once.
    Snapshot busy_game() {
        catalog.define(cat).sprite(four_frames);
        World& world = start();
        world.create(cat, {1.5, -2}).set_timer(Timer{3}, 9);
        world.go_to(yard);
        // The change of room waits for a step; without this one the dog would be made in the hall.
        run();
        world.create(dog)[mood] = -4;
        world.score = 70;
        return world.snapshot();
    }

    std::set<std::string> names_in_folder() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.insert(entry.path().filename());
        return names;
    }

    // Counts line ends, so a complaint spread over two lines would count twice and fail a test.
    std::ptrdiff_t complaints_made() const { return std::ranges::count(complaints.str(), '\n'); }

    Scratch folder;
    std::ostringstream complaints;
    // Declared after the folder and the complaints because its initializer uses both.
    FolderStore files{folder.path(), catalog, assets, complaints};
};

TEST_F(Files, ALaterBuildWithMoreNamesReadsASnapshot) {
    const Snapshot saved = busy_game();
    files.write("game", saved);
    EXPECT_EQ(files.read("game"), saved);

    // A Kind or Var is a place in these lists, and the places have moved: dog goes from 2 to 1,
    // mood from 1 to 2. The snapshot loads correctly only if it is matched by name.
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
    // Done after the good bytes were encoded, so that only the encoding made in the list below
    // carries the NaN.
    game.current.instances[0].x = std::numeric_limits<double>::quiet_NaN();
    // Cutting the body and wrapping it again gives a file whose wrapper is made for the shortened
    // body, unlike the file that merely lost its last byte.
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
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
    // open would hang the test.
    ASSERT_EQ(mkfifo((folder.path() + "/pipe").c_str(), 0600), 0);
    EXPECT_FALSE(files.read("pipe"));
    EXPECT_EQ(complaints_made(), ++refused);
}

TEST_F(Files, AWriteThatFailsOrWouldNotLoadSaysSoAndKeepsTheOldFile) {
    const Snapshot good = busy_game();
    files.write("game", good);
    // The score goes from 70 to 0 as well, so even a change that does nothing gives a snapshot
    // unlike the good one, and a save that wrongly went through would show.
    const auto altered = [&](const auto& change) {
        Snapshot bad = good;
        bad.score = 0;
        change(bad.current.instances.at(0));
        return bad;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    Snapshot crowded = good;
    crowded.current.instances.resize(population_limit + 1, good.current.instances.back());
    // The copies share one serial. Numbering them apart leaves their count, one above the limit,
    // as what is wrong.
    for (std::size_t i = 0; i < crowded.current.instances.size(); ++i)
        crowded.current.instances[i].serial = i;
    const std::vector<Snapshot> refused{
        altered([](InstanceState& cat) { cat.x = 3e9; }),
        altered([](InstanceState& cat) { cat.y = -2e6; }),
        altered([](InstanceState& cat) { cat.gravity = -727'598; }),
        altered([](InstanceState& cat) { cat.vspeed = 5000; }),
        altered([=](InstanceState& cat) { cat.frame = nan; }),
        altered([=](InstanceState& cat) { cat.angle = infinity; }),
        altered([=](InstanceState& cat) { cat.alpha = -infinity; }),
        crowded,
    };
    int complaints_expected = 0;
    for (const Snapshot& bad : refused) {
        SCOPED_TRACE(complaints_expected);
        // Encoding directly goes round the store's own check on writing, so the reading side is
        // tested too. Each bad snapshot costs two complaints, one for the read and one for the
        // refused write.
        folder.write("crafted", encode_snapshot(bad, catalog, assets));
        EXPECT_FALSE(files.read("crafted"));
        files.write("game", bad);
        EXPECT_EQ(complaints_made(), complaints_expected += 2) << complaints.str();
        EXPECT_EQ(files.read("game"), good);
        EXPECT_EQ(names_in_folder(), (std::set<std::string>{"crafted", "game"}));
    }

    // The disk fills part-way through the draft, while another game is writing a draft of its own.
    folder.write("game.new.another", "another game's draft");
    const std::string disk_full = "mossbay: cannot save " + folder.path() + "/game: File too large\n";
    const pid_t saver = start_child([&] {
        // The child inherits the complaints made so far, which would spoil the exact comparison
        // below.
        complaints.str("");
        // By default this signal ends the process that exceeds its file size limit. Ignored, it
        // lets the write fail with an error that the store can report. The limit is set in the
        // child, so the parent can still write whole files.
        static_cast<void>(signal(SIGXFSZ, SIG_IGN));
        const rlimit a_few_bytes{.rlim_cur = 64, .rlim_max = 64};
        static_cast<void>(setrlimit(RLIMIT_FSIZE, &a_few_bytes));
        files.write("game", altered([](InstanceState& /*cat*/) {}));
        return complaints.str() == disk_full ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    ASSERT_GE(saver, 0);
    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(files.read("game"), good);
    EXPECT_EQ(names_in_folder(), (std::set<std::string>{"crafted", "game", "game.new.another"}));
    EXPECT_EQ(folder.read("game.new.another"), "another game's draft");
}

TEST_F(Files, DraftsOfGamesThatDiedAreTakenAwayAndNoLinkAmongThemIsFollowed) {
    const Snapshot game = busy_game();
    constexpr std::time_t minute = 60;
    // Sets the times of a link itself and not of its target. Following it would age the victim,
    // and would fail for the link that leads nowhere.
    const auto age = [&](const std::string& name, std::time_t seconds) {
        const timespec then{.tv_sec = std::time(nullptr) - seconds, .tv_nsec = 0};
        const std::array<timespec, 2> times{then, then};
        const std::string path = folder.path() + "/" + name;
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times.data(), AT_SYMLINK_NOFOLLOW), 0) << name;
    };
    folder.write("victim", "left alone");
    folder.write("game.new.alive", "another game's draft");
    age("game.new.alive", 50 * minute);
    struct Dead {
        std::string name;
        std::string target;  ///< Of a link; none for a file.
    };
    // The first four belong to the game and go, links included, whatever they point to. The last
    // is as old but belongs to another name, so it stays.
    for (const Dead& dead : {Dead{"game.new", ""}, Dead{"game.new.dead", ""}, Dead{"game.new.link", "victim"},
                             Dead{"game.new.nowhere", "nowhere"}, Dead{"other.new.dead", ""}}) {
        if (dead.target.empty()) {
            folder.write(dead.name, "a dead game's draft");
        } else {
            std::filesystem::create_symlink(folder.path() + "/" + dead.target,
                                            folder.path() + "/" + dead.name);
        }
        // Comes after the file is written, since writing would make it young again. At 120 minutes
        // it counts as dead, while the draft of 50 minutes is spared.
        age(dead.name, 120 * minute);
    }
    std::filesystem::create_directory(folder.path() + "/game.new.folder");
    age("game.new.folder", 120 * minute);

    files.write("game", game);
    EXPECT_EQ(files.read("game"), game);
    EXPECT_EQ(names_in_folder(), (std::set<std::string>{"game", "game.new.alive", "game.new.folder",
                                                        "other.new.dead", "victim"}));
    EXPECT_EQ(folder.read("victim"), "left alone");
    EXPECT_EQ(complaints_made(), 0) << complaints.str();
}

TEST_F(Files, TwoGamesSavingIntoOneFolderAtOnceLeaveOneWholeSnapshotAtEveryMoment) {
    const Snapshot first = busy_game();
    Snapshot second = first;
    second.score = 5;
    second.current.instances.pop_back();
    files.write("game", first);
    using Clock = std::chrono::steady_clock;
    // Fixed before the forks, so both savers and the reader stop at the same moment.
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(1500);
    const auto saving = [&](const Snapshot& own) {
        return start_child([&] {
            complaints.str("");
            while (Clock::now() < until) files.write("game", own);
            return complaints.str().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
        });
    };
    const std::array<pid_t, 2> savers{saving(first), saving(second)};
    int reads = 0;
    int whole = 0;
    while (Clock::now() < until) {
        const std::optional<Snapshot> read = files.read("game");
        ++reads;
        // A failed read gives an empty optional, which equals neither snapshot, so it lowers this
        // count just as a mixture of the two would.
        whole += static_cast<int>(read == first || read == second);
    }
    // Both savers must have ended before the folder is listed, or a draft still being written
    // could appear in it.
    for (const pid_t saver : savers) {
        ASSERT_GE(saver, 0);
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    EXPECT_EQ(whole, reads) << complaints.str();
    EXPECT_EQ(names_in_folder(), (std::set<std::string>{"game"}));
}

TEST_F(Files, TheFolderIsMadeOnTheFirstSaveOrNamedIfItCannotBe) {
    const Snapshot game = busy_game();
    const std::string made = folder.path() + "/data/mossbay";
    FolderStore fresh(made, catalog, assets, complaints);
    fresh.write("game", game);
    EXPECT_EQ(fresh.read("game"), game);
    EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all);

    // An ordinary file now stands where a parent folder is needed. The exact comparison below also
    // shows that the first store complained of nothing.
    folder.write("data/file", "");
    const std::string impossible = folder.path() + "/data/file/mossbay";
    FolderStore blocked(impossible, catalog, assets, complaints);
    blocked.write("game", game);
    EXPECT_EQ(complaints.str(), "mossbay: cannot make the folder " + impossible + ": Not a directory\n");
}

TEST_F(Files, AProcessKilledWhileSavingLeavesALoadableFile) {
    Snapshot game = busy_game();
    files.write("game", game);
    for (unsigned round = 0; round < 200; ++round) {
        // The return type is spelled out because the endless loop returns nothing: it would be
        // deduced as void, which _exit cannot take.
        const pid_t saver = start_child([&]() -> int {
            // The child stops itself and the parent waits for that, so the delay below is counted
            // from a child that is ready to save and not from the fork.
            static_cast<void>(raise(SIGSTOP));
            for (;; ++game.score) files.write("game", game);
        });
        ASSERT_GE(saver, 0);
        waitpid(saver, nullptr, WUNTRACED);
        kill(saver, SIGCONT);
        // Each round waits 25 microseconds longer, from 0 to 4975, so that the kill falls at
        // different points of a save.
        usleep(round * 25);
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that no earlier saver is still writing when the file
        // is read.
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
