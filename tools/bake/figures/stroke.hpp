#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/figures/skeleton.hpp"
#include "bake/figures/words.hpp"

namespace mossbay::bake::figures {

/// A ramp of the palette or a role that stands for one, moved by some tones.
struct Dye {
    std::string name;
    int shift = 0;
};

struct Paint {
    enum class Kind { colour, shift, level, cut };
    Kind kind = Kind::colour;
    Dye dye;
    int tone = 0;
    bool flat = false;  ///< The part's shading leaves it alone.
    /// It lands on every other pixel, in a checkerboard: 1 on the squares where x + y is even, 2 on the
    /// others.
    int dither = 0;
};

enum class Form { area, oval, taper, bar, line, disc, pixel, grid };

struct Vertex {
    BoneName bone;
    Point point;
    bool corner = false;
};

/// When a stroke is drawn.
struct Condition {
    FrameRange frames;
    std::string cue;  ///< Empty for always.
    bool wanted = true;

    bool holds(int frame, const Pose& pose) const {
        return frames.contains(frame) && (cue.empty() || pose.cued(cue) == wanted);
    }
    /// Takes in a range of frames, `cue` or `-cue`.
    void read(const SourceLine& line, std::string_view word);
};

/// A grid paints in four ramps: with 0-4, a-e, A-E and v-z.
inline constexpr std::string_view grid_letters = "01234abcdeABCDEvwxyz";
inline constexpr std::string_view grid_marks = ".#%rR*_";
inline constexpr int tones_to_a_letter_set = 5;

/// One line of a drawing, or one grid.
struct Stroke {
    const SourceLine* source = nullptr;
    int serial = 0;  ///< Counts up as a costume is put together.
    Form form = Form::area;
    bool clipped = false;  ///< It paints only over what the part already covers.
    double size = 0;
    std::vector<Paint> paints;     ///< One; a grid has one for each set of letters.
    std::vector<Vertex> vertices;  ///< A grid's only vertex is its pivot.
    std::vector<std::string> rows;
    Condition condition;
};

BoneName read_bone(const SourceLine& line, std::string_view word);
Dye read_dye(const SourceLine& line, std::string_view word);
Paint read_paint(const SourceLine& line, std::string_view word);

/// Nothing if the line does not begin with a drawing verb. Points lie on `bone` until it names another.
std::optional<Stroke> read_stroke(const SourceLine& line, BoneName bone);

}  // namespace mossbay::bake::figures
