/*
 * Draws sprites and lines of text with an SDL renderer, from textures made at first use and kept
 * until the room changes. Tint and alpha are set on the kept texture before each copy, so one
 * picture serves all colours. `Photograph` puts the same canvas over a software renderer that
 * draws into a surface in memory, which can be written as a PNG.
 */
#include "runtime/sdl/renderer_canvas.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace mossbay::sdl {
namespace {

int pixels(double value) { return static_cast<int>(std::lround(value)); }

void set_ink(SDL_Texture* texture, Colour tint, double alpha) {
    SDL_SetTextureColorMod(texture, tint.red, tint.green, tint.blue);
    // An alpha of 0.5 gives 128. Unclamped, 1.5 would give 383, which does not fit in a byte.
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(pixels(std::clamp(alpha, 0.0, 1.0) * 255)));
}

}  // namespace

RendererCanvas::RendererCanvas(SDL_Renderer* renderer, const Assets& assets)
    : renderer_(renderer), assets_(assets), fonts_(assets.folder) {}

void RendererCanvas::drop_pictures() {
    sheets_.clear();
    lines_.clear();
}

void RendererCanvas::clear(Room room) {
    // Compared before `room_` is overwritten, or the change would go unnoticed.
    if (room != room_) drop_pictures();
    room_ = room;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void RendererCanvas::sprite(Sprite sprite, int frame, Point at, const SpriteStyle& style) {
    const SpriteInfo& info = assets_.sprite(sprite);
    // The first use puts in an empty entry. If loading throws, it stays empty and the next draw
    // tries again.
    Owned<SDL_Texture>& sheet = sheets_[sprite];
    if (!sheet) {
        const std::string path = assets_.folder + "/sprites/" + info.name + ".png";
        sheet = own(IMG_LoadTexture(renderer_, path.c_str()), "cannot read " + path);
        SDL_SetTextureBlendMode(sheet.get(), SDL_BLENDMODE_BLEND);
    }
    set_ink(sheet.get(), style.tint, style.alpha);

    // Frames run along a row, then down: with 4 columns of 32 by 32 cells, frame 6 lies at 64, 32.
    const SDL_Rect cell{frame % info.columns * info.width, frame / info.columns * info.height, info.width,
                        info.height};
    // A flip mirrors the cell, so the origin moves too: 10 in a cell 32 wide becomes 22.
    const SDL_Point pivot{pixels((style.flipped ? info.width - info.origin.x : info.origin.x) * style.scale),
                          pixels(info.origin.y * style.scale)};
    const SDL_Rect place{pixels(at.x) - pivot.x, pixels(at.y) - pivot.y, pixels(info.width * style.scale),
                         pixels(info.height * style.scale)};
    if (style.angle == 0 && !style.flipped) {
        SDL_RenderCopy(renderer_, sheet.get(), &cell, &place);
    } else {
        // SDL turns clockwise, while `style.angle` counts the other way.
        SDL_RenderCopyEx(renderer_, sheet.get(), &cell, &place, -std::fmod(style.angle, 360), &pivot,
                         style.flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

void RendererCanvas::text(std::string_view line, Point at, const TextStyle& style, int zoom) {
    Owned<SDL_Texture>& picture = lines_[{style.font, std::string(line)}];
    if (!picture)
        picture = own(SDL_CreateTextureFromSurface(renderer_, fonts_.render(line, style.font).get()),
                      "cannot draw text");
    set_ink(picture.get(), style.colour, style.alpha);

    int width = 0;
    int height = 0;
    SDL_QueryTexture(picture.get(), nullptr, nullptr, &width, &height);
    const int scale = zoom * Fonts::zoom_of(style.font);
    // Text far off the screen must not overflow a pixel coordinate.
    if (std::abs(at.x) > 4 * screen_width || std::abs(at.y) > 4 * screen_height) return;
    // Halved before scaling, so that the shift is a whole number of the font's pixels: width 15 at
    // scale 2 moves by 14, not 15.
    const SDL_Rect place{pixels(at.x) - (style.centred ? width / 2 * scale : 0), pixels(at.y), width * scale,
                         height * scale};
    SDL_RenderCopy(renderer_, picture.get(), nullptr, &place);
}

Photograph::Photograph(const Assets& assets)
    : surface_(own(SDL_CreateRGBSurfaceWithFormat(0, screen_width, screen_height, 32, SDL_PIXELFORMAT_RGB888),
                   "cannot make a picture")),
      renderer_(own(SDL_CreateSoftwareRenderer(surface_.get()), "cannot make a picture")),
      canvas_(renderer_.get(), assets) {}

void Photograph::develop() { SDL_RenderFlush(renderer_.get()); }

void Photograph::save(const std::string& png_file) {
    // Drawing still in the queue would be absent from the file.
    develop();
    if (IMG_SavePNG(surface_.get(), png_file.c_str()) != 0) fail("cannot write " + png_file);
}

}  // namespace mossbay::sdl
