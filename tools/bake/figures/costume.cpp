/*
 * Builds a figure's parts and strokes from lines of text, then answers what tone a dye gives and
 * how deep a part lies. `read` is the way in: `part` or `more` sets `open_`, and the drawing lines
 * after it go to each open part, so one line under `arm` draws both arms. Strokes get rising
 * serials, by which `apply_swaps` and `restrict` tell new strokes from older ones. Paints keep the
 * dye as written and `tone` looks up its role when asked, so a role that changes later recolours
 * strokes already made.
 */
#include "bake/figures/costume.hpp"

namespace mossbay::bake::figures {
namespace {

/// From back to front. Parts of other names go in front of all, unless they say where.
constexpr std::string_view layers[] = {
    "pool",  "behind", "far_prop", "far_hand", "far_arm", "far_shoe", "far_leg", "tail", "shoe", "leg",
    "torso", "skirt",  "collar",   "head",     "wound",   "prop",     "hand",    "arm",  "cape", "front"};

/// The parts that have a far twin, and the bones that they are drawn on.
constexpr std::pair<std::string_view, BoneName> limbs[] = {
    {"arm", BoneName::upper}, {"hand", BoneName::hand}, {"leg", BoneName::thigh}, {"shoe", BoneName::foot}};

constexpr std::pair<std::string_view, int Part::*> shading_options[] = {
    {"shade", &Part::shade}, {"light", &Part::light}, {"cast", &Part::cast}, {"edge", &Part::edge}};

// The number is an index into `Part::grid_dyes`, so `a=` replaces the dye that is hair by default.
constexpr std::pair<std::string_view, int> grid_options[] = {{"0", 0}, {"a", 1}, {"A", 2}, {"v", 3}};

/// `arm` means both arms, `near_arm` and `far_arm` one; a prop's name means all its parts.
bool answers_to(const Part& part, std::string_view name) {
    // A prop's part does not answer to its own name: `remove hand` leaves a part `hand` of a prop
    // `lamp` alone.
    if (!part.prop.empty()) return name == part.prop || name == "prop";
    return name == part.name || name == (part.side == near_side ? "near_" : "far_") + part.name;
}

/// A part with the habits that go with its name.
Part new_figure_part(const std::string& name, int side, const Holding& holding) {
    Part part;
    part.name = name;
    part.side = side;
    if (!holding.prop.empty()) {
        part.prop = holding.prop;
        part.held_by = holding.bone;
        part.bone = BoneName::prop;
        // These anchors name layers. Where no figure part is called `prop`, `depth` falls back to
        // the layer, which is `far_prop` for a prop on the far side.
        part.anchor = holding.bone == BoneName::prop ? "prop" : "front";
        part.shade = 1;
        return part;
    }
    part.bone = look_up(limbs, name).value_or(BoneName::torso);
    if (name == "hand" || name == "shoe" || name == "collar") part.shade = 1;
    if (name == "torso") part.shade = 4;
    if (name == "arm") {
        part.shade = part.edge = 2;
        part.joint = BoneName::upper;
    }
    if (name == "head" || name == "hat" || name == "hair") {
        part.bone = BoneName::head;
        part.shade = 0;
        // The anchor also ties hat and hair to the head when it is removed.
        if (name != "head") part.anchor = "head";
    }
    return part;
}

}  // namespace

// A far part without a far layer, such as a torso, uses the plain one. A name in no layer gets the
// number of layers: far `arm` is 4, near `arm` 17 and an unknown name 20.
double standard_depth(std::string_view name, int side) {
    const auto* layer = std::ranges::find(layers, "far_" + std::string(name));
    if (side == near_side || layer == std::end(layers)) layer = std::ranges::find(layers, name);
    return static_cast<double>(layer - std::begin(layers));
}

// The palette is kept by address, so it must outlive the costume and the tones taken from it.
Costume::Costume(const Palette& palette, const std::vector<SourceLine>& roles, bool is_portrait)
    : palette_(&palette), is_portrait_(is_portrait) {
    for (const SourceLine& line : roles) roles_[line.word(1)] = read_dye(line, line.word(2));
}

bool Costume::read(const SourceLine& line, const Holding& holding, const std::string& unnamed) {
    const std::string& verb = line.words[0];
    const bool is_row = verb[0] == '|';
    if (!is_row) in_grid_ = false;
    if (verb == "remove") {
        for (std::size_t index = 1; index < line.words.size(); ++index) remove(line.words[index]);
    } else if (verb == "part" || verb == "more") {
        open(line.word(1), holding, verb == "part");
        for (const std::size_t part : open_) {
            for (std::size_t index = 2; index < line.words.size(); ++index) {
                set_option(parts_[part], line, line.words[index]);
            }
        }
    } else if (verb == "when") {
        if (open_.empty()) open(unnamed, holding, true);
        for (const std::size_t part : open_) {
            // Each `when` starts from an empty condition instead of adding to the last one, so
            // `always` needs no more than to be skipped.
            Condition& condition = parts_[part].condition = {};
            for (std::size_t index = 1; index < line.words.size(); ++index) {
                if (line.words[index] != "always") condition.read(line, line.words[index]);
            }
        }
    } else {
        if (open_.empty()) {
            // The stroke is tried before anything is opened, so a line that is not a drawing verb
            // returns false without leaving an empty part behind.
            if (!is_row && !read_stroke(line, BoneName::torso)) return false;
            open(unnamed, holding, true);
        }
        for (const std::size_t part : open_) {
            if (is_row) {
                add_row(parts_[part], line);
            } else if (auto stroke = read_stroke(line, parts_[part].bone)) {
                // The line is read again for each part because the bone passed in may differ
                // between them.
                add(parts_[part], std::move(*stroke), line);
            } else {
                return false;
            }
        }
        // This waits until all open parts have their row. Set inside the loop, it would make
        // `add_row` skip starting a grid in the second part.
        in_grid_ = is_row;
    }
    return true;
}

// A limb opens on both sides, while `far_arm` opens `arm` on the far side alone. With `afresh` a
// part that exists is replaced along with its strokes, but keeps its place in `parts_`; without
// it, strokes and options stay and just the condition and pivot are reset. In a portrait names are
// taken whole and parts get no habits.
void Costume::open(const std::string& name, const Holding& holding, bool afresh) {
    std::string plain = name;
    std::vector<int> sides{holding.side};
    if (holding.prop.empty() && !is_portrait_) {
        if (look_up(limbs, name)) sides = {near_side, far_side};
        if (name.starts_with("near_") || name.starts_with("far_")) {
            plain = split(name, '_').second;
            sides = {name.starts_with("near_") ? near_side : far_side};
        }
    }
    open_.clear();
    in_grid_ = false;
    for (const int side : sides) {
        Part fresh = new_figure_part(plain, side, holding);
        if (is_portrait_) {
            fresh = {};
            fresh.name = name;
            fresh.bone = BoneName::root;
        }
        const auto found = std::ranges::find_if(parts_, [&](const Part& part) {
            return part.name == plain && part.side == side && part.prop == fresh.prop &&
                   part.held_by == fresh.held_by;
        });
        // If nothing was found this equals the size of `parts_`, which is the index that
        // `push_back` is about to fill. Indices stay good when the vector reallocates; pointers
        // would not.
        open_.push_back(static_cast<std::size_t>(found - parts_.begin()));
        if (found == parts_.end()) {
            parts_.push_back(std::move(fresh));
        } else if (afresh) {
            *found = std::move(fresh);
        } else {
            found->condition = {};
            found->pivot = fresh.pivot;
        }
    }
}

void Costume::set_option(Part& part, const SourceLine& line, std::string_view word) {
    const auto [name, value] = split(word, '=');
    if (const auto field = look_up(shading_options, name)) {
        part.*(*field) = line.to_integer(value);
    } else if (const auto letters = look_up(grid_options, name)) {
        part.grid_dyes[*letters] = read_dye(line, value);
    } else if (name == "on") {
        part.bone = read_bone(line, value);
    } else if (name == "joint") {
        part.joint = read_bone(line, value);
    } else if (name == "over" || name == "under") {
        part.anchor = value;
        part.over = name == "over";
    } else if (name == "pivot") {
        const std::vector<double> numbers = read_numbers(line, value, 2, 2);
        part.pivot = {numbers[0], numbers[1]};
    } else if (name == "when" || name == "frames") {
        part.condition.read(line, value);
    } else if (word == "glow") {
        // Options apply from left to right, so a `shade=2` after `glow` still takes effect.
        part.shade = part.cast = 0;
        part.outlined = false;
    } else {
        line.fail("a part has no option " + in_quotes(word));
    }
}

void Costume::add(Part& part, Stroke stroke, const SourceLine& line) {
    // The stroke keeps the address of the line, so the source lines must outlive the costume. The
    // condition below is copied, so a later `when` leaves this stroke as it is.
    stroke.source = &line;
    stroke.serial = serial_++;
    stroke.condition = part.condition;
    part.strokes.push_back(std::move(stroke));
}

void Costume::add_row(Part& part, const SourceLine& line) {
    if (!in_grid_) {
        Stroke grid;
        grid.form = Form::grid;
        // The order of the paints must stay that of `grid_dyes`, as a letter's set is used as an
        // index into them when the grid is painted.
        for (const Dye& dye : part.grid_dyes) grid.paints.push_back({.dye = dye});
        grid.vertices.push_back({part.bone, part.pivot});
        add(part, std::move(grid), line);
    }
    const std::string row = line.words[0].substr(1);
    for (const char letter : row) {
        if (!holds(grid_letters, letter) && !holds(grid_marks, letter)) {
            line.fail("a grid has no colour " + in_quotes({&letter, 1}));
        }
    }
    part.strokes.back().rows.push_back(row);
}

void Costume::remove(std::string_view name) {
    std::erase_if(parts_, [&](const Part& part) {
        return answers_to(part, name) || (name == "head" && part.anchor == "head");
    });
    // Erasing moves the parts behind, so the open indices no longer hold.
    open_.clear();
}

Dye Costume::resolve(Dye dye) const {
    // A chain cannot be longer than the number of roles, so roles that name each other in a circle
    // still come to an end. Shifts add up: if `coat` is `moss` shifted by 1, then `coat` shifted
    // by -2 gives `moss` shifted by -1.
    for (std::size_t hops = 0; hops < roles_.size(); ++hops) {
        const auto role = roles_.find(dye.name);
        if (role == roles_.end()) break;
        dye = {role->second.name, dye.shift + role->second.shift};
        // A role may bear the name of its own ramp; stopping here adds its shift just once.
        if (dye.name == role->first) break;
    }
    return dye;
}

void Costume::apply_swaps(const std::vector<Swap>& swaps, int first_serial) {
    // Changes go into this copy while `resolve` goes on reading the old roles, and each paint is
    // compared by the dye it had at first. So swapping red for blue and blue for red trades them
    // instead of making both the same.
    std::map<std::string, Dye> roles = roles_;
    for (Part& part : parts_) {
        for (Stroke& stroke : part.strokes) {
            for (Paint& paint : stroke.paints) {
                const Dye before = paint.dye;
                const std::string ramp = resolve(before).name;
                for (const Swap& each : swaps) {
                    if (each.from != before.name && each.from != ramp) continue;
                    const Dye after{each.to.name, before.shift + each.to.shift};
                    if (!each.part.empty()) {
                        if (answers_to(part, each.part)) paint.dye = after;
                    } else if (stroke.serial >= first_serial && !roles_.contains(each.from)) {
                        (roles_.contains(before.name) ? roles[before.name] : paint.dye) = after;
                    }
                }
            }
        }
    }
    for (const Swap& each : swaps) {
        // These two calls are made for their check alone: they fail at the swap's own line if
        // either name is neither a ramp nor a role.
        tone({each.from}, 0, *each.source);
        tone(each.to, 0, *each.source);
        if (each.part.empty() && roles_.contains(each.from)) roles[each.from] = each.to;
    }
    roles_ = std::move(roles);
}

void Costume::restrict(FrameRange frames, int first_serial) {
    for (Part& part : parts_) {
        for (Stroke& stroke : part.strokes) {
            if (stroke.serial < first_serial) continue;
            FrameRange& own = stroke.condition.frames;
            // Ranges are intersected: 2 to 9 with 4 to 20 leaves 4 to 9. Ranges that do not meet
            // end with `first` above `last`.
            own = {std::max(own.first, frames.first), std::min(own.last, frames.last)};
        }
    }
}

Tone Costume::tone(const Dye& dye, int step, const SourceLine& line) const {
    const Dye resolved = resolve(dye);
    const Ramp* ramp = palette_->find(resolved.name);
    if (ramp == nullptr) line.fail("there is no ramp or role " + in_quotes(resolved.name));
    return {ramp, std::clamp(step + resolved.shift, 0, static_cast<int>(ramp->size()) - 1)};
}

// The part must be an element of `parts_` and not a copy, since its address gives its order in a
// portrait. An anchored part lies 0.01 from its anchor, so a hat over a head at 13 gets 13.01. The
// limit on hops ends circles of anchors and keeps the sum far below the step of 1 between layers.
double Costume::depth(const Part& part, int hops) const {
    if (part.anchor.empty() || hops > 4) {
        return is_portrait_ ? static_cast<double>(&part - parts_.data())
                            : standard_depth(part.name, part.side);
    }
    const Part* anchor = nullptr;
    for (const Part& other : parts_) {
        const bool fits = &other != &part && other.prop.empty() && answers_to(other, part.anchor);
        // Any part that fits will do at first, but one on the same side replaces it, so a part
        // over `arm` follows the arm of its own side.
        if (fits && (anchor == nullptr || other.side == part.side)) anchor = &other;
    }
    const double base = anchor != nullptr ? depth(*anchor, hops + 1) : standard_depth(part.anchor, part.side);
    return base + (part.over ? 0.01 : -0.01);
}

}  // namespace mossbay::bake::figures
