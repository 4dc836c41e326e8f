/*
 * Holds the compiled scenes and looks them up by kind.
 */
#include "dialogue/script.hpp"

#include <algorithm>

#include "names/assets.hpp"
#include "names/kinds.hpp"

namespace mossbay {

std::span<const Scene> script() {
    // Built once and never changed, so pointers from find_scene stay valid.
    static const std::vector<Scene> scenes = {
#include "dialogue/scenes.inc"
    };
    return scenes;
}

const Scene* find_scene(Kind kind) {
    const std::span<const Scene> scenes = script();
    const auto found = std::ranges::find(scenes, kind, &Scene::kind);
    return found == scenes.end() ? nullptr : &*found;
}

}  // namespace mossbay
