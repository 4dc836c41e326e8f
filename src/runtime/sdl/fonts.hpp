#pragma once

#include <string_view>

#include "runtime/canvas.hpp"
#include "runtime/sdl/handles.hpp"

namespace mossbay::sdl {

/// The two bitmap fonts. The title font is the larger one, doubled.
class Fonts {
public:
    explicit Fonts(const std::string& data_folder);

    /// White on nothing, at the font's own size: to be enlarged by `zoom_of`.
    Owned<SDL_Surface> render(std::string_view line, Font font) const;
    static int zoom_of(Font font) { return font == Font::title ? 2 : 1; }

    int width_of(std::string_view line, Font font) const;
    bool has_glyph(char32_t character, Font font) const;

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library();
    };

    TTF_Font* face(Font font) const { return font == Font::text ? small_.get() : large_.get(); }

    Library library_;
    Owned<TTF_Font> small_;
    Owned<TTF_Font> large_;
};

}  // namespace mossbay::sdl
