// A picture in the making. A pixel is a step on a ramp, so that shading never leaves the palette.
#pragma once

#include <vector>

#include "bake/core/palette.hpp"
#include "bake/places/field.hpp"
#include "bake/places/shape.hpp"

namespace mossbay::bake::places {

struct Paint {
    enum class Action { nothing, colour, shade, erase, shine, mirror };

    Action action = Action::nothing;
    const Ramp* ramp = nullptr;  ///< A colour without one is `exact`.
    Colour exact;
    float amount = 1;  ///< A colour's step; else the steps to shade by, or a strength.
    float alpha = 1;
    bool smooth = false;  ///< Its fields fade it, where they would otherwise dither it.
    int mirror_line = 0;
    std::vector<Field> fields;

    static Paint shade(float steps);
};

class Canvas {
public:
    /// `band` is the share of each ramp step that gradients spend dithering to the next.
    /// On a `seamless` one, what is painted past either side comes back in at the other.
    Canvas(int width, int height, int frame, float band, bool seamless);

    void paint(const Shape& shape, const Paint& paint, const Transform& transform, const Area& area);

    /// The light a silhouette catches: along the edges it shows upwards, and those it shows to the left.
    struct Rims {
        const Paint* top = nullptr;
        const Paint* left = nullptr;
    };

    /// What is coloured between these calls can be rimmed, outlined or made translucent as one thing.
    std::size_t begin_group();
    void end_group(std::size_t group, float alpha, const Paint* outline, Rims rims);

    /// Lit along the top of the silhouette, dark on its left and underside.
    void shade_edges();
    /// Just outside the silhouette, or on its last pixel where it meets the border.
    void outline(const Paint& paint);
    void brighten(float steps);

    /// Marks the glyphs of a run of words, so that what is painted over them later shows.
    void lay_words(const Shape& glyphs, int run);
    /// Whether the run's glyph is still there, unhidden by opaque paint since it was laid.
    bool shows_words(int x, int y, int run) const { return contains(x, y) && at(x, y).words == run; }

    Image image() const;
    Tile tile() const;
    bool is_covered(int x, int y) const;
    float shine(int x, int y) const { return at(x, y).shine; }

private:
    struct Pixel {
        const Ramp* ramp = nullptr;
        float step = 0;
        float shine = 0;  ///< How far it stays out of the place's darkness.
        Colour wash;      // Translucent paint, lying over the ramp's colour.
        int words = 0;    ///< The run of words whose glyph this is, from 1; 0 for none.
    };

    struct Change {
        int x, y;
        Pixel before;
    };

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Colour colour_of(const Pixel& pixel, int x, int y) const;
    void apply(const Paint& paint, int x, int y, float strength);
    void colour(const Paint& paint, int x, int y, float alpha);
    void mirror(const Paint& paint, int x, int y, float strength);

    int width_, height_, frame_;
    float band_;
    bool seamless_;
    std::vector<Pixel> pixels_;
    std::vector<Change> changes_;
    int open_groups_ = 0;
};

}  // namespace mossbay::bake::places
