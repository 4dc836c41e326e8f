/*
 * Reads the words of a drawing line into bones, dyes, paints, conditions and whole strokes.
 * read_stroke finds the first word in a table of verbs, and the entry found there decides the
 * form, whether a size comes next and how many points are needed. It then takes one paint and
 * walks the other words, each of which either changes the current bone or adds a vertex to it. Bad
 * words go to line.fail, and the code after such a call relies on it not returning.
 */
#include "bake/figures/stroke.hpp"

namespace mossbay::bake::figures {
namespace {

// The words need not match the enumerators: "near", "front" and "back" stand for the hems. A new
// bone has to be added here before a drawing can name it.
constexpr std::pair<std::string_view, BoneName> bones[] = {
    {"thigh", BoneName::thigh},   {"knee", BoneName::knee},     {"shin", BoneName::shin},
    {"foot", BoneName::foot},     {"upper", BoneName::upper},   {"elbow", BoneName::elbow},
    {"fore", BoneName::fore},     {"hand", BoneName::hand},     {"prop", BoneName::prop},
    {"pump", BoneName::pump},     {"hips", BoneName::hips},     {"torso", BoneName::torso},
    {"head", BoneName::head},     {"near", BoneName::hem_near}, {"front", BoneName::hem_front},
    {"back", BoneName::hem_back}, {"tail", BoneName::tail},     {"jaw", BoneName::jaw},
    {"origin", BoneName::origin}, {"floor", BoneName::floor},   {"pool", BoneName::pool},
    {"free", BoneName::free},     {"free2", BoneName::free2},   {"free3", BoneName::free3},
    {"root", BoneName::root},     {"face", BoneName::face}};

/// Each verb that adds to a part has a twin that paints only within it.
struct Verb {
    std::string_view adds, clipped;
    Form form;
    std::size_t least_points;
    // A number stands between the verb and the paint.
    bool sized = false;
    // Each vertex becomes a corner, and two points alone are widened into a rectangle. That is why
    // "polygon" asks for two points where "shape" asks for three.
    bool straight = false;
};

constexpr Verb verbs[] = {
    {"shape", "patch", Form::area, 3},     {"polygon", "panel", Form::area, 2, false, true},
    {"oval", "blot", Form::oval, 2},       {"stroke", "crease", Form::taper, 2, true},
    {"bar", "band", Form::bar, 2, true},   {"line", "seam", Form::line, 2},
    {"disc", "spot", Form::disc, 1, true}, {"pixel", "speck", Form::pixel, 1}};

/// Two opposite corners stand for a rectangle, and for the oval within it.
std::vector<Vertex> span(const Vertex& from, Point to, bool round) {
    const Point centre = (from.point + to) * 0.5;
    const Point half = to - centre;
    const int count = round ? 16 : 4;
    std::vector<Vertex> vertices;
    for (int index = 0; index < count; ++index) {
        // From (0,0) to (4,2) both centre and half are (2,1). Turning (1,1) by quarter circles
        // gives the four sign pairs, and so the four corners; the oval turns (1,0) in sixteen
        // steps instead.
        const Point unit = Point{1, round ? 0.0 : 1.0}.turned(360.0 * index / count);
        vertices.push_back({from.bone, centre + Point{unit.x * half.x, unit.y * half.y}, !round});
    }
    return vertices;
}

}  // namespace

void Condition::read(const SourceLine& line, std::string_view word) {
    // The first character decides, so a cue cannot begin with a digit. "-wet" gives the cue "wet"
    // with wanted false; a leading "+" is dropped.
    if (starts_with_digit(word)) {
        frames = read_range(line, word);
    } else {
        wanted = !word.starts_with('-');
        cue = word.substr(word.starts_with('-') || word.starts_with('+') ? 1 : 0);
    }
}

BoneName read_bone(const SourceLine& line, std::string_view word) {
    const auto bone = look_up(bones, word);
    if (!bone) line.fail("there is no bone " + in_quotes(word));
    return *bone;
}

Dye read_dye(const SourceLine& line, std::string_view word) {
    // This tests the last character. "night-1" gives "night" moved by -1, while a word that does
    // not end in a digit is all name. The shift has one digit: "night-12" fails, because a "1"
    // stands where the sign should be.
    if (word.size() > 2 && starts_with_digit(word.substr(word.size() - 1))) {
        const char sign = word[word.size() - 2];
        if (sign != '+' && sign != '-')
            line.fail(in_quotes(word) + " should be a ramp, such as night or night-1");
        return {std::string(word.substr(0, word.size() - 2)), (word.back() - '0') * (sign == '+' ? 1 : -1)};
    }
    return {std::string(word)};
}

Paint read_paint(const SourceLine& line, std::string_view word) {
    Paint paint;
    // The tildes come off first, so "night2.~" is read but "night2~." is not. A third tilde stays
    // on the word and fails the check for a digit below.
    for (; word.ends_with('~') && paint.dither < 2; ++paint.dither) word.remove_suffix(1);
    if (word == "cut") {
        paint.kind = Paint::Kind::cut;
        return paint;
    }
    paint.flat = word.ends_with('.');
    if (paint.flat) word.remove_suffix(1);
    // The comma check catches a point such as "3,4" standing where the paint was left out, which
    // would otherwise pass as tone 4 of a dye named "3,".
    if (word.size() < 2 || !starts_with_digit(word.substr(word.size() - 1)) || holds(word, ',')) {
        line.fail(in_quotes(word) +
                  " should be a paint, such as night2, night2., night2~, night2~~, -1, +1, =2 or cut");
    }
    // Only the last digit is the tone: "night2" is tone 2 of "night", and "-1" is a shift by -1.
    paint.tone = word.back() - '0';
    word.remove_suffix(1);
    if (word == "+" || word == "-") {
        paint.kind = Paint::Kind::shift;
        if (word == "-") paint.tone = -paint.tone;
    } else if (word == "=") {
        paint.kind = Paint::Kind::level;
    } else {
        paint.dye.name = word;
    }
    return paint;
}

std::optional<Stroke> read_stroke(const SourceLine& line, BoneName bone) {
    const std::string& name = line.words[0];
    const Verb* verb = std::ranges::find_if(
        verbs, [&](const Verb& each) { return each.adds == name || each.clipped == name; });
    if (verb == std::end(verbs)) return std::nullopt;

    Stroke stroke;
    stroke.form = verb->form;
    stroke.clipped = name == verb->clipped;
    std::size_t next = 1;
    // In "stroke 3 night2 hips 0,0 torso 0,-8" the size is 3, the paint is night2, and the two
    // points lie on different bones. Verbs without a size have their paint right after the verb.
    if (verb->sized) stroke.size = line.number(next++);
    stroke.paints.push_back(read_paint(line, line.word(next++)));
    for (; next < line.words.size(); ++next) {
        std::string_view word = line.words[next];
        if (starts_with_letter(word)) {
            // The bone holds for all points that follow, until another is named.
            bone = read_bone(line, word);
            continue;
        }
        const bool corner = word.ends_with('!');
        if (corner) word.remove_suffix(1);
        const std::vector<double> numbers = read_numbers(line, word, 2, 2);
        stroke.vertices.push_back({bone, {numbers[0], numbers[1]}, corner || verb->straight});
    }
    // This has to come before the call of span below, which reads the second vertex.
    if (stroke.vertices.size() < verb->least_points) {
        line.fail(name + " needs at least " + std::to_string(verb->least_points) + " points");
    }
    if (stroke.form == Form::oval || (verb->straight && stroke.vertices.size() == 2)) {
        // The new vertices all lie on the first point's bone; only the position of the second
        // point is used.
        stroke.vertices = span(stroke.vertices[0], stroke.vertices[1].point, stroke.form == Form::oval);
    }
    return stroke;
}

}  // namespace mossbay::bake::figures
