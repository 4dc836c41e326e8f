#include "game.hpp"

#include "characters/characters.hpp"
#include "dialogue/dialogue.hpp"
#include "effects/effects.hpp"
#include "flow/flow.hpp"
#include "minigames/minigames.hpp"
#include "names/asset_names.hpp"
#include "names/kinds.hpp"
#include "player/player.hpp"
#include "props/props.hpp"

namespace mossbay {
namespace {

/// An enumerator that would be a C++ keyword ends in an underscore, which is no part of its name.
constexpr std::string_view plain(std::string_view name) {
    return name.substr(0, name.find_last_not_of('_') + 1);
}

constexpr auto kind_names = std::to_array({
#define KIND(name) plain(#name),
#include "names/kinds.def"
#undef KIND
});

constexpr auto variable_names = std::to_array({
#define VARIABLE(name) plain(#name),
#include "names/variables.def"
#undef VARIABLE
});

}  // namespace

Catalog make_catalog() {
    Catalog catalog(kind_names, variable_names);
    // The woods' gunmen were saved in their clothes under this name.
    catalog.rename_variable("dress", Var::outfit);
    define_player(catalog);
    define_flow(catalog);
    define_props(catalog);
    define_characters(catalog);
    define_dialogue(catalog);
    define_effects(catalog);
    define_minigames(catalog);
    catalog.seal();
    return catalog;
}

AssetNames asset_names() { return {sprite_names, sound_names, room_names}; }

}  // namespace mossbay
