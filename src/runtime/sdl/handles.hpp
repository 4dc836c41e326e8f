/*
 * Ties SDL and SDL_ttf objects to unique pointers, so that each is freed by its own library call
 * when its owner goes. `own` takes a fresh pointer and hands a null one to `fail`.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace mossbay::sdl {

struct Release {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(char* text) const { SDL_free(text); }
};

template <typename Object>
using Owned = std::unique_ptr<Object, Release>;

// SDL keeps only the latest error text, so this must run before another SDL call can replace it.
[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Takes over what SDL has made, or throws with SDL's reason.
template <typename Object>
Owned<Object> own(Object* made, const std::string& what) {
    if (made == nullptr) fail(what);
    return Owned<Object>(made);
}

}  // namespace mossbay::sdl
