#pragma once

// What is drawn of people, dogs and what they hold, read pixel by pixel from their sheets, for the checks
// that follow them through the story.

#include <map>

#include "support/stage.hpp"

namespace mossbay {

/// What a frame of a sprite covers, about the sprite's origin: its opaque box, the middle of its opaque
/// pixels, how many of them lie in each column of the box, and which they are.
struct Silhouette {
    Box box;
    Point middle;
    std::vector<int> columns;
    int width = 0;            ///< Of the frame.
    Point origin;             ///< In the frame.
    std::vector<bool> solid;  ///< Row by row, over the whole frame.

    /// Whether the pixel at that place about the origin is opaque.
    bool covers(Point about_origin) const;
};

/// The silhouettes of every frame of the sprites drawn so far, read from their sheets.
class Silhouettes {
public:
    const Silhouette& of(Sprite sprite, int frame);

private:
    std::map<Sprite, std::vector<Silhouette>> frames_;
};

/// What is drawn of one figure, its shadow aside, in the room's pixels.
struct Drawn {
    Box box;
    double middle = 0;             ///< The column with as many of its pixels on the left as on the right.
    int width = 0;                 ///< How many columns hold any of its pixels.
    Sprite sprite = Sprite::none;  ///< The first of its pictures.
    std::vector<Recorder::Picture> pictures;

    /// Whether any of its pictures covers that pixel of the room.
    bool covers(Point pixel, Silhouettes& silhouettes) const;
};

Drawn drawn(const Instance& figure, Silhouettes& silhouettes);

/// People, dogs and what they hold: the kinds that draw themselves as the figure family does, at the depth of
/// the figures, of the player, or of what he holds out in front of him.
bool is_figure(const Rules& rules);
std::vector<Kind> kinds_where(bool (*wanted)(const Rules&));

/// The view that is on the screen, if any.
const View* shown_view(const World& world);

/// Whether a fade or a card hides at least half of what is behind it.
bool darkened(const World& world);

}  // namespace mossbay
