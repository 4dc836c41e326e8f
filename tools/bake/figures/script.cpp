/*
 * Turns a parsed definition into figures with a costume, a motion and drawing options. assemble
 * starts a Script, and run walks the definition's header and body, trying each word as a swap, an
 * option, a motion edit and at last as a definition for use, which runs it on the same figure.
 * Lines that open with a digit are keys: read_keys lays them over the motion, and strike resolves
 * their words. Words act in the order written, on the last figure in the list, and `with` starts a
 * new one.
 */
#include "bake/figures/script.hpp"

#include <algorithm>
#include <set>
#include <span>

namespace mossbay::bake::figures {
namespace {

constexpr std::pair<std::string_view, double Build::*> measures[] = {
    {"wide", &Build::wide},    {"tall", &Build::tall},          {"limbs", &Build::limbs},
    {"stoop", &Build::stoop},  {"belly", &Build::belly},        {"bust", &Build::bust},
    {"origin", &Build::floor}, {"tilt", &Build::tilt},          {"zoom", &Build::zoom},
    {"drop", &Build::drop},    {"jowl", &Build::jaw},           {"chin", &Build::chin},
    {"brow", &Build::brow},    {"shoulders", &Build::shoulders}};

constexpr std::pair<std::string_view, std::pair<int, BoneName>> holders[] = {
    {"", {near_side, BoneName::prop}},       {"near", {near_side, BoneName::prop}},
    {"far", {far_side, BoneName::prop}},     {"free", {near_side, BoneName::free}},
    {"free2", {near_side, BoneName::free2}}, {"free3", {near_side, BoneName::free3}}};

constexpr std::pair<std::string_view, Approach> approaches[] = {{"ease", Approach::ease},
                                                                {"snap", Approach::snap}};
constexpr std::pair<std::string_view, Order> orders[] = {{"behind", Order::behind}, {"held", Order::held}};

// Bounds run, through depth_, and strike, through its own depth, so a definition that reaches
// itself ends in a message and not in a stack overflow.
constexpr int deepest_use = 24;
constexpr int most_frames = 2000;

/// The word `name@holder:frames`, where the last two may be left out.
struct Use {
    std::string_view name, holder, frames;

    explicit Use(std::string_view word) {
        // Frames come off first: `cup@far:2-5` gives `cup@far` and `2-5`, then `cup` and `far`.
        std::tie(name, frames) = split(word, ':');
        std::tie(name, holder) = split(name, '@');
    }
};

// Lengths keep the default least of 1, so a motion is not emptied; its first and last frames are
// read elsewhere without a check. Pauses and offsets pass 0.
int read_count(const SourceLine& line, std::string_view text, int least = 1) {
    const int count = line.to_integer(text);
    if (count < least || count > most_frames) line.fail(in_quotes(text) + " is no number of frames");
    return count;
}

class Script {
public:
    // Begins with one figure, so figure() is valid from the first word. A nested Script is given a
    // depth to count on from, which lets animations that borrow one another hit the same limit.
    Script(const Library& library, const Palette& palette, bool is_portrait, int depth = 0)
        : library_(library), palette_(palette), is_portrait_(is_portrait), depth_(depth) {
        add_figure();
    }

    void run(const Definition& definition, const Holding& holding = {});
    std::vector<Figure> take() { return std::move(figures_); }

private:
    /// What the words of one definition share.
    struct Scope {
        // The costume's serial when the definition began, which tells swaps the definition's own
        // parts from those worn before. It drops to 0 at `with`, as the new costume has no earlier
        // parts.
        int first_serial;
        const Holding& holding;
    };

    Figure& figure() { return figures_.back(); }
    void add_figure();
    void read_words(const SourceLine& line, std::size_t first, const Scope& scope);
    bool set_option(const SourceLine& line, std::string_view word, const Holding& holding);
    bool set_named_option(const SourceLine& line, std::string_view name, std::string_view value,
                          const Holding& holding);
    bool edit_motion(const SourceLine& line, std::string_view word);
    void use(const SourceLine& line, std::string_view word, const Holding& holding);
    void read_keys(std::span<const SourceLine> lines);
    void strike(const SourceLine& line, std::string_view word, Pose& pose, Channels& touched, int depth);

    const Library& library_;
    const Palette& palette_;
    bool is_portrait_;
    int depth_;
    std::vector<Figure> figures_;
    /// A costume is put on once, so that two garments may both begin from the same body.
    std::set<const Definition*> worn_;
};

void Script::add_figure() {
    figures_.emplace_back(Costume(palette_, library_.roles(), is_portrait_));
    worn_.clear();
}

void Script::run(const Definition& definition, const Holding& holding) {
    if (++depth_ > deepest_use) definition.header.fail(in_quotes(definition.name) + " uses itself");
    Scope scope{figure().costume.serial(), holding};
    read_words(definition.header, 2, scope);
    figure().costume.close_part();
    const std::string unnamed = definition.kind == DefinitionKind::head ? "head" : definition.name;
    const auto is_key = [](const SourceLine& line) { return starts_with_digit(line.words[0]); };
    for (auto line = definition.body.begin(); line != definition.body.end();) {
        if (is_key(*line)) {
            // Neighbouring key lines are read as one block, since a key continues from those
            // before it. A line of another kind ends the block, and later keys start from the
            // motion laid so far.
            const auto end = std::find_if_not(line, definition.body.end(), is_key);
            read_keys({line, end});
            line = end;
            continue;
        }
        if (line->words[0] == "with") {
            add_figure();
            scope.first_serial = 0;
            read_words(*line, 1, scope);
        } else if (!figure().costume.read(*line, holding, unnamed)) {
            read_words(*line, 0, scope);
        }
        ++line;
    }
    figure().costume.close_part();
    --depth_;
}

void Script::read_words(const SourceLine& line, std::size_t first, const Scope& scope) {
    // Neighbouring swaps are applied in one batch, before the next word of another kind: in `coat
    // red>blue hat` the swap is made before hat is put on.
    std::vector<Swap> swaps;
    const auto make_swaps = [&] {
        if (swaps.empty()) return;
        // A definition that has drawn nothing of its own means whatever is already worn.
        Costume& costume = figure().costume;
        costume.apply_swaps(swaps, costume.serial() > scope.first_serial ? scope.first_serial : 0);
        swaps.clear();
    };
    std::optional<Motion> earlier;
    int between = 0;
    // Closes the stretch before a `then`. For `walk then=4 sit`, earlier holds walk, sit is read
    // into the figure's motion, and the last join appends it with 4 for between.
    const auto join = [&] {
        if (!earlier) return;
        earlier->append(figure().motion, between);
        figure().motion = *earlier;
    };

    for (std::size_t index = first; index < line.words.size(); ++index) {
        const std::string_view word = line.words[index];
        if (holds(word, '>')) {
            auto [from, to] = split(word, '>');
            std::string_view part;
            if (holds(from, ':')) std::tie(part, from) = split(from, ':');
            swaps.push_back({&line, std::string(part), std::string(from), read_dye(line, to)});
            continue;
        }
        make_swaps();
        if (const auto [name, value] = split(word, '='); name == "then") {
            join();
            earlier = figure().motion;
            between = value.empty() ? 0 : read_count(line, value, 0);
            // The next stretch opens on the last pose, so edits carry on from there; an
            // animation's name replaces it.
            figure().motion = {.frames = {earlier->frames.back()}};
        } else if (!set_option(line, word, scope.holding) && !edit_motion(line, word)) {
            use(line, word, scope.holding);
        }
    }
    make_swaps();
    join();
}

// False sends the word on to edit_motion and then to use. A measure's name without a value is
// passed over, so it can still name a definition.
bool Script::set_option(const SourceLine& line, std::string_view word, const Holding& holding) {
    const auto [name, value] = split(word, '=');
    Figure& subject = figure();
    Build& build = subject.costume.build;
    if (const auto measure = look_up(measures, name); measure && !value.empty()) {
        build.*(*measure) = line.to_number(value);
        // The skeleton divides by tall when it bends a limb.
        if (build.wide <= 0 || build.tall <= 0) line.fail(in_quotes(word) + " must be above zero");
    } else if (const auto order = look_up(orders, word)) {
        subject.order = *order;
    } else if (word == "left") {
        subject.faces_left = !subject.faces_left;
    } else if (word == "rig=dog") {
        build.four_legged = true;
    } else if (word == "floor=none") {
        subject.clipped_at_floor = false;
    } else if (word == "outline=none") {
        subject.outlined = false;
    } else if (word == "highlight") {
        subject.highlighted = true;
        // Relative, unlike `dim=`: `dim=2 highlight` ends at 1, but `highlight dim=2` at 2.
        subject.dim -= 1;
    } else {
        return !value.empty() && set_named_option(line, name, value, holding);
    }
    return true;
}

bool Script::set_named_option(const SourceLine& line, std::string_view name, std::string_view value,
                              const Holding& holding) {
    Figure& subject = figure();
    Build& build = subject.costume.build;
    if (name == "rest") {
        // Only a prop in a hand has a rest angle. For a free bone the word is accepted, but its
        // number is not read and nothing changes.
        build.rest[holding.side] =
            holding.bone == BoneName::prop ? line.to_number(value) : build.rest[holding.side];
    } else if (name == "without") {
        for (auto rest = value; !rest.empty(); rest = split(rest, ',').second) {
            subject.costume.remove(split(rest, ',').first);
        }
    } else if (name == "at") {
        const std::vector<double> numbers = read_numbers(line, value, 1, 2);
        subject.at = Point{numbers[0], numbers.size() > 1 ? numbers[1] : 0}.rounded();
    } else if (name == "dim") {
        subject.dim = line.to_integer(value);
    } else if (name == "alpha") {
        subject.alpha = std::clamp(line.to_number(value), 0.0, 1.0);
    } else if (name == "tint") {
        // A digit at the end marks a single tone; otherwise the value names a dye. The caller has
        // ruled out an empty value, so size() - 1 cannot wrap.
        const bool flat = starts_with_digit(value.substr(value.size() - 1));
        const Paint paint = flat ? read_paint(line, value) : Paint{.dye = read_dye(line, value)};
        subject.tint = Tint{subject.costume.tone(paint.dye, paint.tone, line), flat};
    } else if (name == "box") {
        subject.box_is_picture = value == "picture";
        subject.box = Box{};
        if (value != "none" && value != "picture") {
            const std::vector<double> sides = read_numbers(line, value, 4, 4);
            subject.box = Box{floor_to_int(sides[0]), floor_to_int(sides[1]), floor_to_int(sides[2]),
                              floor_to_int(sides[3])};
        }
    } else {
        return false;
    }
    return true;
}

// Edits the motion as it stands, so these words belong after the animation they alter: `walk 12`
// sets the length to 12, while in `12 walk` use clears the motion and the 12 is lost.
bool Script::edit_motion(const SourceLine& line, std::string_view word) {
    const auto [name, value] = split(word, '=');
    Motion& motion = figure().motion;
    if (starts_with_digit(word)) {
        motion.set_length(read_count(line, word));
    } else if (word == "loop" || word == "once") {
        motion.loops = word == "loop";
    } else if (word == "mirror" || word == "mirror=legs") {
        motion.loops = true;
        motion.mirror = value.empty() ? Mirror::all : Mirror::legs;
    } else if (word == "reverse") {
        std::ranges::reverse(motion.frames);
    } else if (word == "pingpong") {
        // The end frames are not doubled: 0 1 2 3 becomes 0 1 2 3 2 1. One or two frames gain
        // none.
        for (int frame = motion.length() - 2; frame > 0; --frame)
            motion.frames.push_back(motion.frames[frame]);
        motion.loops = true;
    } else if (value.empty() && starts_with_letter(word)) {
        return false;
    } else if (name == "frames") {
        motion.retime(read_count(line, value));
    } else if (name == "hold") {
        motion.loops = false;
        motion.set_length(motion.length() + read_count(line, value, 0));
    } else if (name == "delay") {
        // The copy is needed: vector::insert with a count must not be given a reference into the
        // same vector.
        motion.frames.insert(motion.frames.begin(), read_count(line, value, 0), Pose(motion.frames.front()));
    } else if (name == "start") {
        // Wraps round: `start=7` on 5 frames gives 2, so the order becomes 2 3 4 0 1.
        const int first = read_count(line, value, 0) % motion.length();
        std::rotate(motion.frames.begin(), motion.frames.begin() + first, motion.frames.end());
    } else {
        // What is left is tried as a setting on the whole motion. A refusal hands the word to use;
        // touched matters only to keys and is dropped.
        Channels touched;
        return std::ranges::all_of(motion.frames,
                                   [&](Pose& pose) { return pose.assign(line, word, touched); });
    }
    return true;
}

// What `:frames` does depends on the kind: it picks frames out of an animation's or sprite's
// motion, but for anything else it limits the parts added since first_serial to those frames.
void Script::use(const SourceLine& line, std::string_view word, const Holding& holding) {
    const Use used(word);
    const Definition* definition = library_.find(used.name, line);
    if (definition == nullptr) line.fail(in_quotes(word) + " is neither an option nor anything defined");
    if (!used.holder.empty() && definition->kind != DefinitionKind::prop) {
        line.fail(in_quotes(used.name) + " is not a prop, so it cannot be held");
    }
    const int first_serial = figure().costume.serial();
    switch (definition->kind) {
        case DefinitionKind::animation:
        case DefinitionKind::sprite: {
            figure().motion = {};
            run(*definition);
            // Fetched after run, which may have added a figure and so moved the vector's contents.
            Motion& motion = figure().motion;
            if (used.frames == "last") {
                motion.keep({.first = motion.length() - 1});
            } else if (!used.frames.empty()) {
                motion.keep(read_range(line, used.frames));
            }
            return;
        }
        case DefinitionKind::prop: {
            const auto holder = look_up(holders, used.holder);
            if (!holder) line.fail("a prop is held @near, @far, @free, @free2 or @free3");
            // A prop used inside another takes the outer one's holding, so both follow one bone;
            // the inner holder is checked but has no effect.
            run(*definition,
                holding.prop.empty() ? Holding{definition->name, holder->first, holder->second} : holding);
            break;
        }
        case DefinitionKind::costume:
        case DefinitionKind::portrait:
            if (worn_.insert(definition).second) run(*definition);
            break;
        case DefinitionKind::head:
        case DefinitionKind::pose: run(*definition); break;
    }
    if (!used.frames.empty()) figure().costume.restrict(read_range(line, used.frames), first_serial);
}

/// Obeys one word of a key: a setting, a cue, a pose, or a frame of an animation.
void Script::strike(const SourceLine& line, std::string_view word, Pose& pose, Channels& touched, int depth) {
    if (pose.assign(line, word, touched)) return;
    const Definition* definition = library_.find(Use(word).name, line);
    if (definition == nullptr) line.fail(in_quotes(word) + " is neither a setting nor a pose");
    if (depth > deepest_use) line.fail(in_quotes(word) + " uses itself");
    if (definition->kind == DefinitionKind::pose) {
        const SourceLine& header = definition->header;
        // The pose's words go into the same pose and touched, so the key counts those channels as
        // its own, and later words can still override them.
        for (const std::string& each : std::span(header.words).subspan(2))
            strike(header, each, pose, touched, depth + 1);
        for (const SourceLine& more : definition->body) {
            for (const std::string& each : more.words) strike(more, each, pose, touched, depth + 1);
        }
    } else if (definition->kind == DefinitionKind::animation || definition->kind == DefinitionKind::sprite) {
        // A Script of its own keeps the animation's costume and figures out of this one. use trims
        // the motion to the frames asked for and the first one left is taken, so `walk:3` lends
        // frame 3.
        Script other(library_, palette_, is_portrait_, depth_ + 1);
        other.use(line, word, {});
        const Pose& borrowed = other.figures_.front().motion.frames.front();
        pose.values = borrowed.values;
        for (const auto& [cue, state] : borrowed.cues) pose.cues[cue] = state;
        touched.set();
    } else {
        line.fail(in_quotes(word) +
                  " is worn, so it belongs on the first line; a key shows or hides it with + or -");
    }
}

// Works in two passes: the first lengthens the motion to hold every range, so that the second can
// index its frames while it turns lines into keys.
void Script::read_keys(std::span<const SourceLine> lines) {
    std::vector<std::pair<FrameRange, const SourceLine*>> timed;
    Motion& motion = figure().motion;

    for (const SourceLine& line : lines) {
        FrameRange range = read_range(line, line.words[0]);
        // An open range runs to the present end, or covers one frame if it starts beyond: `4-`
        // gives 4 to 9 in ten frames, but 4 to 4 in three, which then grow to five.
        if (range.last == FrameRange::endless) range.last = std::max(range.first, motion.length() - 1);
        if (range.last >= most_frames) line.fail("that is too many frames");
        if (range.last >= motion.length()) motion.set_length(range.last + 1);
        timed.emplace_back(range, &line);
    }
    std::ranges::stable_sort(timed, {}, [](const auto& each) { return each.first.first; });

    std::vector<Key> keys;
    Channels keyed;
    for (const auto& [range, line] : timed) {
        Key key{range.first, motion.frames[range.first]};
        key.pose.cues.clear();
        for (std::size_t channel = 0; channel < channel_count; ++channel) {
            // Channels keyed earlier continue from the last key, because motion.frames does not
            // show new keys until lay_keys. keyed is filled only just before a key is pushed, so
            // back() exists.
            if (keyed[channel]) key.pose.values[channel] = keys.back().pose.values[channel];
        }
        Channels touched;
        for (const std::string& word : std::span(line->words).subspan(1)) {
            if (const auto approach = look_up(approaches, word)) {
                key.approach = *approach;
            } else {
                strike(*line, word, key.pose, touched, 0);
            }
        }
        // A line of nothing but cues leaves the movement alone, and with a range its cues end there.
        const bool only_cues = touched.none() && !key.pose.cues.empty();
        // `5-8 +spark` sets the cue on frames 5 to 8. `5 +spark`, or a line that also moves
        // something, sets it to the end, where later lines may change it.
        const int last = only_cues && holds(line->words[0], '-') ? range.last : motion.length() - 1;
        for (int frame = range.first; frame <= last; ++frame) {
            for (const auto& [cue, state] : key.pose.cues) motion.frames[frame].cues[cue] = state;
        }
        if (only_cues) continue;
        keyed |= touched;
        keys.push_back(key);
        // Two equal keys hold a range: `3-6` puts the same pose at 3 and at 6.
        if (range.last > range.first) keys.emplace_back(key).frame = range.last;
    }
    if (keys.empty()) return;
    // Sorted again because a range may end after the next key starts: `2-8` and `5` arrive as 2,
    // 8, 5.
    std::ranges::stable_sort(keys, {}, &Key::frame);

    motion.lay_keys(std::move(keys), keyed);
}

}  // namespace

std::vector<Figure> assemble(const Definition& definition, const Library& library, const Palette& palette) {
    Script script(library, palette, definition.kind == DefinitionKind::portrait);
    script.run(definition);
    return script.take();
}

}  // namespace mossbay::bake::figures
