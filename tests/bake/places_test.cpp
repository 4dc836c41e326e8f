#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/places/pictures.hpp"

namespace mossbay::bake::places {
namespace {

// The static local is loaded on the first call and shared by later ones, so the palette file is
// not read again for each bake.
const Palette& palette() {
    static const Palette loaded(read_source(MOSSBAY_ASSETS_DIR "/palette.txt"));
    return loaded;
}

// The ramp must exist, as the result of `find` is dereferenced as it is. `tone("wood", 3)` looks
// up "room-wood" and gives the colour that a source writes as `wood3`.
Colour tone(const std::string& ramp, int step) { return palette().find("room-" + ramp)->at(step); }

// The name given to the parser is the one that messages start with, as in "test.art:2:".
Library library_of(const std::string& text) {
    Library library;
    library.add(parse_source(text, "test.art"));
    return library;
}

// The text must declare at least one picture. Parts and materials declared beside it are found
// through the library, which is why `render` takes both.
std::map<std::string, Sheet> bake(const std::string& text) {
    const Library library = library_of(text);
    return render(*library.pictures().front(), library, palette());
}

// The picture as rows of `#` and `.`, a blank between them.
std::string silhouette(const Image& image) {
    std::string rows;
    for (int y = 0; y < image.height(); ++y) {
        if (y > 0) rows += ' ';
        // Any alpha above 0 counts as painted, so a faint pixel shows as `#` too.
        for (int x = 0; x < image.width(); ++x) rows += image.at(x, y).alpha ? '#' : '.';
    }
    return rows;
}

TEST(Places, ShapesAndGroupsCoverExactlyTheirPixels) {
    // The frame is 4 by 3, so `W-2` is 2. Both outlines of the path run the same way round, so the
    // hole needs even-odd filling. The repeat counts `i` from 0, giving widths 1, 2 and 3, one row
    // lower each time. The flipped bar runs left from x = 4 and covers columns 1 to 3; the rotated
    // one turns clockwise about (1, 0) and so fills column 0. The clip holds for its own line, not
    // for the rectangle on the next.
    const std::pair<std::string, std::string> cases[] = {
        {"rect 1 0 W-2 2 wood3", ".##. .##. ...."},
        {"path \"M0 0h4v3h-4zM1 1h2v1h-2z\" wood3", "#### #..# ####"},
        {"line \"M0 0l2 2\" 1 wood3", "#... .#.. ..#."},
        {"all wood3\nrect 0 0 3 2 erase", "...# ...# ####"},
        {"repeat 3 0 1\n  rect 0 0 i+1 1 wood3", "#... ##.. ###."},
        {"clip rect 2 0 9 2 all wood3\nrect 0 2 1 1 wood3", "..## ..## #..."},
        {"bar 4 0 flip w=3\npart bar w=1\nrect 0 0 w 1 wood3", ".### .... ...."},
        {"bar 1 0 rotate=90\npart bar\nrect 0 0 2 1 wood3", "#... #... ...."},
        {"grid 1 1 a=wood3\n  a.a\n  .a", ".... .#.# ..#."},
    };
    for (const auto& [lines, expected] : cases) {
        EXPECT_EQ(silhouette(bake("sprite spr_a 4 3\n" + lines).at("spr_a").frames[0]), expected) << lines;
    }
}

// The bounds of what is drawn, from the top left.
Box drawn_bounds(const Image& image) {
    // The box starts inside out, so the first painted pixel sets all four sides. A blank image
    // keeps these starting values, which differ from `Box{}`.
    Box box{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).alpha == 0) continue;
            // Right and bottom lie one past the last pixel: a lone pixel at (3, 2) gives {3, 2, 4,
            // 3}.
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    }
    return box;
}

// Words are found wherever they are painted, as they show: through parts, flips and clips, cut off at
// the picture's edge, and not at all in a silhouette.
TEST(Places, NoteTheBoundsOfTheWordsAsTheyShow) {
    // Nothing but the words is painted in these pictures, so the bounds of the painted pixels are
    // the expected answer and no glyph sizes need to be written down.
    const std::string cases[] = {
        "text 3 2 \"出口\" wood3",
        "text 20 4 \"EXIT 24H\" size=5 centred wood3",
        "sign 30 2 flip\npart sign\ntext 0 0 \"门卫\" wood3",
        "clip rect 0 0 40 8 text 4 2 \"剧场\" wood3",
        "text 30 10 \"后台入口\" wood3",
        "text 2 2 \"ON\" size=5 zoom=2 wood3",
    };
    for (const std::string& lines : cases) {
        const Sheet sheet = bake("sprite spr_a 40 16\n" + lines).at("spr_a");
        ASSERT_EQ(sheet.words.size(), 1U) << lines;
        EXPECT_THAT(sheet.words[0], testing::ElementsAre(
                                        testing::Field(&PaintedWords::bounds, drawn_bounds(sheet.frames[0]))))
            << lines;
    }
    const Sheet silhouette_of_sign =
        bake("sprite spr_a 40 16\nsign 0 0 flat=night0\npart sign\ntext 0 0 \"出口\" wood3").at("spr_a");
    // The frame keeps its entry in `words` even when no run can be read in it; the entry is just
    // empty.
    EXPECT_TRUE(silhouette_of_sign.words.at(0).empty());

    // Two texts in two layers: the sheet of the place and that of its front layer must note one
    // run each, in their own pixels.
    const auto place =
        bake("place spr_p 60 40\ntext 2 2 \"站\" wood3\nlayer front text 30 20 \"出口\" wood3");
    EXPECT_EQ(place.at("spr_p").words.at(0).size(), 1U);
    EXPECT_EQ(place.at("spr_p_front").words[0].at(0).bounds, drawn_bounds(place.at("spr_p_front").frames[0]));
}

// What is painted over words afterwards in the same picture hides them, as a pole in front of a sign;
// light, shade and haze do not, nor does what lies under them or a faint part.
TEST(Places, NoteWhatThePicturePaintsOverItsOwnWords) {
    const Box words{3, 2, 25, 13};
    // The crossed box can be tighter than the overlap of the two boxes. The pole at `10 0 1 16`
    // overlaps the words in {10, 2, 11, 13}, but {10, 6, 11, 13} is expected, as what counts is
    // where it covers the lettering. A part at alpha .8 hides words and one at .3 does not.
    const std::pair<std::string, Box> cases[] = {
        {"rect 10 0 1 16 steel3", {10, 6, 11, 13}},
        {"line \"M0 6L40 6\" 1 night0", {4, 6, 25, 7}},
        {"rect 0 0 40 16 erase", words},
        {"at 10 0 alpha=.8\n  rect 0 0 1 16 steel3", {10, 6, 11, 13}},
        {"pole 10 0 ink\npart pole\nrect 1 0 1 16 steel3", {10, 3, 13, 13}},
        {"rect 10 0 1 16 -2", {}},
        {"rect 10 0 1 16 night0@.3", {}},
        {"at 10 0 alpha=.3\n  rect 0 0 1 16 steel3", {}},
        {"glow 10 8 6 6 ffc070 .8 haze=.3", {}},
        {"rect 10 0 1 16 shine", {}},
    };
    for (const auto& [lines, crossed] : cases) {
        // The first rectangle ends at x = 2, left of the words, and is painted before them, so it
        // must not add to what crosses them.
        const Sheet sheet =
            bake("place spr_a 40 16\nrect 0 0 2 16 steel3\ntext 3 2 \"出口\" wood3\n" + lines).at("spr_a");
        ASSERT_EQ(sheet.words.at(0).size(), 1U) << lines;
        EXPECT_EQ(sheet.words[0][0].bounds, words) << lines;
        EXPECT_EQ(sheet.words[0][0].crossed, crossed) << lines;
        // The count and the box have to agree: no crossed pixels goes with an empty box.
        EXPECT_EQ(sheet.words[0][0].crossed_pixels > 0, crossed != Box{}) << lines;
    }
}

// A run of words knows how large its glyphs are laid, each way, how far they are turned, and in which
// font.
TEST(Places, NoteTheScaleOfTheWords) {
    // `across` and `down` are factors, `turned` is in degrees, and `size` is the font size before
    // scaling, 12 where the source names none.
    struct Case {
        std::string lines;
        double across, down, turned;
        int size;
    };
    // The flipped sign still expects 2 across, so mirroring does not make the factor negative. A
    // turn of -8 stays -8 and does not become 352.
    const Case cases[] = {
        {"text 0 0 \"出口\" wood3", 1, 1, 0, 12},
        {"text 0 0 \"ON\" size=5 zoom=2 wood3", 2, 2, 0, 5},
        {"at 0 0 scale=1.5\n  text 0 0 \"出口\" size=16 wood3", 1.5, 1.5, 0, 16},
        {"sign 50 0 wide=2 tall=.5 flip\npart sign\ntext 0 0 \"出口\" wood3", 2, .5, 0, 12},
        {"at 20 0 rotate=90\n  text 0 0 \"出口\" wood3", 1, 1, 90, 12},
        {"at 10 10 rotate=-8\n  text 0 0 \"出口\" wood3", 1, 1, -8, 12},
    };
    for (const auto& [lines, across, down, turned, size] : cases) {
        const Sheet sheet = bake("sprite spr_a 60 40\n" + lines).at("spr_a");
        ASSERT_EQ(sheet.words.at(0).size(), 1U) << lines;
        const PaintedWords& run = sheet.words[0][0];
        EXPECT_NEAR(run.across, across, 1e-9) << lines;
        EXPECT_NEAR(run.down, down, 1e-9) << lines;
        EXPECT_NEAR(run.turned, turned, 1e-9) << lines;
        EXPECT_EQ(run.size, size) << lines;
    }
}

TEST(Places, ASeamlessPictureWrapsRound) {
    // The first rectangle covers columns 3 and 4, and in a picture 4 wide column 4 comes round to
    // 0. The second starts at -2, which comes round to 2.
    const auto sheets = bake("sprite spr_a 4 2 seamless\nrect 3 0 2 1 wood3\nrect -2 1 1 1 wood3");
    EXPECT_EQ(silhouette(sheets.at("spr_a").frames[0]), "#..# ..#.");
}

TEST(Places, ShadingStaysOnThePixelsOwnRamp) {
    // Traced per pixel: wood3 is raised by 2 to wood5, and the shadow takes it to wood4. rust2
    // goes to 4, is swapped to teal and drops to teal3. blood3 +5 stops at step 5, the top, before
    // the shadow makes it blood4; without that stop it would still be past the end.
    const Image image = bake(R"(sprite spr_a 3 1
dot 0 0
dot 1 0 c=rust2 swap=rust:teal
rect 2 0 1 1 blood3 +5
all shadow
part dot c=wood3
rect 0 0 1 1 c+2
material shadow 1 1
all -1)")
                            .at("spr_a")
                            .frames[0];
    EXPECT_EQ(image.pixels(), (std::vector{tone("wood", 4), tone("teal", 3), tone("blood", 4)}));
}

// A silhouette catches the light on the pixels whose neighbour above (R) or else to the left (S) is not its
// own, over whatever stands behind it (w); not where it runs off the picture, nor on a stroke a pixel thin.
// A part with a rim of its own keeps it.
TEST(Places, ASilhouetteIsRimmedAlongItsTopAndLeftEdges) {
    const std::pair<char, Colour> tones[] = {{'R', tone("night", 5)},
                                             {'S', tone("night", 3)},
                                             {'B', tone("night", 0)},
                                             {'w', tone("wood", 3)},
                                             {'.', Colour{}}};
    // In the first case the post's corner at (1, 1) has both an open top and an open left side,
    // and the top tone R wins. In the second the post touches the top and left borders, so it gets
    // no rim there, and the lone pixel gets none either. Without `side=` the left edge keeps the
    // flat tone. In the last case the caller's night5 replaces the part's default night2.
    const std::pair<std::string, std::string> cases[] = {
        {"rect 0 2 6 2 wood3\npost 1 1 flat=night0 rim=night5 side=night3\npart post\nrect 0 0 2 3 wood3\n"
         "rect 2 1 9 2 wood3",
         "...... .RR... wSBRRR wSBBBB"},
        {"post 0 0 flat=night0 rim=night5 side=night3\npart post\nrect 0 0 2 9 wood3\nrect 3 2 1 1 wood3",
         "BB.... BB.... BB.B.. BB...."},
        {"at 2 1 flat=night0 rim=night5\n  rect 0 0 2 2 wood3", "...... ..RR.. ..BB.. ......"},
        {"post 1 1 rim=night5\npart post rim=night2\nrect 0 0 2 2 night0\nrect 1 0 1 1 {rim}",
         "...... .BR... .BB... ......"},
    };
    for (const auto& [lines, expected] : cases) {
        const Image image = bake("sprite spr_a 6 4\n" + lines).at("spr_a").frames[0];
        std::string rows;
        for (int y = 0; y < image.height(); ++y) {
            if (y > 0) rows += ' ';
            for (int x = 0; x < image.width(); ++x) {
                const auto* found = std::ranges::find_if(
                    tones, [&](const auto& named) { return named.second == image.at(x, y); });
                // A colour outside the table becomes `?`, so a wrong tone shows up at its place in
                // the failure message.
                rows += found == std::end(tones) ? '?' : found->first;
            }
        }
        EXPECT_EQ(rows, expected) << lines;
    }
}

TEST(Places, ValuesRunOverTheFramesOfTheirRange) {
    // `frame 1-` means frames 1 to 3, and 0..4 is spread over those three: x is 0, 2 and 4. Frame
    // 0 stays blank.
    const Sheet sheet = bake("sprite spr_a 5 1 frames=4\nframe 1- rect 0..4 0 1 1 wood3").at("spr_a");
    std::vector<std::string> frames;
    for (const Image& frame : sheet.frames) frames.push_back(silhouette(frame));
    EXPECT_THAT(frames, testing::ElementsAre(".....", "#....", "..#..", "....#"));
}

TEST(Places, AUsablePropIsBrighterInFrameOneAndKeepsItsBox) {
    const Sheet sheet = bake("prop spr_a 10 10 usable origin=foot\nrect 2 4 5 6 wood3").at("spr_a");
    ASSERT_EQ(sheet.frames.size(), 2u);
    EXPECT_EQ(sheet.frames[0].at(4, 6), tone("wood", 3));
    EXPECT_EQ(sheet.frames[1].at(4, 6), tone("wood", 4));
    // Column 1 lies just left of the rectangle, so this pixel belongs to the highlight added in
    // frame one.
    EXPECT_EQ(sheet.frames[1].at(1, 6), tone("sun", 5));
    // The foot origin is (5, 10), so the rectangle from (2, 4) to (7, 10) becomes {-3, -6, 2, 0}.
    // Had the highlight counted, the left side would be further out.
    EXPECT_EQ(sheet.box, (Box{-3, -6, 2, 0}));
}

TEST(Places, LampsCutTheVeilAndLightTheAir) {
    const auto sheets = bake(R"(place spr_a 200 40 dark=.8 ambient=0
all brick3
lamp 30 20
lamp 100 20 unlit
rect 150 0 10 10 erase
rect 170 0 10 10 shine
layer front rect 0 0 1 1 night0
part lamp
glow 0 0 20 20 ffffff 1 haze=.3)");
    const Image &veil = sheets.at("spr_a_veil").frames[0], &haze = sheets.at("spr_a_haze").frames[0];
    EXPECT_LT(veil.at(30, 20).alpha, 30);
    EXPECT_GT(haze.at(30, 20).alpha, 60);
    // An unlit lamp leaves the veil at full strength, .8 * 255 = 204, and adds no haze.
    EXPECT_EQ(veil.at(100, 20).alpha, 204);
    EXPECT_EQ(haze.at(100, 20).alpha, 0);
    EXPECT_EQ(veil.at(155, 5).alpha, 0);
    EXPECT_EQ(veil.at(175, 5).alpha, 0);
    EXPECT_EQ(sheets.at("spr_a_front").frames[0].at(0, 0), tone("night", 0));
    EXPECT_EQ(sheets.at("spr_a").frames[0].at(0, 0), tone("brick", 3));
}

TEST(Places, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"rect 0 0 1 1 oak3", "test.art:2: there is no ramp or material 'oak'"},
        {"\nrect 0 0 w 1 wood3", "test.art:3: 'w' is not a number"},
        {"all wood3\n  all +1", "test.art:3: this line is indented under no group"},
        {"dot 0 0 h=1\npart dot w=1", "test.art:2: 'h=' means nothing here"},
        {"dot 0 0\npart dot\npath \"M0\" wood3", "test.art:2: in dot:\ntest.art:4: the path ends too soon"},
        {"dot 0 0\npart dot\ndot 0 0", "uses itself"},
        {"prop spr_a 1 1", "test.art:2: spr_a is already declared at test.art:1"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { bake("sprite spr_a 4 4\n" + mistake.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(mistake.second)));
    }
}

TEST(Places, APictureIsBakedAgainOnlyWhenWhatItUsesChanges) {
    // The picture reaches `weave` in two hops, through `wall` and the default of its parameter
    // `m`. `used` goes into that material and `unused` into a part that nothing refers to.
    const auto fingerprint = [](const std::string& used, const std::string& unused) {
        const Library library = library_of(
            "sprite spr_a 1 1\nwall 0 0\npart wall m=weave\nall wood3 m\n"
            "material weave 1 1\n" +
            used + "\npart other\n" + unused);
        return library.fingerprint(*library.pictures().front()).value();
    };
    EXPECT_NE(fingerprint("all +1", "all +1"), fingerprint("all -1", "all +1"));
    EXPECT_EQ(fingerprint("all +1", "all +1"), fingerprint("all +1", "all -1"));
}

}  // namespace
}  // namespace mossbay::bake::places
