#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "runtime/canvas.hpp"
#include "runtime/random.hpp"
#include "runtime/view.hpp"

namespace mossbay {

struct Assets;
struct InstanceState;
struct Layer;

/// What a kind draws with. Places are in the room; frames wrap round the sprite's length.
class Painter {
public:
    Painter(Canvas& canvas, const Assets& assets, const View& view, Random& random, double clock);

    /// The instance as it is: sprite, frame, flip, angle and alpha.
    void draw(const InstanceState& instance);
    /// The same, somewhere else.
    void draw(const InstanceState& instance, Point at);
    void sprite(Sprite sprite, Point at, double frame = 0, SpriteStyle style = {});
    /// Repeated in both directions over the view, one copy lying at the anchor.
    void tiled(Sprite sprite, Point anchor, double frame = 0, SpriteStyle style = {});
    /// The same, with another frame for the copy at the anchor: a hole in something that goes on for ever.
    void tiled_around(Sprite sprite, Point anchor, double anchor_frame, double frame, SpriteStyle style = {});
    /// Repeated side by side only: a band of scenery.
    void band(Sprite sprite, Point anchor, double frame = 0, SpriteStyle style = {});
    /// Tiled over the whole screen from its corner, unenlarged, whichever view is shown and wherever it is.
    void fill(Sprite sprite, double frame = 0, double alpha = 1);
    /// `#` breaks the line; `at` is the top of the first.
    void text(std::string_view text, Point at, TextStyle style = {});
    void layer(const Layer& layer, double scroll);

    /// Puts a drawing off until that nearer depth is reached, so that nothing in between covers it.
    void at_depth(int depth, std::function<void(Painter&)> drawing);
    /// Carries out those that were put off until this depth or a greater one.
    void catch_up(int depth);

    /// For looks only: the game's own stream of random numbers is left alone.
    double random(double limit) { return random_.up_to(limit); }
    /// Steps since the game began: the frame for a picture that animates by itself.
    double clock() const { return clock_; }
    /// The top left of what is drawn, in the room: a frame round the screen is drawn here.
    Point corner() const { return view_.corner(); }

private:
    Point on_screen(Point place) const;

    Canvas& canvas_;
    const Assets& assets_;
    View view_;
    int zoom_;
    Random& random_;
    double clock_;
    std::vector<std::pair<int, std::function<void(Painter&)>>> put_off_;
};

}  // namespace mossbay
