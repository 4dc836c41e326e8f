#include <gtest/gtest.h>

#include <string_view>

#include "runtime/sdl/key_layout.hpp"

namespace mossbay::sdl {
namespace {

/// What a layout writes on the letter keys, row by row in the order of a US keyboard.
struct Layout {
    std::string_view name;
    std::u32string_view rows;
};
constexpr Layout us{"US", U"qwertyuiopasdfghjklzxcvbnm"};
constexpr Layout german{"German", U"qwertzuiopasdfghjklyxcvbnm"};
constexpr Layout french{"French", U"azertyuiopqsdfghjklwxcvbn,"};
constexpr Layout russian{"Russian", U"йцукенгшщзфывапролдячсмить"};
constexpr Layout dvorak{"Dvorak", U"',.pyfgcrlaoeuidhtn;qjkxbm"};
/// Without a Y, and with an N where the US keyboard has its Y.
constexpr Layout no_y{"Y-less", U"qwertnuiopasdfghjklzxcvbñm"};

KeyLayout::LetterAt letters_of(const Layout& layout) {
    return [rows = layout.rows](SDL_Scancode place) -> SDL_Keycode {
        if (place < SDL_SCANCODE_A || place > SDL_SCANCODE_Z) return SDLK_UNKNOWN;
        const auto us_letter = static_cast<char32_t>(U'a' + (place - SDL_SCANCODE_A));
        return static_cast<SDL_Keycode>(rows.at(us.rows.find(us_letter)));
    };
}

TEST(KeyLayout, ALetterIsWhereTheLayoutWritesItOrAtItsPlaceIfTheLayoutHasItNowhere) {
    struct Case {
        Layout layout;
        SDL_Scancode place;
        std::optional<Key> key;
    };
    const auto cases = std::to_array<Case>({
        {us, SDL_SCANCODE_Y, Key::y},           {us, SDL_SCANCODE_Q, Key::q},
        {german, SDL_SCANCODE_Z, Key::y},       {german, SDL_SCANCODE_Y, std::nullopt},
        {german, SDL_SCANCODE_E, Key::e},       {french, SDL_SCANCODE_A, Key::q},
        {french, SDL_SCANCODE_Q, std::nullopt}, {french, SDL_SCANCODE_1, Key::one},
        {russian, SDL_SCANCODE_Y, Key::y},      {russian, SDL_SCANCODE_Q, Key::q},
        {russian, SDL_SCANCODE_N, Key::n},      {russian, SDL_SCANCODE_2, Key::two},
        {dvorak, SDL_SCANCODE_D, Key::e},       {dvorak, SDL_SCANCODE_E, std::nullopt},
        {dvorak, SDL_SCANCODE_X, Key::q},       {dvorak, SDL_SCANCODE_T, Key::y},
        {dvorak, SDL_SCANCODE_Y, Key::f},       {dvorak, SDL_SCANCODE_ESCAPE, Key::escape},
        {no_y, SDL_SCANCODE_Y, Key::n},         {no_y, SDL_SCANCODE_N, std::nullopt},
    });
    for (const Case& each : cases) {
        const KeyLayout layout(letters_of(each.layout));
        EXPECT_EQ(layout.key_at(each.place), each.key)
            << "the key at the place of " << SDL_GetScancodeName(each.place) << " on the " << each.layout.name
            << " layout";
    }
}

TEST(KeyLayout, AKeyHeldWhileTheLayoutChangesIsReleasedAsWhatItWasPressedAs) {
    Keyboard keyboard;
    KeyLayout layout(letters_of(us));
    layout.press(SDL_SCANCODE_Y, keyboard);
    layout.follow(letters_of(german));
    layout.release(SDL_SCANCODE_Y, keyboard);
    EXPECT_FALSE(keyboard.is_down(Key::y));

    // The German Y is held; the key beside it, pressed as a Z, then lifted as a US Y, lets go of nothing.
    layout.press(SDL_SCANCODE_Z, keyboard);
    layout.press(SDL_SCANCODE_Y, keyboard);
    layout.follow(letters_of(us));
    layout.release(SDL_SCANCODE_Y, keyboard);
    EXPECT_TRUE(keyboard.is_down(Key::y));
    layout.release(SDL_SCANCODE_Z, keyboard);
    EXPECT_FALSE(keyboard.is_down(Key::y));
}

}  // namespace
}  // namespace mossbay::sdl
