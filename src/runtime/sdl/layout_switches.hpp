#pragma once

#include <SDL.h>

namespace mossbay::sdl {

/// On X11 a desktop switches between its layouts as groups of one keyboard map. SDL reads the group
/// when the map changes, but not when the player switches, so the switch is passed on as a new map.
class LayoutSwitches {
public:
    /// Elsewhere than on X11 it does nothing.
    explicit LayoutSwitches(SDL_Window* window);

    void take(const SDL_SysWMEvent& event) const;

private:
    static constexpr int not_watched = -1;
    int xkb_event_ = not_watched;  ///< The type of the keyboard extension's events on this display.
};

}  // namespace mossbay::sdl
