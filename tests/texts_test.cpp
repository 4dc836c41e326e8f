// Every text that the game writes, held to the real fonts. The baker does the same for words in pictures.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "dialogue/script.hpp"
#include "runtime/assets.hpp"
#include "runtime/sdl/fonts.hpp"
#include "support/stage.hpp"

namespace mossbay {
namespace {

// Decodes UTF-8, which must be well formed and start with a whole character. The number of leading
// ones tells the bytes apart: one marks a continuation, which adds six bits to the last character,
// and any other number starts a new one. For 了, the bytes E4 BA 86 give 4, then 13A, then 4E86.
std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (const char unit : text) {
        const auto byte = static_cast<unsigned char>(unit);
        const int ones = std::countl_one(byte);
        if (ones == 1) {
            characters.back() = characters.back() << 6U | (byte & 0x3FU);
        } else {
            characters.push_back(byte & (0x7FU >> ones));
        }
    }
    return characters;
}

// Full-width marks such as ？ lie outside this range, so a text with punctuation is not wholly
// Chinese by this test.
bool is_chinese(char32_t character) { return character >= 0x3400 && character <= 0x9FFF; }

/// Every string literal of the game's code that has Chinese in it.
std::set<std::string> texts_in_code() {
    std::set<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MOSSBAY_CODE_DIR)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            std::istringstream pieces(line);
            // Splitting at the quotes yields code and quoted text by turns. What follows the last
            // quote has no partner, which ends the loop.
            for (std::string code, quoted;
                 std::getline(pieces, code, '"') && std::getline(pieces, quoted, '"');) {
                if (std::ranges::any_of(decode(quoted), is_chinese)) texts.insert(quoted);
            }
        }
    }
    return texts;
}

/// The widest run of blank columns between a line's first ink and its last.
int widest_gap(const SDL_Surface& line) {
    std::vector<bool> inked(line.w);
    for (int y = 0; y < line.h; ++y) {
        // The pitch is in bytes and a pixel here takes four, hence the division.
        const auto* row = static_cast<const std::uint32_t*>(line.pixels) + y * line.pitch / 4;
        for (int x = 0; x < line.w; ++x) inked[x] = inked[x] || (row[x] & line.format->Amask) != 0;
    }
    int widest = 0;
    int blank = 0;
    bool begun = false;
    for (const bool ink : inked) {
        // A gap counts only once ink follows it, and only after the first ink, so the margins on
        // both sides are left out: ink, two blanks, ink and five blanks give 2.
        if (ink && begun) widest = std::max(widest, blank);
        begun = begun || ink;
        blank = ink ? 0 : blank + 1;
    }
    return widest;
}

// Holds the fonts and the checks that the tests share: a recorded line is measured with the real
// fonts and must lie within a given space.
class Texts : public testing::Test {
protected:
    void expect_glyphs(std::string_view text, Font font) const {
        for (const char32_t character : decode(text))
            EXPECT_TRUE(fonts.has_glyph(character, font)) << text << ": " << static_cast<int>(character);
    }

    Box box_of(const Recorder::Line& line) const {
        const int width = fonts.width_of(line.text, line.style.font) * line.zoom;
        // A centred line has its position in the middle: 100 wide at x 240, it runs from 190 to
        // 290.
        const double left = line.at.x - (line.style.centred ? width / 2.0 : 0);
        return {left, line.at.y, left + width, line.at.y + line_height(line.style.font) * line.zoom};
    }

    void expect_within(const Recorder& screen, const Box& space) const {
        // A screen without lines passes, so a test that needs text to appear must check that
        // itself.
        for (const Recorder::Line& line : screen.lines) {
            expect_glyphs(line.text, line.style.font);
            const Box box = box_of(line);
            EXPECT_TRUE(box.left >= space.left && box.right <= space.right && box.top >= space.top &&
                        box.bottom <= space.bottom)
                << line.text;
        }
    }

    sdl::Fonts fonts{MOSSBAY_DATA_DIR};
};

TEST_F(Texts, TheFontsHaveEveryCharacterInTheCode) {
    // Shows that has_glyph can say no, without which the checks below would prove nothing.
    ASSERT_FALSE(fonts.has_glyph(U'🤡', Font::text));
    const std::set<std::string> texts = texts_in_code();
    // A known word must be found, or a scan that read nothing would pass with an empty set.
    ASSERT_TRUE(texts.contains("调查"));
    for (const std::string& text : texts) {
        expect_glyphs(text, Font::text);
        expect_glyphs(text, Font::large);
    }
}

// The fonts set these marks in the middle of a character's cell, which would leave a gap before them.
TEST_F(Texts, AFullWidthMarkStandsAsCloseToItsWordAsTwoCharactersDo) {
    for (const Font font : {Font::text, Font::large}) {
        // Two plain characters set the measure for the gap that is allowed before a mark.
        const int between_characters = widest_gap(*fonts.render("了了", font));
        for (const std::string_view ended : {"了？", "了！"})
            EXPECT_LE(widest_gap(*fonts.render(ended, font)), between_characters) << ended;
        // A line is as wide as it is measured, or centred words would stand off centre.
        const std::string_view line = "醒了？晚上好！快";
        // The rendered picture is not yet enlarged, while width_of includes the zoom, so the two
        // are compared after multiplying.
        EXPECT_EQ(fonts.render(line, font)->w * sdl::Fonts::zoom_of(font), fonts.width_of(line, font));
    }
}

TEST_F(Texts, EveryPageLiesInTheDialogueBoxClearOfItsKeySign) {
    for (const Scene& scene : script()) {
        Stage stage;
        Instance& open = stage.world.create(scene.kind);
        // Turns the pages by setting the variable itself and draws without a step, so the world
        // does not move on between pages.
        for (; open[Var::dia] < std::ssize(scene.pages); ++open[Var::dia])
            expect_within(stage.screen(), {32, 189, 480, 256});
    }
}

// Whatever is not a prompt has punctuation or a line break, or is as short as a prompt.
TEST_F(Texts, EveryBareWordFitsItsPromptBubble) {
    for (const std::string& word : texts_in_code()) {
        if (!std::ranges::all_of(decode(word), is_chinese)) continue;
        Recorder screen;
        Random random(1);
        Painter painter(screen, game_assets(), View{}, random, 0);
        draw_prompt({256, 168}, painter, standard_prompt(word));
        painter.catch_up(depths::prompt);

        const Recorder::Picture& bubble = screen.pictures.at(0);
        // The bubble grows by 6 to each side with every frame: frame 2 reaches 21 to the left and
        // right of its position.
        const double half_width = 9 + 6 * bubble.frame;
        expect_within(screen, Box{-half_width, -15, half_width, 2}.moved(bubble.at));
    }
}

TEST_F(Texts, EveryTitleAndNoticeLiesOnTheScreen) {
    std::vector<Kind> writers{Kind::intro,        Kind::pause,     Kind::clues,     Kind::backcar,
                              Kind::arcade_start, Kind::game_over, Kind::pong_start};
    // The loop counts up from act1, so the twenty acts must stand in a row. A kind put in among
    // them stops the build here.
    static_assert(index_of(Kind::act20) - index_of(Kind::act1) == 19);
    for (int act = 0; act < 20; ++act)
        writers.push_back(static_cast<Kind>(static_cast<int>(Kind::act1) + act));

    for (const Kind writer : writers) {
        Stage stage;
        stage.world.create(writer);
        // Without this a writer that never writes would pass, as there would be no line to
        // measure.
        bool wrote = false;
        // Looks every 10 steps up to step 190, so that texts which come late or move are measured
        // at several moments.
        for (int look = 0; look < 19; ++look) {
            stage.run(10);
            const Recorder screen = stage.screen();
            wrote = wrote || !screen.lines.empty();
            expect_within(screen, {8, 8, screen_width - 8, screen_height - 8});
        }
        EXPECT_TRUE(wrote) << game_catalog().name(writer);
    }
}

}  // namespace
}  // namespace mossbay
