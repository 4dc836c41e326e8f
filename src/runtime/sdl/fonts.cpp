#include "runtime/sdl/fonts.hpp"

#include <algorithm>
#include <vector>

namespace mossbay::sdl {
namespace {

Owned<TTF_Font> open(const std::string& path) {
    return own(TTF_OpenFont(path.c_str(), 0), "cannot read " + path);
}

/// A run of a line, set `pull` pixels further left than the run before it ends.
struct Piece {
    std::string text;
    int pull = 0;
};

/// The fonts set their full-width question and exclamation marks in the middle of a character's cell, which
/// leaves a gap between a word and the mark that ends it. Such a mark is pulled back against its word, as
/// the other characters stand, and the rest of the line closes up behind it.
std::vector<Piece> pieces_of(std::string_view line, TTF_Font* face) {
    struct Mark {
        std::string_view text;
        char32_t character;
    };
    static constexpr Mark marks[] = {{"？", U'？'}, {"！", U'！'}};
    std::vector<Piece> pieces(1);
    while (!line.empty()) {
        const auto* mark =
            std::ranges::find_if(marks, [&](const Mark& each) { return line.starts_with(each.text); });
        if (mark == std::ranges::end(marks)) {
            pieces.back().text += line.front();
            line.remove_prefix(1);
            continue;
        }
        int left_bearing = 0;
        TTF_GlyphMetrics32(face, mark->character, &left_bearing, nullptr, nullptr, nullptr, nullptr);
        pieces.push_back({std::string(mark->text), left_bearing});
        pieces.emplace_back();
        line.remove_prefix(mark->text.size());
    }
    std::erase_if(pieces, [](const Piece& piece) { return piece.text.empty(); });
    return pieces;
}

int width_of_run(TTF_Font* face, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(face, text.c_str(), &width, nullptr);
    return width;
}

Owned<SDL_Surface> render_run(TTF_Font* face, const std::string& text) {
    return own(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}), "cannot draw text");
}

}  // namespace

Fonts::Library::Library() {
    if (TTF_Init() != 0) fail("cannot draw text");
}

Fonts::Library::~Library() { TTF_Quit(); }

Fonts::Fonts(const std::string& data_folder)
    : small_(open(data_folder + "/fonts/wenquanyi_9pt.pcf")),
      large_(open(data_folder + "/fonts/wenquanyi_12pt.pcf")) {}

Owned<SDL_Surface> Fonts::render(std::string_view line, Font font) const {
    TTF_Font* const typeface = face(font);
    const std::vector<Piece> pieces = pieces_of(line, typeface);
    if (pieces.size() <= 1) return render_run(typeface, std::string(line));

    Owned<SDL_Surface> picture =
        own(SDL_CreateRGBSurfaceWithFormat(0, width_of(line, font) / zoom_of(font), TTF_FontHeight(typeface),
                                           32, SDL_PIXELFORMAT_ARGB8888),
            "cannot draw text");
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 255, 255, 255, 0));
    int pen = 0;
    for (const Piece& piece : pieces) {
        const Owned<SDL_Surface> run = render_run(typeface, piece.text);
        SDL_SetSurfaceBlendMode(run.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect place{pen - piece.pull, 0, run->w, run->h};
        SDL_BlitSurface(run.get(), nullptr, picture.get(), &place);
        pen += width_of_run(typeface, piece.text) - piece.pull;
    }
    return picture;
}

int Fonts::width_of(std::string_view line, Font font) const {
    TTF_Font* const typeface = face(font);
    int width = 0;
    for (const Piece& piece : pieces_of(line, typeface))
        width += width_of_run(typeface, piece.text) - piece.pull;
    return width * zoom_of(font);
}

bool Fonts::has_glyph(char32_t character, Font font) const {
    return TTF_GlyphIsProvided32(face(font), character) != 0;
}

}  // namespace mossbay::sdl
