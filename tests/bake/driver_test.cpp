/*
 * Bakes a toy kind of sprite in a scratch folder and checks the tables, images and name lists that
 * come out, and how many jobs had to run. The fixture rewrites the sources and calls the driver;
 * within one test the folders stay, so a later bake meets what an earlier one left. That is how
 * the tests tell new work from work already done.
 */
#include "bake/driver/driver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "bake/contact_sheet.hpp"
#include "bake/core/files.hpp"

namespace mossbay::bake {
namespace {

constexpr Colour red{200, 0, 0, 255};

/// A toy language: each line of bars.txt is NAME WIDTH FRAMES, and frame N is red at x = N, where it
/// has a word, laid a third of a pixel wider than the last and crossed in all but the first frame.
std::vector<Job> plan_bars(const Sources& sources) {
    std::vector<Job> jobs;
    for (const SourceLine& line : read_source(sources.folder / "bars.txt")) {
        // The line is copied, for the job runs after the loop has moved on. Its numbers are read
        // only in here, so a bad width fails one job and not the planning of all.
        const RenderSheet render = [line] {
            Sheet sheet{.origin_x = 1, .origin_y = 2, .box = {-1, -2, 3, 4}};
            for (int i = 0; i < line.integer(2); ++i) {
                sheet.frames.emplace_back(line.integer(1), 8).at(i, 7) = red;
                sheet.words.push_back({{.bounds = {i, 7, i + 1, 8},
                                        .across = 1 + i / 3.0,
                                        .size = 5,
                                        .crossed = i > 0 ? Box{i, 7, i + 1, 8} : Box{},
                                        .crossed_pixels = i > 0,
                                        .text = i == 2 ? "EXIT 2;B" : "出口"}});
            }
            return sheet;
        };
        jobs.push_back({line.word(0), line.place, Fingerprint().add(line), render});
    }
    return jobs;
}

class Driver : public testing::Test {
protected:
    // Replaces the whole of bars.txt, so a sprite left out of the text is gone from the sources.
    // Another code stamp stands for changed baking code.
    Outcome bake(std::string_view bars, std::string_view code_stamp = "first") {
        write_file(folders.assets / "palette.txt", "ink: 0a090f 15141e");
        write_file(folders.assets / "bars.txt", bars);
        return bake_assets(std::array{FrontEnd{plan_bars, code_stamp}}, folders);
    }

    // Declared before the folders, whose paths are built from it.
    ScratchFolder scratch;
    Folders folders{scratch.path() / "assets", scratch.path() / "data", scratch.path() / "generated"};
};

TEST_F(Driver, WritesSheetsTablesRoomsAndNames) {
    write_file(folders.assets / "rooms/act1.toml",
               "[[room]]\nname = \"rm_hall\"  # the first\n\n[[room]]\nname = \"rm_attic\"\n");
    bake("spr_wide 1500 3  # two to a row");

    EXPECT_EQ(read_file(folders.data / "sprites.tsv"), "spr_wide\t3\t1500\t8\t1\t2\t-1\t-2\t3\t4\t2\n");
    // The widths 1 + i / 3 are written to four figures, 1.333 and 1.667. The 1 and 0 before the
    // size 5 belong to members that plan_bars does not set.
    EXPECT_EQ(read_file(folders.data / "words.tsv"),
              "spr_wide\t0\t0\t7\t1\t8\t1\t1\t0\t5\t0\t0\t0\t0\t0\t出口\n"
              "spr_wide\t1\t1\t7\t2\t8\t1.333\t1\t0\t5\t1\t7\t2\t8\t1\t出口\n"
              "spr_wide\t2\t2\t7\t3\t8\t1.667\t1\t0\t5\t2\t7\t3\t8\t1\tEXIT 2;B\n");
    const Image grid = read_png(folders.data / "sprites/spr_wide.png");
    // Frame 1 starts at x = 1500 and is red at its own x = 1. Frame 2 begins the second row, at y
    // = 8, so its red pixel is at 2, 8 + 7.
    EXPECT_EQ(grid.at(1501, 7), red);
    EXPECT_EQ(grid.at(2, 15), red);
    EXPECT_TRUE(exists(folders.data / "rooms/act1.toml"));
    const std::string names = read_file(folders.generated / "names/assets.hpp");
    EXPECT_NE(names.find("spr_wide = id_of<Sprite>(\"spr_wide\")"), std::string::npos);
    EXPECT_NE(names.find("rm_hall = id_of<Room>(\"rm_hall\")"), std::string::npos);
    const std::string lists = read_file(folders.generated / "names/asset_names.hpp");
    EXPECT_NE(lists.find("<std::string_view, 1> sprite_names{\n    \"spr_wide\",\n};"), std::string::npos);
    EXPECT_NE(lists.find("<std::string_view, 0> sound_names{\n};"), std::string::npos);
    EXPECT_NE(lists.find("<std::string_view, 2> room_names{\n    \"rm_hall\",\n    \"rm_attic\",\n};"),
              std::string::npos);
}

TEST_F(Driver, AContactSheetShowsTheFramesAskedFor) {
    bake("spr_bar1 8 4\nspr_bar2 8 2\nspr_other 8 1");
    const Image page =
        draw_contact_sheet({.data = folders.data, .names = {"spr_bar*"}, .scale = 2, .every = 2});
    // Every second frame gives 0 and 2 of the first bar and 0 of the second: three red pixels,
    // each drawn as 2 by 2, so 12.
    EXPECT_EQ(std::ranges::count(page.pixels(), red), 3 * 2 * 2);
    // Without the star the pattern must be a whole name, and no sprite has it.
    EXPECT_THROW(draw_contact_sheet({folders.data, {"spr_bar"}}), std::runtime_error);
}

TEST_F(Driver, BakesOnlyWhatHasChangedAndRemovesWhatHasGone) {
    EXPECT_EQ(bake("spr_a 4 1\nspr_b 4 1").baked, 2);
    const std::string table = read_file(folders.data / "sprites.tsv");
    const std::string words = read_file(folders.data / "words.tsv");
    // The order of the lines matters neither to what is baked nor to the tables, which stay the
    // same byte for byte.
    EXPECT_EQ(bake("spr_b 4 1\nspr_a 4 1").baked, 0);
    EXPECT_EQ(read_file(folders.data / "sprites.tsv"), table);
    EXPECT_EQ(read_file(folders.data / "words.tsv"), words);
    EXPECT_EQ(bake("spr_a 4 2\nspr_b 4 1").baked, 1);
    EXPECT_EQ(bake("spr_a 4 2\nspr_b 4 1", "second").baked, 2);

    // A missing image is baked again though its line is unchanged, and the image of a sprite no
    // longer in the sources is deleted.
    remove(folders.data / "sprites/spr_a.png");
    EXPECT_EQ(bake("spr_a 4 2", "second").baked, 1);
    EXPECT_FALSE(exists(folders.data / "sprites/spr_b.png"));
}

TEST_F(Driver, AFailedJobNamesItsLineAndIsTriedAgain) {
    for (const int baked : {1, 0}) {
        const Outcome outcome = bake("spr_a 4 1\n\nspr_b wide 1");
        EXPECT_EQ(outcome.baked, baked);
        ASSERT_EQ(outcome.errors.size(), 1u);
        EXPECT_NE(outcome.errors[0].find("bars.txt:3: 'wide'"), std::string::npos);
    }
}

TEST_F(Driver, RefusesNamesThatTheGameCouldNotUse) {
    const char* same_hash = "spr_gjogdgb 4 1\nspr_pkngmbm 4 1";
    // In turn: one name twice, a prefix that is not a sprite's, a path inside a name, and two
    // names that hash alike. These throw out of the whole bake, unlike a failed job, which is
    // listed in the outcome.
    for (const char* bars : {"spr_a 4 1\nspr_a 5 1", "snd_a 4 1", "spr_a/../b 4 1", same_hash}) {
        EXPECT_THROW(bake(bars), SourceError) << bars;
    }
}

}  // namespace
}  // namespace mossbay::bake
