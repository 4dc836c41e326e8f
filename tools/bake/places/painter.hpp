// Carries out the lines of one declaration, for one frame.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "bake/core/job.hpp"
#include "bake/places/arguments.hpp"
#include "bake/places/canvas.hpp"
#include "bake/places/lighting.hpp"
#include "bake/places/script.hpp"

namespace mossbay::bake::places {

// Size and settings that must be filled in before a Painter is built, because the painter keeps
// its own copy and later changes to the caller's stage do not reach it.
struct Stage {
    int width = 0, height = 0;
    int frames = 1;
    int floor = 208;
    float band = .4f;
    bool seamless = false;
    bool is_place = false;
    std::set<std::string> layers = {};
};

class Painter {
public:
    Painter(const Library& library, const Palette& palette, const Stage& stage, int frame);

    void draw(const Statement& declaration);
    /// Lifts a strip of the place out of the darkness.
    void light_strip(double top, double height, Colour colour, float strength);
    void highlight();
    Paint paint_named(const std::string& text);
    Colour colour_named(const std::string& text);

    /// The main picture is the layer without a name.
    Canvas& layer(const std::string& name = "");
    // Precondition: lighting_ holds a value, since the optional is dereferenced without a check.
    const Lighting& lighting() const { return *lighting_; }
    /// Each run of words drawn on that layer, clipped to the picture, and what has been painted over it.
    std::vector<PaintedWords> words(const std::string& layer_name = "") const;

private:
    /// What a group or a use of a part hands down to the lines inside it.
    struct Context {
        Canvas* canvas = nullptr;
        Transform transform;
        // When set, apply() cuts figures down to this shape before painting; null means no cut.
        const Shape* clip = nullptr;
        // Pairs of from and to, tried in order, so a later pair can act on the result of an
        // earlier one.
        std::vector<std::pair<const Ramp*, const Ramp*>> swaps;
        // Steps added to the amount of ramp paints; exact colours ignore it.
        float tone = 0;
        // When set, its colour stands in for that of colour paints, while shading, lamps and word
        // records are dropped.
        const Paint* flat = nullptr;
        bool unlit = false;
        std::uint32_t seed = 0;
        int depth = 0;
    };

    struct Placement {
        Context context;
        float alpha = 1;
        std::optional<Paint> flat, outline, rim, side;
    };

    // The shape has been through the transform, except for "all", while the area keeps the
    // coordinates that the script wrote. The canvas is handed both, with the transform that links
    // them.
    struct Figure {
        Shape shape;
        Area area;
    };

    struct LaidWords {
        PaintedWords words;
        Shape glyphs;
    };

    using Verb = void (Painter::*)(Arguments&);
    // Verbs share one signature so that a plain member pointer can stand for whichever one a line
    // names.
    static Verb find_verb(std::string_view name);

    // painter.cpp: groups and parts
    void run(const std::vector<Statement>& lines);
    void run(std::vector<const Word*> words);
    void run_inner(const std::vector<const Word*>& rest);
    void run_copy(const std::vector<const Word*>& rest, int index, Point offset);
    Placement read_placement(Arguments& arguments);
    void read_rims(Placement& placement, Arguments& arguments);
    void run_placed(const Placement& placement, const std::vector<Statement>& lines);
    void use(const Statement& part, Arguments& arguments);
    void at(Arguments& arguments);
    void repeat(Arguments& arguments);
    void across(Arguments& arguments);
    void scatter(Arguments& arguments);
    void frame(Arguments& arguments);
    void when(Arguments& arguments);
    void let(Arguments& arguments);
    void clip(Arguments& arguments);
    void on_layer(Arguments& arguments);
    void highlight(Arguments& arguments);

    // painter_paints.cpp
    const Ramp& ramp_named(std::string_view name) const;
    std::optional<Field> field_named(const std::string& name);
    Paint read_action(const std::string& text);
    void apply(const Figure& figure, Paint paint);
    void apply(const Figure& figure, Arguments& arguments);

    // painter_shapes.cpp
    Figure filled(const Path& path) const;
    Figure read_figure(std::string_view sort, Arguments& arguments);
    void bevel(const Area& area, float steps);
    void box(Arguments& arguments);
    void inset(Arguments& arguments);
    void soft(Arguments& arguments);
    void text(Arguments& arguments);
    void note_words(const Shape& letters, int size, const std::string& text);
    void grid(Arguments& arguments);

    // painter_lamps.cpp
    Lamp read_lamp(Arguments& arguments, double usual_haze);
    void add_lamp(Lamp lamp, const Path& path);
    void glow(Arguments& arguments);
    void cone(Arguments& arguments);
    void beam(Arguments& arguments);
    void ambient(Arguments& arguments);

    // Library and palette are held by reference and must outlive the painter.
    const Library& library_;
    const Palette& palette_;
    Stage stage_;
    Scope scope_;
    Context context_;
    // The line being carried out: grid() reads its body, and field_named() searches from its file.
    const Statement* line_ = nullptr;
    bool body_was_used_ = false;
    // Canvas addresses serve as keys in words_, and std::map keeps its elements in place when more
    // are inserted.
    std::map<std::string, Canvas> layers_;
    std::optional<Lighting> lighting_;
    // A material is woven once per painter. Fields point at the tiles in here, so they must not
    // outlive the painter.
    std::map<const Statement*, Tile> tiles_;
    // A run's position plus one is its mark on the canvas, so runs may be appended but not
    // reordered or removed.
    std::map<const Canvas*, std::vector<LaidWords>> words_;
};

}  // namespace mossbay::bake::places
