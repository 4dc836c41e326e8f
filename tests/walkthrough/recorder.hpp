/*
 * Lets a test ask what is on the screen without any real drawing. Sprites and text go into two
 * separate lists until clear() empties both, so the order between a sprite and a line of text is
 * not kept.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/canvas.hpp"

namespace mossbay {

/// A canvas that only notes what is drawn, in order and in screen pixels.
struct Recorder : Canvas {
    struct Picture {
        Sprite sprite;
        int frame;
        Point at;
        SpriteStyle style;
    };
    struct Line {
        std::string text;
        Point at;
        TextStyle style;
        int zoom;
    };

    void clear(Room /*room*/) override {
        pictures.clear();
        lines.clear();
    }
    void sprite(Sprite sprite, int frame, Point at, const SpriteStyle& style) override {
        pictures.push_back({sprite, frame, at, style});
    }
    void text(std::string_view line, Point at, const TextStyle& style, int zoom) override {
        // The text is copied, since a view may not outlive the call.
        lines.push_back({std::string(line), at, style, zoom});
    }

    // Frame, place and style do not matter here, so a sprite drawn under another still counts.
    bool shows(Sprite wanted) const { return std::ranges::count(pictures, wanted, &Picture::sprite) > 0; }
    // Whole lines are compared: "Play" is not found in "Play again".
    bool says(std::string_view wanted) const { return std::ranges::count(lines, wanted, &Line::text) > 0; }

    std::vector<Picture> pictures;
    std::vector<Line> lines;
};

}  // namespace mossbay
