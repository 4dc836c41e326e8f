/*
 * Bakes short figure definitions written inside the tests and measures the pixels, boxes,
 * fingerprints and error messages that result. Each source is parsed on top of the real figure
 * library and palette, so it can use their costumes, animations and colours by name. Many checks
 * set one bake against another instead of against stored pictures.
 */
#include <gtest/gtest.h>

#include <set>

#include "bake/figures/render.hpp"

namespace mossbay::bake::figures {
namespace {

class Figures : public testing::Test {
protected:
    static Library library_with(std::string_view source) {
        Library library;
        for (const auto& file : find_sources(MOSSBAY_ASSETS_DIR "/figures/library", ".fig")) {
            library.add(read_source(file));
        }
        // Added last, so that the end of definitions() is the last definition of the test's own
        // source; the sprite to be baked must therefore close that source. The file name given
        // here is the one that error messages carry.
        library.add(parse_source(source, "test.fig"));
        return library;
    }

    /// Bakes the last definition of the source.
    Sheet bake(std::string_view source) const {
        const Library library = library_with(source);
        return render_sprite(assemble(library.definitions().back(), library, palette), palette);
    }

    /// Around a frame's pixels, or those of one colour, measured from the origin.
    static Area extent(const Sheet& sheet, int frame, std::optional<Colour> colour = {}) {
        // The right and bottom edges lie one past the last pixel: a single pixel on the origin
        // gives 0, 0, 1, 1. If no pixel matches, the area comes back as it was made. A frame that
        // does not exist throws.
        const Image& image = sheet.frames.at(frame);
        Area area;
        Area{0, 0, image.width(), image.height()}.for_each([&](int x, int y) {
            if (image.at(x, y).alpha == 0 || (colour && image.at(x, y) != *colour)) return;
            const int left = x - sheet.origin_x;
            const int top = y - sheet.origin_y;
            area = area.joined({left, top, left + 1, top + 1});
        });
        return area;
    }

    Palette palette{read_source(MOSSBAY_ASSETS_DIR "/palette.txt")};
};

TEST_F(Figures, EveryBuildWalksOnItsFloorInOneBox) {
    // The floor is measured downwards from the sprite's origin, and the killer's lies 4 lower than
    // that of the others.
    const std::pair<std::string, int> builds[] = {{"man", 40},   {"woman", 40}, {"child", 40},
                                                  {"giant", 40}, {"fat", 40},   {"killer", 44}};
    for (const auto& [costume, floor] : builds) {
        SCOPED_TRACE(costume);
        // With floor=none the outline goes one row below the floor; the walk, which lacks that
        // word, must end exactly on it in each of its 24 frames.
        const Sheet standing = bake("sprite spr_x floor=none " + costume);
        EXPECT_EQ(extent(standing, 0).bottom, floor + 1) << "only the outline may pass the floor";
        const Sheet walking = bake("sprite spr_x walk " + costume);
        ASSERT_EQ(walking.frames.size(), 24U);
        for (int frame = 0; frame < 24; ++frame) EXPECT_EQ(extent(walking, frame).bottom, floor) << frame;
        // One box for standing and walking, as wide to the left of the origin as to the right.
        EXPECT_EQ(walking.box, standing.box);
        EXPECT_EQ(walking.box.left, -walking.box.right);
        EXPECT_EQ(walking.box.bottom, floor);
    }
}

TEST_F(Figures, AHandReachesTheSamePixelWhateverTheBuild) {
    // Entry 4 of the ramp is the colour that the source calls room-pink4.
    const Colour mark = palette.find("room-pink")->at(4);
    for (const std::string words : {"woman", "killer", "man shift=5,-3 spin=20"}) {
        // The target is given from the origin, so shifting or spinning the body must not carry the
        // hand away from it. A single pixel fixed to the hand shows where it went, give or take
        // one for rounding.
        const Sheet sheet =
            bake("sprite spr_x " + words + " hand=@14,-12\npart mark glow on=hand\npixel room-pink4 0,0");
        EXPECT_NEAR(extent(sheet, 0, mark).left, 14, 1) << words;
        EXPECT_NEAR(extent(sheet, 0, mark).top, -12, 1) << words;
    }
}

TEST_F(Figures, DifferentWordsForOneThingBakeAlike) {
    // Several pairs rest on small rules. Played in reverse, shot begins with its last frame, so
    // one frame of that is shot:last. Ranges ending at 9 and starting at 10 join with no frame
    // lost or doubled. Where one thing is set twice, the later word holds. A line for frame 0 says
    // the same as words on the sprite's own line.
    const std::pair<std::string, std::string> pairs[] = {
        {"sprite spr_x man shot reverse 1", "sprite spr_x man shot:last"},
        {"sprite spr_x man shot frames=59 frames=30", "sprite spr_x man shot"},
        {"sprite spr_x man shot:0-9 then shot:10-", "sprite spr_x man shot"},
        {"sprite spr_x man\n0 walk:9", "sprite spr_x man walk:9"},
        {"sprite spr_x man\n0 lean=9\n4 hand=9,0", "sprite spr_x man lean=9\n4 hand=9,0"},
        {"sprite spr_x man top>olive top>plum", "sprite spr_x man khaki>plum"},
        {"sprite spr_x father without=shotgun", "sprite spr_x father -shotgun"},
        {"costume man man wide=1.3\nsprite spr_x man", "sprite spr_x body wide=1.3"},
        {"animation longer shot\n45 hand=0,-9\nsprite spr_x man longer 30", "sprite spr_x man shot"}};
    // Compares the frames only; a difference in origin or box would pass unnoticed.
    for (const auto& [one, other] : pairs) EXPECT_TRUE(bake(one).frames == bake(other).frames) << one;
}

TEST_F(Figures, ASecondFigureSharesTheFloorAndMayFaceLeft) {
    const Area alone = extent(bake("sprite spr_x man aim_pistol"), 0);
    const Sheet both = bake("sprite spr_x killer\nwith man aim_pistol hold=4 left at=90 tint=room-pink4");
    const Area second = extent(both, 4, palette.find("room-pink")->at(4));
    // Facing left mirrors the figure about x = 90, so its right edge becomes its left: one
    // reaching from -10 to 30 would lie from 60 to 100. The tint is what tells its pixels from the
    // killer's.
    EXPECT_EQ(second.left, 90 - alone.right);
    // The man stands on the killer's floor, at 44 and not at his own 40, so all of him is 4 lower.
    EXPECT_EQ(second.top, alone.top + 4);
}

TEST_F(Figures, ADitheredPaintLandsOnHalfTheCheckerboard) {
    const Colour fire = palette.find("room-sun")->at(4);
    const Colour ember = palette.find("room-sun")->at(2);
    const auto count = [](const Image& image, Colour colour) {
        int found = 0;
        Area{0, 0, image.width(), image.height()}.for_each(
            [&](int x, int y) { found += image.at(x, y) == colour; });
        return found;
    };
    // A plain disc of one colour, to which the later sources add a spot of the same size and
    // place.
    const std::string disc = "sprite spr_x man\npart fire glow on=origin\ndisc 6 room-sun4 0,-60\n";
    const Image whole = bake(disc).frames[0];
    // One tilde paints, or with cut removes, every other pixel in checkerboard fashion.
    const Image half = bake(disc + "spot 6 room-sun2~ 0,-60").frames[0];
    const Image thinned = bake(disc + "spot 6 cut~ 0,-60").frames[0];
    const int fire_in_whole = count(whole, fire);
    for (const Image* image : {&half, &thinned}) {
        // The disc need not split evenly between the two halves of the board, hence the margin of
        // 2.
        EXPECT_NEAR(count(*image, fire), fire_in_whole / 2.0, 2);
        int touching = 0;
        // Starts at x = 1 because the pixel to the left is read too. Only neighbours in a row are
        // compared.
        Area{1, 0, image->width(), image->height()}.for_each(
            [&](int x, int y) { touching += image->at(x, y) == fire && image->at(x - 1, y) == fire; });
        EXPECT_EQ(touching, 0) << "two pixels of the first colour side by side";
    }
    // What is no longer the first colour must be the second, with no pixel lost or blended.
    EXPECT_EQ(count(half, ember), fire_in_whole - count(half, fire));

    const Colour white = palette.find("room-sun")->at(6);
    // Two tildes take the other half of the board, so the second spot fills just what the first
    // left and covers none of it.
    const Image both = bake(disc + "spot 6 room-sun2~ 0,-60\nspot 6 room-sun6~~ 0,-60").frames[0];
    EXPECT_EQ(count(both, fire), 0) << "the two halves of the checkerboard cover it all";
    EXPECT_EQ(count(both, ember), count(half, ember));
    EXPECT_EQ(count(both, white), fire_in_whole - count(half, ember));
}

TEST_F(Figures, AHighlightKeepsTheFigureAndItsDetailAndRimsIt) {
    const Sheet plain = bake("sprite spr_x killer walk left");
    const Sheet marked = bake("sprite spr_x killer walk left highlight");
    ASSERT_EQ(marked.frames.size(), plain.frames.size());
    EXPECT_EQ(marked.origin_x, plain.origin_x);
    EXPECT_EQ(marked.origin_y, plain.origin_y);
    EXPECT_EQ(marked.box, plain.box);
    const Colour ink = palette.find("ink")->at(0);
    const Colour rim = palette.find("room-sun")->at(5);
    // Two moments of the walk, half of its 24 frames apart.
    for (const std::size_t frame : {std::size_t{0}, std::size_t{12}}) {
        const Image& before = plain.frames[frame];
        const Image& after = marked.frames[frame];
        ASSERT_EQ(after.width(), before.width());
        ASSERT_EQ(after.height(), before.height());
        std::set<std::uint32_t> colours_before, colours_after;
        int edges = 0;
        // The outermost pixels are left out, since the four neighbours of each pixel are read. A
        // failed ASSERT in here leaves only this call of the lambda, and the loop goes on to the
        // next pixel.
        Area{1, 1, before.width() - 1, before.height() - 1}.for_each([&](int x, int y) {
            ASSERT_EQ(after.at(x, y).alpha, before.at(x, y).alpha) << x << "," << y;
            if (before.at(x, y).alpha == 0) return;
            const bool edge = before.at(x - 1, y).alpha == 0 || before.at(x + 1, y).alpha == 0 ||
                              before.at(x, y - 1).alpha == 0 || before.at(x, y + 1).alpha == 0;
            // An edge pixel in another colour than ink is neither counted nor checked.
            if (edge && before.at(x, y) == ink) {
                ++edges;
                EXPECT_EQ(after.at(x, y), rim) << x << "," << y;
            } else if (!edge) {
                // Packs the three channels into one number for the set; alpha is left out.
                const auto key = [](Colour c) { return c.red << 16 | c.green << 8 | c.blue; };
                colours_before.insert(key(before.at(x, y)));
                colours_after.insert(key(after.at(x, y)));
            }
        });
        // Without this the rim check would also pass on a figure that had no inked edge.
        EXPECT_GT(edges, 100);
        // Inside the edge the highlight may change colours, but may cost at most two of them: from
        // 12, at least 10 must remain.
        EXPECT_GE(colours_after.size() + 2, colours_before.size()) << "the detail is kept";
    }
}

TEST_F(Figures, TheFingerprintFollowsWhatIsUsedAndNothingElse) {
    const auto fingerprint = [](const std::string& used, const std::string& unused) {
        // The sprite wears costume a, which holds the rod, so the first word is reached through
        // two other definitions. Costume b is defined but not worn.
        const Library library =
            library_with("prop rod\nline " + used + " 0,0 9,0\ncostume a man rod@far\ncostume b man\nline " +
                         unused + " 0,0 9,0\nsprite spr_x a");
        return library.fingerprint(library.definitions().back()).value();
    };
    // A change in the rod must reach the sprite's fingerprint, and a change in costume b must not.
    EXPECT_NE(fingerprint("bone1", "bone1"), fingerprint("bone2", "bone1"));
    EXPECT_EQ(fingerprint("bone1", "bone1"), fingerprint("bone1", "bone2"));
}

TEST_F(Figures, MistakesNameTheirLine) {
    for (const std::string mistake :
         {"wlak", "3 hand=1", "3 knife", "shape mauve2 0,0 4,0 4,4", "line bone1 wing 0,0 1,1", "|12?",
          "top>mauve", "part hat colour=2", "knife@foot"}) {
        try {
            bake("sprite spr_x man\n" + mistake);
            // Reached only if the bake accepts the mistake. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << mistake;
        } catch (const SourceError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("test.fig:2: ")) << error.what();
        }
    }
    // Two poses built on each other must end in an error and not in endless recursion; the line it
    // names is not checked.
    EXPECT_THROW(bake("pose a b\npose b a\nsprite spr_x man a"), SourceError);
}

}  // namespace
}  // namespace mossbay::bake::figures
