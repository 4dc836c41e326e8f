#pragma once

/// The order of drawing, from the back to the front. A room may set a depth of its own on what it places.
namespace mossbay::depths {

inline constexpr int parallax_behind = 200;
inline constexpr int backdrop = 100;
inline constexpr int scenery = 30;
inline constexpr int veil = 17;
inline constexpr int door = 14;
inline constexpr int prop = 12;  ///< Whatever can be used lies in front of the veil.
inline constexpr int pickup = 10;
inline constexpr int gore = 8;
inline constexpr int figure = 2;
inline constexpr int player = 0;
inline constexpr int particle = -3;  ///< Sparks, shells and muzzle flashes.
inline constexpr int in_front = -5;
inline constexpr int weather = -10;
inline constexpr int haze = -12;
inline constexpr int parallax_in_front = -15;
inline constexpr int filter = -20;
inline constexpr int smog = -24;
inline constexpr int infrared_filter = -26;
inline constexpr int infrared_glow = -30;
inline constexpr int date_stamp = -40;  ///< Over the picture, under all that the game says.
inline constexpr int prompt = -45;
inline constexpr int hud = -50;
inline constexpr int icon = -52;
inline constexpr int dialogue = -60;
inline constexpr int card = -70;
inline constexpr int fade = -80;
inline constexpr int no_signal = -90;
inline constexpr int menu_prompt = -100;

}  // namespace mossbay::depths
