#pragma once

namespace mossbay {

class Catalog;

void define_dialogue(Catalog& catalog);

// The story arcs, each with its words in the file of the same name in assets/scenes.
void define_crime_scene_dialogue(Catalog& catalog);
void define_killer_dialogue(Catalog& catalog);
void define_childhood_dialogue(Catalog& catalog);
void define_father_dialogue(Catalog& catalog);
void define_prison_dialogue(Catalog& catalog);
void define_station_dialogue(Catalog& catalog);
void define_cabin_dialogue(Catalog& catalog);
void define_park_dialogue(Catalog& catalog);
void define_finale_dialogue(Catalog& catalog);

}  // namespace mossbay
