/*
 * Keeps two tables indexed by scancode: the game key each place stands for now, and the game key
 * each held place was pressed as. `follow` rebuilds the first for a new layout and leaves the
 * second alone, so `release` lets go of what `press` pressed even if the layout changed in
 * between.
 */
#include "runtime/sdl/key_layout.hpp"

#include <tuple>

namespace mossbay::sdl {
namespace {

constexpr auto places = std::to_array<std::pair<SDL_Scancode, Key>>({
    {SDL_SCANCODE_LEFT, Key::left},
    {SDL_SCANCODE_RIGHT, Key::right},
    {SDL_SCANCODE_UP, Key::up},
    {SDL_SCANCODE_DOWN, Key::down},
    {SDL_SCANCODE_1, Key::one},
    {SDL_SCANCODE_2, Key::two},
    {SDL_SCANCODE_RETURN, Key::enter},
    {SDL_SCANCODE_KP_ENTER, Key::enter},
    {SDL_SCANCODE_SPACE, Key::space},
    {SDL_SCANCODE_ESCAPE, Key::escape},
});

/// Each letter, and its place on a US keyboard.
constexpr auto letters = std::to_array<std::tuple<SDL_Keycode, SDL_Scancode, Key>>({
    {SDLK_e, SDL_SCANCODE_E, Key::e},
    {SDLK_q, SDL_SCANCODE_Q, Key::q},
    {SDLK_f, SDL_SCANCODE_F, Key::f},
    {SDLK_r, SDL_SCANCODE_R, Key::r},
    {SDLK_y, SDL_SCANCODE_Y, Key::y},
    {SDLK_n, SDL_SCANCODE_N, Key::n},
});

}  // namespace

void KeyLayout::follow(const LetterAt& letter_at) {
    keys_.fill(std::nullopt);
    // Marks the letters that the layout writes somewhere; the rest fall back on their US place.
    std::array<bool, letters.size()> written{};
    for (int place = 0; place < SDL_NUM_SCANCODES; ++place) {
        const SDL_Keycode written_there = letter_at(static_cast<SDL_Scancode>(place));
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const auto& [letter, us_place, key] = letters.at(i);
            if (written_there != letter) continue;
            keys_.at(place) = key;
            written.at(i) = true;
        }
    }
    // Where the layout has no such letter, the key at its place stands for it, unless it is already
    // another of the game's letters.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto& [letter, us_place, key] = letters.at(i);
        // On a German layout Y is found at the US place of Z, so the US place of Y gets nothing
        // here.
        if (!written.at(i) && !keys_.at(us_place)) keys_.at(us_place) = key;
    }
    // These go in last and so win over a letter written at the same place.
    for (const auto& [place, key] : places) keys_.at(place) = key;
}

void KeyLayout::press(SDL_Scancode place, Keyboard& keyboard) {
    const std::optional<Key> key = key_at(place);
    if (!key) return;
    pressed_as_.at(place) = key;
    keyboard.press(*key);
}

void KeyLayout::release(SDL_Scancode place, Keyboard& keyboard) {
    // A press that was no game key left nothing here, and its release is ignored.
    if (const std::optional<Key> key = pressed_as_.at(place)) keyboard.release(*key);
    pressed_as_.at(place).reset();
}

void KeyLayout::release_all(Keyboard& keyboard) {
    keyboard.release_all();
    pressed_as_.fill(std::nullopt);
}

}  // namespace mossbay::sdl
