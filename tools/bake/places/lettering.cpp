/*
 * Turns UTF-8 text into a path of one-pixel squares. inscribe takes one character at a time off
 * the text, gets its pixels from a built-in table (size 5) or a FreeType bitmap font (12 and 16),
 * and moves a pen right or down between glyphs. A character without a glyph, or another size,
 * throws a Mistake.
 */
#include "bake/places/lettering.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <bit>
#include <cctype>
#include <memory>
#include <set>

#include "bake/places/script.hpp"

namespace mossbay::bake::places {
namespace {

struct Glyph {
    std::vector<std::pair<int, int>> pixels;
    int advance = 0;
};

// Decodes one UTF-8 character and drops it from the text, which must not be empty. The leading
// ones of the first byte give the length: E4 B8 AD has three, so 4, 38 and 2D (hex) join into
// 4E2D. A sequence cut off by the end of the text is read as far as it goes, so the index stays in
// range.
char32_t take_character(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text[0]);
    const auto length = std::min<std::size_t>(std::max(std::countl_one(first), 1), text.size());
    char32_t character = length == 1 ? first : first & (0x7f >> length);
    for (std::size_t index = 1; index < length; ++index) character = character << 6 | (text[index] & 0x3f);
    text.remove_prefix(length);
    return character;
}

// Three pixels by five; each digit is a row, in binary.
Glyph tiny_glyph(char32_t character) {
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,:-+!?/$'<>%#&=()";
    constexpr std::string_view rows =
        "25755 65656 34443 65556 74647 74644 34553 55755 72227 11152 55655 44447 57755 65555 25552 65644 "
        "25563 65655 34216 72222 55557 55552 55775 55255 55222 71247 75557 26227 61247 61216 55711 74616 "
        "34757 71222 75757 75716 00000 00002 00024 02020 00700 02720 22202 61202 11244 36236 22000 12421 "
        "42124 51245 57575 25253 07070 12221 42224";
    // Small letters are drawn as capitals. Characters from 128 up are turned away before the cast
    // to char could make them look like another sign.
    const std::size_t index = character < 128
                                  ? letters.find(static_cast<char>(std::toupper(static_cast<int>(character))))
                                  : std::string_view::npos;
    if (index == std::string_view::npos)
        throw Mistake("size 5 has only Latin letters, digits and a few signs");
    Glyph glyph{{}, 4};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 3; ++x) {
            // A glyph takes six places in `rows`, five digits and a space, so both strings must
            // keep the same order. The highest of the three bits is the left pixel: a 6 sets
            // columns 0 and 1.
            if ((rows[index * 6 + y] - '0') & (4 >> x)) glyph.pixels.emplace_back(x, y);
        }
    }
    return glyph;
}

class BitmapFont {
public:
    BitmapFont(const std::string& file, int ascent) : ascent_(ascent) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0) library_.reset(library);
        const std::string path = MOSSBAY_FONT_DIR "/" + file;
        // The library is already held by library_ here, so it is released even when the
        // constructor throws.
        if (!library || FT_New_Face(library, path.c_str(), 0, &face_) != 0 || FT_Select_Size(face_, 0) != 0) {
            throw Mistake("cannot read the font " + path);
        }
    }

    Glyph glyph(char32_t character) {
        const FT_UInt index = FT_Get_Char_Index(face_, character);
        // FreeType gives index 0 to a character that the font does not have.
        if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
            throw Mistake("the font lacks a character of this text");
        }
        const auto* slot = face_->glyph;
        // FreeType counts advances in 64ths of a pixel.
        Glyph result{{}, static_cast<int>(slot->advance.x / 64)};
        for (int y = 0; y < static_cast<int>(slot->bitmap.rows); ++y) {
            for (int x = 0; x < static_cast<int>(slot->bitmap.width); ++x) {
                // A mono bitmap packs eight pixels to a byte, leftmost in the highest bit, and
                // `pitch` is the bytes from one row to the next: x = 10 is bit 0x20 of the row's
                // second byte.
                if (slot->bitmap.buffer[y * slot->bitmap.pitch + x / 8] & (0x80 >> x % 8)) {
                    // bitmap_top counts upwards from the baseline. With an ascent of 10, a glyph
                    // whose top is 9 starts on row 1 of the line.
                    result.pixels.emplace_back(slot->bitmap_left + x, ascent_ - slot->bitmap_top + y);
                }
            }
        }
        return result;
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;  // The library owns it.
    int ascent_;
};

// A face may be used by one thread only.
Glyph find_glyph(char32_t character, int size) {
    if (size == 5) return tiny_glyph(character);
    if (size == 12) {
        // Opened when a thread first needs this size, and then kept for that thread.
        thread_local BitmapFont small("wenquanyi_9pt.pcf", 10);
        return small.glyph(character);
    }
    if (size != 16) throw Mistake("text comes in sizes 5, 12 and 16");
    thread_local BitmapFont large("wenquanyi_12pt.pcf", 14);
    return large.glyph(character);
}

}  // namespace

Inscription inscribe(std::string_view text, const Lettering& lettering) {
    Inscription inscription;
    std::set<std::pair<int, int>> pixels;
    for (int left = 0, top = 0; !text.empty();) {
        const Glyph glyph = find_glyph(take_character(text), lettering.size);
        for (const auto& [x, y] : glyph.pixels) {
            pixels.emplace(left + x, top + y);
            // Bold paints each pixel again one to the right. Without it this is the same pixel,
            // which the set keeps once.
            pixels.emplace(left + x + lettering.bold, top + y);
        }
        // Measured before the pen moves, so no gap is counted after the last glyph. Downwards,
        // `left` stays 0 and the widest glyph decides.
        inscription.width = std::max(inscription.width, left + glyph.advance + lettering.bold);
        if (lettering.downwards) {
            top += lettering.size + 2 + lettering.gap;
        } else {
            left += glyph.advance + lettering.bold + lettering.gap;
        }
    }
    for (const auto& [x, y] : pixels) inscription.path.push_back(rectangle({1.0 * x, 1.0 * y, 1, 1})[0]);
    return inscription;
}

}  // namespace mossbay::bake::places
