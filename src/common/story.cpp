#include "common/story.hpp"

#include <algorithm>

#include "names/assets.hpp"
#include "names/kinds.hpp"

namespace mossbay {

Instance* player(World& world) { return world.first(Kind::playerpar); }

const Instance* player(const World& world) { return world.first(Kind::playerpar); }

bool player_faces(const World& world, int viewdir) {
    return world.has(Kind::playerpar, Var::viewdir, viewdir);
}

void turn_player(World& world, int viewdir) { world.all(Kind::playerpar).set(Var::viewdir, viewdir); }

void stop_player(World& world) { world.all(Kind::playerpar).set_hspeed(0); }

void change_player(World& world, Kind form) { world.all(Kind::playerpar).become(form); }

bool touches_player(const Self& self) { return self.touches(Kind::playerpar); }

bool player_is_left(const Self& self) {
    const Instance* form = player(self.world());
    return form != nullptr && below(form->x, self.x);
}

bool player_is_right(const Self& self) {
    const Instance* form = player(self.world());
    return form != nullptr && above(form->x, self.x);
}

bool player_hidden(const World& world) { return world.has(Kind::basichud, Var::hide, 1); }

bool holds(const World& world, Kind icon) { return world.exactly_one(icon); }

bool in_dialogue(const World& world) { return world.exists(Kind::dialoguepar); }

bool in_scene(const World& world) {
    return world.exists(Kind::killview2) ||
           std::ranges::any_of(world.instances(Kind::dialoguepar),
                               [](const Instance* open) { return open->kind != Kind::dialoguepar; });
}

void lock_player(World& world) { world.create(Kind::dialoguepar); }

void release_player(World& world) { world.destroy(Kind::dialoguepar); }

void play_all(World& world, std::initializer_list<Sound> sounds) {
    for (const Sound sound : sounds) world.play(sound);
}

void loop_while(World& world, Sound sound, bool wanted) {
    if (wanted) {
        world.keep_playing(sound);
    } else if (world.playing(sound)) {
        world.stop(sound);
    }
}

void count_clue(World& world) {
    world.play(msc_clue);
    world.all(Kind::clues).add(Var::线索, -1);
}

void set_music_stage(World& world, int stage) { world.all(Kind::stage_music).set(Var::stage, stage); }

void set_dad_music_stage(World& world, int stage) { world.all(Kind::stage_music_dad).set(Var::stage, stage); }

void save_checkpoint(World& world) { world.save(checkpoint); }

}  // namespace mossbay
