/*
 * Runs the statements of a drawing and paints them onto the canvases of one frame. draw hands a
 * declaration's body to run, which takes it line by line; a line's first word picks a figure, a
 * verb or a part of the library, and groups and parts lead back into run for what they hold.
 * context_ (canvas, transform, clip, seed) and scope_ (names, clock, randomness) carry the state
 * inwards, and whoever changes them puts them back afterwards. body_was_used_ tells run whether
 * the lines indented under a line were taken up by it.
 */
#include "bake/places/painter.hpp"

#include <algorithm>
#include <cmath>

#include "bake/places/noise.hpp"

namespace mossbay::bake::places {
namespace {

constexpr int deepest_nesting = 40;

bool is_figure(std::string_view name) {
    return name == "rect" || name == "oval" || name == "path" || name == "line" || name == "all";
}

}  // namespace

Painter::Painter(const Library& library, const Palette& palette, const Stage& stage, int frame)
    : library_(library), palette_(palette), stage_(stage) {
    // The clock must be set before layer() below, which passes its frame to the new canvas.
    scope_.clock = {frame, 0, stage.frames};
    scope_.set("W", 1.0 * stage.width);
    scope_.set("H", 1.0 * stage.height);
    scope_.set("floor", 1.0 * stage.floor);
    scope_.set("f", 1.0 * frame);
    scope_.set("t", 1.0 * frame / stage.frames);
    scope_.make_global();
    context_.canvas = &layer();
    if (stage.is_place) lighting_.emplace(stage.width, stage.height);
}

// Gives null for an unknown name. Verbs are tried after figures and before parts, so a part named
// like either cannot be reached by its name.
Painter::Verb Painter::find_verb(std::string_view name) {
    static constexpr std::pair<std::string_view, Verb> verbs[] = {
        {"box", &Painter::box},         {"inset", &Painter::inset},    {"soft", &Painter::soft},
        {"text", &Painter::text},       {"grid", &Painter::grid},      {"at", &Painter::at},
        {"repeat", &Painter::repeat},   {"across", &Painter::across},  {"scatter", &Painter::scatter},
        {"frame", &Painter::frame},     {"if", &Painter::when},        {"let", &Painter::let},
        {"clip", &Painter::clip},       {"layer", &Painter::on_layer}, {"highlight", &Painter::highlight},
        {"glow", &Painter::glow},       {"cone", &Painter::cone},      {"beam", &Painter::beam},
        {"ambient", &Painter::ambient},
    };
    for (const auto& [verb_name, verb] : verbs) {
        if (verb_name == name) return verb;
    }
    return nullptr;
}

// Makes the canvas at its first use and returns the same one from then on. Pointers to it are kept
// in context_ and as keys of words_, so layers_ must not move its elements.
Canvas& Painter::layer(const std::string& name) {
    return layers_
        .try_emplace(name, stage_.width, stage_.height, scope_.clock.frame, stage_.band, stage_.seamless)
        .first->second;
}

std::vector<PaintedWords> Painter::words(const std::string& layer_name) const {
    const auto canvas = layers_.find(layer_name);
    if (canvas == layers_.end()) return {};
    const auto found = words_.find(&canvas->second);
    if (found == words_.end()) return {};
    std::vector<PaintedWords> runs;
    for (const auto& [laid, glyphs] : found->second) {
        PaintedWords& run = runs.emplace_back(laid);
        // Runs are numbered from 1 in the order they are stored, since 0 marks a pixel without
        // words.
        const int number = static_cast<int>(runs.size());
        Box& crossed = run.crossed;
        // Starts inside out, so that the first hidden pixel sets all four sides: (5, 7) gives 5,
        // 7, 6, 8.
        crossed = {stage_.width, stage_.height, 0, 0};
        for (const Span& span : glyphs) {
            for (int x = span.left; x < span.right; ++x) {
                if (canvas->second.shows_words(x, span.y, number)) continue;
                ++run.crossed_pixels;
                crossed = {std::min(crossed.left, x), std::min(crossed.top, span.y),
                           std::max(crossed.right, x + 1), std::max(crossed.bottom, span.y + 1)};
            }
        }
        // With nothing hidden the box would still be inside out.
        if (run.crossed_pixels == 0) crossed = {};
    }
    return runs;
}

void Painter::draw(const Statement& declaration) {
    line_ = &declaration;
    run(declaration.body);
}

// Names set by these lines end with them, and the seed and current line return to what they were.
void Painter::run(const std::vector<Statement>& lines) {
    const Statement* outer_line = line_;
    const Scope::Mark mark = scope_.mark();
    const std::uint32_t seed = context_.seed;
    for (const Statement& line : lines) {
        line_ = &line;
        // Each line's randomness starts from the enclosing seed and its own, so drawing more
        // random numbers on one line does not change the next.
        scope_.reseed(context_.seed = mix(seed, line.seed));
        body_was_used_ = false;
        try {
            run(words_of(line));
        } catch (const Mistake& mistake) {
            // A Mistake knows only what is wrong; failing through the line ties it to its place in
            // the source.
            line.fail(mistake.what());
        }
        if (!line.body.empty() && !body_was_used_) line.body[0].fail("this line is indented under no group");
    }
    scope_.restore(mark);
    context_.seed = seed;
    line_ = outer_line;
    // Tells the line that led here that its block was taken up.
    body_was_used_ = true;
}

void Painter::run(std::vector<const Word*> words) {
    const Word& first = *words.front();
    // `words` is this call's own copy, so a group can run the same rest of a line once for every
    // copy it makes.
    words.erase(words.begin());
    Arguments arguments(scope_, std::move(words));
    if (!first.key.empty()) throw Mistake("expected a verb or a part, not '" + first.key + "='");
    if (is_figure(first.text)) {
        apply(read_figure(first.text, arguments), arguments);
    } else if (const Verb verb = find_verb(first.text)) {
        (this->*verb)(arguments);
    } else {
        const std::string name = scope_.text(first);
        // Returns before finish(), so the arguments given to `none` are not looked at.
        if (name == "none") return;
        const Statement* part = library_.find(name, line_->file());
        if (!part || sort_of(*part) == "material") throw Mistake("there is no verb or part '" + name + "'");
        use(*part, arguments);
    }
    arguments.finish();
}

// A group governs the rest of its line, or else the lines indented under it.
void Painter::run_inner(const std::vector<const Word*>& rest) {
    if (!rest.empty()) return run(rest);
    if (line_->body.empty()) throw Mistake("nothing follows this group, on its line or indented under it");
    run(line_->body);
}

// Runs the group once with `i` as its index. Inside another repetition the outer index stays
// readable as `j`; a third level sees only the two innermost. The offset is taken from the group's
// own transform, so copies do not add up, and the index goes into the seed so that copies differ
// in a repeatable way.
void Painter::run_copy(const std::vector<const Word*>& rest, int index, Point offset) {
    const Context outer = context_;
    const Scope::Mark mark = scope_.mark();
    if (const Value* outer_index = scope_.find("i")) scope_.set("j", *outer_index);
    scope_.set("i", 1.0 * index);
    context_.transform = outer.transform.moved(offset.x, offset.y);
    scope_.reseed(context_.seed = mix(outer.seed, static_cast<std::uint32_t>(index)));
    run_inner(rest);
    scope_.restore(mark);
    context_ = outer;
}

void Painter::repeat(Arguments& arguments) {
    const double count = arguments.number(), dx = arguments.number(), dy = arguments.number();
    const auto rest = arguments.take_rest();
    // With no copies nothing takes up the indented lines, so they are marked here or run would
    // reject them.
    body_was_used_ = count < 1;
    // A count of 2.5 makes two copies.
    for (int index = 0; index + 1 <= count; ++index) run_copy(rest, index, {index * dx, index * dy});
}

void Painter::across(Arguments& arguments) {
    const double from = arguments.number(), to = arguments.number(), step = arguments.number();
    // A step of 0 or less would never reach `to`.
    if (step < 1) throw Mistake("the step must be 1 or more");
    const auto rest = arguments.take_rest();
    body_was_used_ = from >= to;
    // `to` is left out: from 0 to 10 in steps of 4 gives 0, 4 and 8.
    for (int index = 0; from + index * step < to; ++index) run_copy(rest, index, {from + index * step, 0});
}

void Painter::scatter(Arguments& arguments) {
    const double count = arguments.number();
    // Braces evaluate from left to right, so the four numbers are read in the order they are
    // written.
    const Area area{arguments.number(), arguments.number(), arguments.number(), arguments.number()};
    // One pitch serves both ways, as front and back are then the same; two are for x and y.
    const auto pitches = split_at(arguments.text("snap", "1"), ',');
    const auto pick = [&](double length, const std::string& pitch_text) {
        const double pitch = std::max(scope_.number({"", pitch_text}), 1.0);
        // Picks a multiple of the pitch: a length of 10 with a pitch of 4 has three places, 0, 4
        // and 8.
        return std::floor(unit(scope_.next_random()) * std::ceil(length / pitch)) * pitch;
    };
    std::vector<Point> spots;
    // Every spot is picked before a copy runs, because run_copy reseeds the scope and because the
    // spots still have to be sorted.
    while (static_cast<double>(spots.size() + 1) <= count) {
        spots.push_back(
            {area.x + pick(area.width, pitches.front()), area.y + pick(area.height, pitches.back())});
    }
    // Lower things are nearer, and hide the others.
    std::ranges::stable_sort(spots, {}, &Point::y);
    const auto rest = arguments.take_rest();
    body_was_used_ = spots.empty();
    int index = 0;
    for (const Point spot : spots) run_copy(rest, index++, spot);
}

void Painter::frame(Arguments& arguments) {
    const auto ranges = split_at(arguments.text(), ',');
    const auto rest = arguments.take_rest();
    for (const std::string& range : ranges) {
        const auto ends = split_at(range, '-');
        // In "5" both ends are the same text, so it is a range of one frame; "8-" has an empty end
        // and runs to the last frame.
        const int first = static_cast<int>(scope_.number({"", ends.front()}));
        const int last =
            ends.back().empty() ? stage_.frames - 1 : static_cast<int>(scope_.number({"", ends.back()}));
        if (scope_.clock.frame < first || scope_.clock.frame > last) continue;
        const Scope::Mark mark = scope_.mark();
        // Inside, time is told by the range: frame 9 of 8-11 is the second of four. The mark comes
        // first, so that it holds the clock from before.
        scope_.clock = {scope_.clock.frame, first, last - first + 1};
        run_inner(rest);
        // Only the first range that holds the frame runs, even where ranges overlap.
        return scope_.restore(mark);
    }
    body_was_used_ = true;
}

void Painter::when(Arguments& arguments) {
    const bool holds = arguments.number() != 0;
    const auto rest = arguments.take_rest();
    if (holds) return run_inner(rest);
    body_was_used_ = true;
}

void Painter::let(Arguments& arguments) {
    for (const Word* word : arguments.take_rest()) {
        if (word->key.empty()) throw Mistake("expected name=value, not '" + word->text + "'");
        // Set one by one, so a value can use a name given earlier on the same line.
        scope_.set(word->key, scope_.value(*word));
    }
}

void Painter::clip(Arguments& arguments) {
    const Figure figure = read_figure(arguments.text(), arguments);
    const Shape* outer = context_.clip;
    // A clip inside another can only narrow it. `inner` lives in this call, so context_.clip must
    // be put back before returning.
    const Shape inner = outer ? intersect(figure.shape, *outer) : figure.shape;
    context_.clip = &inner;
    run_inner(arguments.take_rest());
    context_.clip = outer;
}

void Painter::on_layer(Arguments& arguments) {
    const std::string name = arguments.text();
    if (!stage_.is_place || (name != "sky" && name != "far" && name != "front")) {
        throw Mistake("only a place has layers, and they are sky, far and front");
    }
    if (!stage_.layers.contains(name))
        throw Mistake("a part can only draw on a layer that its place names too");
    // Only the canvas changes; transform, clip and tone carry over to the other layer.
    Canvas* outer = std::exchange(context_.canvas, &layer(name));
    run_inner(arguments.take_rest());
    context_.canvas = outer;
}

void Painter::highlight(Arguments& /*arguments*/) { highlight(); }

void Painter::highlight() {
    // Brightens first, so that the outline keeps its own colour.
    context_.canvas->brighten(1);
    context_.canvas->outline(paint_named("sun5"));
}

// Reads the placement into a copy of the context; nothing takes effect until run_placed swaps it
// in.
Painter::Placement Painter::read_placement(Arguments& arguments) {
    Placement placement{context_, 1, {}, {}, {}, {}};
    Context& context = placement.context;
    const double x = arguments.number(), y = arguments.number(), scale = arguments.number("scale", 1);
    const bool flip = arguments.flag("flip") || arguments.number("flip", 0) != 0;
    // A negative scale mirrors: scale=2 wide=.5 with flip gives -1.
    const double wide = scale * arguments.number("wide", 1) * (flip ? -1 : 1);
    const double tall = scale * arguments.number("tall", 1) * (arguments.flag("upend") ? -1 : 1);
    // Moved first, so x and y count in the units of the surroundings, and turning and scaling
    // happen about the new origin.
    context.transform =
        context.transform.moved(x, y).turned(arguments.number("rotate", 0)).scaled(wide, tall);
    // Tones add up through nested placements, and unlit, once set, holds for everything inside.
    context.tone += static_cast<float>(arguments.number("tone", 0));
    context.unlit |= arguments.flag("unlit");
    while (const Word* swap = arguments.option("swap")) {
        const auto ramps = split_at(scope_.text(*swap), ':');
        if (ramps.size() != 2) throw Mistake("a swap names two ramps, as in swap=wood:teal");
        // Goes to the front, ahead of the swaps inherited from outside.
        context.swaps.emplace(context.swaps.begin(), &ramp_named(ramps[0]), &ramp_named(ramps[1]));
    }
    placement.alpha = static_cast<float>(arguments.number("alpha", 1));
    if (const Word* flat = arguments.option("flat")) placement.flat = paint_named(scope_.text(*flat));
    if (const Word* ink = arguments.option("ink")) placement.outline = paint_named(scope_.text(*ink));
    if (arguments.flag("ink")) placement.outline = paint_named("night0");
    read_rims(placement, arguments);
    // Stops a part that uses itself with a readable message, before the recursion runs out of
    // stack.
    if (++context.depth > deepest_nesting) throw Mistake("a part uses itself without end");
    return placement;
}

// A silhouette in front is lit only where the room's lamps catch its edges: `rim` along its top, `side` down
// its left. A part with a `rim` of its own draws its rims itself.
void Painter::read_rims(Placement& placement, Arguments& arguments) {
    if (const Word* rim = arguments.option("rim")) placement.rim = paint_named(scope_.text(*rim));
    if (const Word* side = arguments.option("side")) placement.side = paint_named(scope_.text(*side));
}

void Painter::run_placed(const Placement& placement, const std::vector<Statement>& lines) {
    // Set even when nothing is drawn below, so that lines under a vanishing `at` are not reported
    // as unused.
    body_was_used_ = true;
    // A scale of 0 is a way to draw nothing.
    if (placement.context.transform.zoom() < 1e-4) return;
    const Context outer = std::exchange(context_, placement.context);
    // The outermost flat paint wins. The pointer reaches into `placement`, which therefore has to
    // outlive the run.
    if (placement.flat && !context_.flat) context_.flat = &*placement.flat;
    const auto given = [](const std::optional<Paint>& paint) { return paint ? &*paint : nullptr; };
    // A group is opened only when something must treat the lines as a single silhouette; otherwise
    // they paint directly.
    if (placement.alpha < 1 || placement.outline || placement.rim || placement.side) {
        const std::size_t group = context_.canvas->begin_group();
        run(lines);
        context_.canvas->end_group(group, placement.alpha, given(placement.outline),
                                   {given(placement.rim), given(placement.side)});
    } else {
        run(lines);
    }
    context_ = outer;
}

void Painter::at(Arguments& arguments) {
    const Placement placement = read_placement(arguments);
    arguments.finish();
    if (line_->body.empty()) throw Mistake("'at' needs lines indented under it");
    run_placed(placement, line_->body);
}

void Painter::use(const Statement& part, Arguments& arguments) {
    // The part's own parameters come first, so that one with a `rim` of its own takes it.
    std::vector<std::pair<const Word*, std::optional<Value>>> parameters;
    for (const Word* parameter : sort_of(part) == "part" ? words_of(part, 2) : std::vector<const Word*>{}) {
        const Word* given = arguments.option(parameter->key);
        // Worked out while the user's own names are still visible, as is the placement below;
        // hide_locals() comes after both.
        parameters.emplace_back(parameter, given ? std::optional(scope_.value(*given)) : std::nullopt);
    }
    const Placement placement = read_placement(arguments);
    arguments.finish();

    const Scope::Mark mark = scope_.mark();
    scope_.hide_locals();
    // Defaults are worked out in the part's scope and in order, so one can build on the parameter
    // before it.
    for (const auto& [parameter, given] : parameters)
        scope_.set(parameter->key, given ? *given : scope_.value(*parameter));
    // Kept because line_ moves into the part's lines, and is not moved back when one of them
    // throws.
    const Statement& user = *line_;
    try {
        run_placed(placement, part.body);
    } catch (const SourceError& error) {
        // Adds one level for each part on the way out, so the message shows the chain of uses.
        user.fail("in " + name_of(part) + ":\n" + error.what());
    }
    scope_.restore(mark);
    // What ran was the part's body, not lines under the user's line; any indented there are still
    // to be reported.
    body_was_used_ = false;
}

}  // namespace mossbay::bake::places
