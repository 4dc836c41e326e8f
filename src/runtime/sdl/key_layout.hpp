#pragma once

#include <SDL.h>

#include <array>
#include <functional>
#include <optional>

#include "runtime/keys.hpp"

namespace mossbay::sdl {

/// Which game key each key of the keyboard is, under the layout in use. A letter counts where the layout
/// writes it, so Y is Y on a German keyboard too; a letter that the layout has nowhere (a Russian or a
/// Greek one) stays at its place on a US keyboard, and so do the arrows, the digits, Enter, Space and Esc.
class KeyLayout {
public:
    /// What the layout writes on the key at a place, as SDL names it.
    using LetterAt = std::function<SDL_Keycode(SDL_Scancode)>;

    explicit KeyLayout(const LetterAt& letter_at) { follow(letter_at); }

    /// After the player has changed the layout, even with keys held.
    void follow(const LetterAt& letter_at);

    std::optional<Key> key_at(SDL_Scancode place) const { return keys_.at(place); }

    /// A key is released as the game key it was pressed as.
    void press(SDL_Scancode place, Keyboard& keyboard);
    void release(SDL_Scancode place, Keyboard& keyboard);
    void release_all(Keyboard& keyboard);

private:
    std::array<std::optional<Key>, SDL_NUM_SCANCODES> keys_;
    std::array<std::optional<Key>, SDL_NUM_SCANCODES> pressed_as_;
};

}  // namespace mossbay::sdl
