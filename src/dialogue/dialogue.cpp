#include "dialogue/dialogue.hpp"

#include "dialogue/scene_player.hpp"

namespace mossbay {
namespace {

/// The lock's rule, which a scene inherits unless it has a step of its own.
void hold_player_still(Self& self) {
    for (Instance& form : self.world().all(Kind::playerpar)) {
        // The detective runs out of the trailer, and is thrown off the dragon ride, while a lock stands.
        if (form.kind != Kind::coprun && form.kind != Kind::copfall) form.hspeed = 0;
    }
}

}  // namespace

void define_dialogue(Catalog& catalog) {
    catalog.define(Kind::dialoguepar).on_step(hold_player_still);

    define_crime_scene_dialogue(catalog);
    define_killer_dialogue(catalog);
    define_childhood_dialogue(catalog);
    define_father_dialogue(catalog);
    define_prison_dialogue(catalog);
    define_station_dialogue(catalog);
    define_cabin_dialogue(catalog);
    define_park_dialogue(catalog);
    define_finale_dialogue(catalog);

    // The rest are only talk.
    for (const Scene& scene : script()) {
        if (!catalog.defined(scene.kind)) define_scene(catalog, scene.kind);
    }
}

}  // namespace mossbay
