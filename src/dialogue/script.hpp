#pragma once

// The script, as the build compiles it from assets/scenes.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/ids.hpp"

namespace mossbay {

struct Portrait {
    Sprite sprite;
    int x = 0;  ///< Of its top left corner in the view.
    int y = 0;
    bool mirrored = false;
};

struct Page {
    std::optional<Kind> camera;  ///< Without one the view stays on what it follows.
    std::optional<Portrait> portrait;
    bool red = false;
    std::optional<int> top;  ///< Of the text, where the number of its lines does not decide.
    std::string_view text;   ///< `#` breaks the line.

    /// A pause for acting: nothing is drawn, and E does nothing.
    bool is_beat() const { return text.empty(); }
};

struct Scene {
    Kind kind;                   ///< A child of `dialoguepar`, whose `dia` is the page on screen.
    std::optional<Kind> camera;  ///< What the view turns to once, as the scene opens.
    std::vector<Page> pages;
};

std::span<const Scene> script();
/// Null for a kind that is not a scene, the bare lock included.
const Scene* find_scene(Kind kind);

}  // namespace mossbay
