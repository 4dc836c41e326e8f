#pragma once

#include "runtime/sdl/renderer_canvas.hpp"
#include "walkthrough/pilot.hpp"

namespace mossbay::inspect {

/// Saves pictures of a walkthrough, numbered in order: each room a screen at a time, each page of each
/// scene, each prompt that is answered, and each close-up as it goes on.
class Album {
public:
    Album(std::string folder, const Assets& assets);

    void room_entered();
    void stepped(const World& world, const Keys& keys);
    void take(const World& world, std::string_view what);

private:
    void survey(const World& world);
    void save(const World& world, int number, std::string_view what);

    std::string folder_;
    sdl::Photograph photograph_;
    int count_ = 0;
    int room_number_ = 0;
    int steps_in_room_ = 0;
    bool surveyed_ = false;
    int steps_to_close_up_ = 0;
};

}  // namespace mossbay::inspect
