#pragma once

#include <map>
#include <unordered_map>

#include "runtime/assets.hpp"
#include "runtime/sdl/fonts.hpp"

namespace mossbay::sdl {

/// Draws with an SDL renderer. Pictures are loaded when first drawn and dropped with the room.
class RendererCanvas : public Canvas {
public:
    RendererCanvas(SDL_Renderer* renderer, const Assets& assets);

    void clear(Room room) override;
    void sprite(Sprite sprite, int frame, Point at, const SpriteStyle& style) override;
    void text(std::string_view line, Point at, const TextStyle& style, int zoom) override;

    /// For when the graphics device has lost them.
    void drop_pictures();

private:
    SDL_Renderer* renderer_;
    const Assets& assets_;
    Fonts fonts_;
    Room room_ = Room::none;
    std::unordered_map<Sprite, Owned<SDL_Texture>> sheets_;
    std::map<std::pair<Font, std::string>, Owned<SDL_Texture>> lines_;
};

/// A canvas in memory, drawn by the software renderer: it needs no display.
class Photograph {
public:
    explicit Photograph(const Assets& assets);

    Canvas& canvas() { return canvas_; }
    /// Carries out the drawing that the renderer has queued.
    void develop();
    void save(const std::string& png_file);

private:
    Owned<SDL_Surface> surface_;
    Owned<SDL_Renderer> renderer_;
    RendererCanvas canvas_;
};

}  // namespace mossbay::sdl
