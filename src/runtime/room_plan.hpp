#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/view.hpp"

namespace mossbay {

/// No room is wider or taller than this, and nothing in one, nor any picture, reaches farther out: a saved
/// game holds no view, box or frame beyond it.
inline constexpr int farthest = 1'000'000;

/// An instance that a room creates, and what it sets on it after all creations have run.
struct Placement {
    Kind kind{};
    Point at;
    Box area;
    std::optional<Sprite> sprite;
    std::optional<int> frame;
    std::optional<bool> flipped;
    std::optional<double> alpha;
    std::optional<int> depth;
    std::optional<bool> solid;
};

/// A picture that belongs to the room and that no rule knows of: backdrop, veil, decoration.
struct Layer {
    Sprite sprite = Sprite::none;
    Point at;
    int depth = 100;
    double frame = 0;
    double frame_speed = 1;
    double alpha = 1;
    double parallax = 0;  ///< The share of view 0's scrolling by which it moves along.
    double drift = 0;     ///< Pixels a step to the right.
    bool flipped = false;
    bool repeats = false;  ///< Side by side, across the whole view.
};

struct RoomPlan {
    Room id = Room::none;
    std::string name;
    int width = screen_width;
    int height = screen_height;
    bool remembered = false;     ///< Comes back as it was left.
    bool menu = false;           ///< Follows the story's last room, and forgets the remembered rooms.
    bool aside = false;          ///< Outside the order: reached only by name.
    std::vector<double> floors;  ///< From the top down: view 0 holds its target's floor steady.
    Views views;
    std::vector<Layer> layers;  ///< Greatest depth first.
    std::vector<Placement> placements;
};

}  // namespace mossbay
