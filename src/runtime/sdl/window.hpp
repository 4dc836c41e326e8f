#pragma once

namespace mossbay {
class World;
}

namespace mossbay::sdl {

/// Opens a window and plays the world in it, until the game ends or the window is closed.
/// Throws std::runtime_error if there is no display or some data cannot be read.
void play_in_window(World& world, const char* title);

}  // namespace mossbay::sdl
