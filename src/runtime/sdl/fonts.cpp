#include "runtime/sdl/fonts.hpp"

namespace mossbay::sdl {
namespace {

Owned<TTF_Font> open(const std::string& path) {
    return own(TTF_OpenFont(path.c_str(), 0), "cannot read " + path);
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
    return own(TTF_RenderUTF8_Blended(face(font), std::string(line).c_str(), {255, 255, 255, 255}),
               "cannot draw text");
}

int Fonts::width_of(std::string_view line, Font font) const {
    int width = 0;
    TTF_SizeUTF8(face(font), std::string(line).c_str(), &width, nullptr);
    return width * zoom_of(font);
}

bool Fonts::has_glyph(char32_t character, Font font) const {
    return TTF_GlyphIsProvided32(face(font), character) != 0;
}

}  // namespace mossbay::sdl
