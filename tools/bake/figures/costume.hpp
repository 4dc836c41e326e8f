#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/palette.hpp"
#include "bake/figures/stroke.hpp"

namespace mossbay::bake::figures {

/// Strokes that are shaded as one shape.
struct Part {
    std::string name;
    int side = near_side;
    std::string prop;  ///< The prop that it belongs to, if any.
    BoneName held_by = BoneName::prop;

    std::string anchor;  ///< The part that it lies just over or under.
    bool over = true;
    BoneName bone = BoneName::torso;
    int shade = 3, light = 1, cast = 1, edge = 1;
    bool outlined = true;
    std::optional<BoneName> joint;  ///< No edge is drawn near this bone's root.
    Point pivot{6, 14};
    std::array<Dye, 4> grid_dyes{{{"skin"}, {"hair"}, {"hat"}, {"bone"}}};
    Condition condition;  ///< For the strokes still to come.

    std::vector<Stroke> strokes;
};

/// Where the prop being put on is held.
struct Holding {
    std::string prop;
    int side = near_side;
    BoneName bone = BoneName::prop;
};

struct Swap {
    const SourceLine* source;
    std::string part;  ///< Empty for all.
    std::string from;
    Dye to;
};

/// A tone of a ramp; no ramp is no paint.
struct Tone {
    const Ramp* ramp = nullptr;
    int step = 0;
};

/// The depth of one of the named layers of a figure.
double standard_depth(std::string_view name, int side);

class Costume {
public:
    Costume(const Palette& palette, const std::vector<SourceLine>& roles, bool is_portrait);

    /// Obeys `part`, `more`, `remove`, `when`, a grid's row or a drawing verb; false for any other line.
    /// Strokes that come before any `part` open one named `unnamed`.
    bool read(const SourceLine& line, const Holding& holding, const std::string& unnamed);
    void close_part() { open_.clear(); }
    void remove(std::string_view name);

    /// The serial that the next stroke will get.
    int serial() const { return serial_; }
    /// Makes the swaps all at once, in the strokes from `first_serial` on. A role changes everywhere.
    void apply_swaps(const std::vector<Swap>& swaps, int first_serial);
    void restrict(FrameRange frames, int first_serial);

    Tone tone(const Dye& dye, int step, const SourceLine& line) const;
    const std::vector<Part>& parts() const { return parts_; }
    /// Parts are drawn in rising order of depth.
    double depth(const Part& part) const { return depth(part, 0); }

    Build build;

private:
    void open(const std::string& name, const Holding& holding, bool afresh);
    static void set_option(Part& part, const SourceLine& line, std::string_view word);
    void add(Part& part, Stroke stroke, const SourceLine& line);
    void add_row(Part& part, const SourceLine& line);
    Dye resolve(Dye dye) const;
    double depth(const Part& part, int hops) const;

    const Palette* palette_;
    bool is_portrait_;
    std::map<std::string, Dye> roles_;
    std::vector<Part> parts_;
    std::vector<std::size_t> open_;
    bool in_grid_ = false;
    int serial_ = 0;
};

}  // namespace mossbay::bake::figures
