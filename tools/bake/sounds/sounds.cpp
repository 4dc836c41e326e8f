/*
 * Gathers the jobs of the .sfx files under sounds, then those of the .abc files under music, into
 * one list, in the order in which find_sources gives the files.
 */
#include "bake/sounds/sounds.hpp"

#include <algorithm>

#include "bake/sounds/effects.hpp"
#include "bake/sounds/music.hpp"

namespace mossbay::bake {

std::vector<Job> plan_sounds(const Sources& sources) {
    std::vector<Job> jobs;
    for (const auto& file : find_sources(sources.folder / "sounds", ".sfx")) {
        std::ranges::move(audio::plan_effects(read_source(file)), std::back_inserter(jobs));
    }
    for (const auto& file : find_sources(sources.folder / "music", ".abc")) {
        std::ranges::move(audio::plan_music(read_source(file)), std::back_inserter(jobs));
    }
    return jobs;
}

}  // namespace mossbay::bake
