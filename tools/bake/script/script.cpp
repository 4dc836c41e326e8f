/*
 * Turns script lines into the text of C++ table rows. compile_script collects the portraits in a
 * first pass, so that a page may name one declared further down, then cuts the lines into scenes,
 * pages and speech by taking runs off the front of a shrinking span. Rows are strings that follow
 * a #line marker naming their place in the script. Bad input goes to fail on the line at fault,
 * and the code after such a call relies on its not returning.
 */
#include "bake/script/script.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace mossbay::bake {
namespace {

constexpr int most_lines = 3;
constexpr int most_characters = 34;

struct Position {
    int x = 0, y = 0;
};

constexpr Position left{8, 32};
constexpr Position right{288, 32};

using Portraits = std::map<std::string, Position>;
using Lines = std::span<const SourceLine>;

// Bytes of the form 10xxxxxx continue a UTF-8 character and are left out, so an accented letter of
// two bytes counts as one.
int count_characters(std::string_view utf8) {
    const auto starts_character = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(utf8, starts_character));
}

std::string string_literal(std::string_view text) {
    std::string literal = "\"";
    for (const char byte : text) {
        if (byte == '"' || byte == '\\') literal += '\\';
        literal += byte;
    }
    return literal + '"';
}

std::string line_marker(const SourceLine& line) {
    // The number applies to the line after the marker, so the row must start right behind this
    // newline. Quoting the file name keeps the backslashes of a path intact.
    return "#line " + std::to_string(line.place.line) + " " + string_literal(line.place.file) + "\n";
}

Position parse_position(const SourceLine& line) {
    const std::string_view word = line.word(2);
    if (word == "left") return left;
    if (word == "right") return right;
    const std::size_t comma = word.find(',');
    // Without this check npos + 1 would wrap to 0, and the whole word would be read as both X and
    // Y.
    if (comma == std::string::npos) line.fail("a portrait stands left, right or at X,Y");
    return {line.to_integer(word.substr(0, comma)), line.to_integer(word.substr(comma + 1))};
}

Portraits collect_portraits(Lines lines) {
    Portraits portraits;
    for (const SourceLine& line : lines) {
        if (line.indent > 0 || line.word(0) != "portrait") continue;
        if (!portraits.emplace(line.word(1), parse_position(line)).second) {
            line.fail("the portrait '" + line.word(1) + "' is declared twice");
        }
    }
    return portraits;
}

/// The words that follow a heading. Each must be asked for, so that a misspelt one is reported.
class Options {
public:
    // Copies the words but keeps a reference to the heading, which must outlive this object.
    // `first` passes over what the caller reads itself: 2 for a scene or page, 1 for a beat.
    Options(const SourceLine& heading, std::size_t first) : heading_(heading) {
        for (std::size_t i = first; i < heading.words.size(); ++i) words_.push_back(heading.words[i]);
    }

    bool flag(const std::string& name) { return std::erase(words_, name) > 0; }

    /// Empty if the option is not given.
    std::string value(const std::string& name) {
        // Takes the first match; a second 'y=' stays in the list and is reported by finish,
        // whereas flag removes repeats.
        const auto found = std::ranges::find_if(
            words_, [&](const std::string& word) { return word.starts_with(name + "="); });
        if (found == words_.end()) return {};
        // Copied out before the erase, which invalidates `found`.
        std::string text = found->substr(name.size() + 1);
        if (text.empty()) heading_.fail("something is missing after '" + *found + "'");
        words_.erase(found);
        return text;
    }

    // Goes last: an option not yet asked for would count as misspelt.
    void finish() const {
        if (!words_.empty()) heading_.fail("'" + words_.front() + "' does not belong here");
    }

private:
    const SourceLine& heading_;
    std::vector<std::string> words_;
};

std::string camera_field(Options& options) {
    const std::string kind = options.value("camera");
    if (kind.empty()) return {};
    return ".camera = Kind::" + (kind == "player" ? "playerpar" : kind) + ", ";
}

std::string portrait_field(const SourceLine& heading, Options& options, const Portraits& portraits) {
    const std::string& name = heading.word(1);
    if (name == "nobody") return {};
    const auto found = portraits.find(name);
    if (found == portraits.end()) heading.fail("no portrait is called '" + name + "'");
    Position position = found->second;
    const bool across = options.flag("across");
    // Mirrors the portrait between the two standard places: 8 becomes 288, and 40 becomes 8 + 288
    // - 40 = 256.
    if (across) position.x = left.x + right.x - position.x;
    return ".portrait = Portrait{spr_portrait_" + name + ", " + std::to_string(position.x) + ", " +
           std::to_string(position.y) + (across ? ", true" : "") + "}, ";
}

std::string join_speech(const SourceLine& heading, Lines speech) {
    if (speech.empty()) heading.fail("this page has no text");
    // Index 3 is the fourth line, the first that does not fit, so the error points there.
    if (speech.size() > most_lines) speech[most_lines].fail("a page holds three lines at most");
    std::string text;
    for (const SourceLine& line : speech) {
        if (count_characters(line.text) > most_characters) {
            line.fail("this line is longer than " + std::to_string(most_characters) + " characters");
        }
        if (line.text.find('#') != std::string::npos) line.fail("'#' would break this line in two");
        text += (text.empty() ? "" : "#") + line.text;
    }
    return text;
}

std::string page_row(const SourceLine& heading, Lines speech, const Portraits& portraits) {
    const std::string text = join_speech(heading, speech);
    Options options(heading, 2);
    // Designated initialisers must follow the order of the struct's members, so these fields
    // cannot be reordered freely.
    std::string row = "{" + camera_field(options);
    row += portrait_field(heading, options, portraits);
    if (options.flag("red")) row += ".red = true, ";
    if (const std::string y = options.value("y"); !y.empty()) {
        row += ".top = " + std::to_string(heading.to_integer(y)) + ", ";
    }
    options.finish();
    return row + ".text = " + string_literal(text) + "},\n";
}

std::string beat_row(const SourceLine& heading, Lines speech) {
    if (!speech.empty()) speech.front().fail("nothing is said during a beat");
    Options options(heading, 1);
    std::string row = "{" + camera_field(options) + "},\n";
    options.finish();
    return row;
}

/// Takes from the front of `lines` the run that satisfies a test.
template <class Test>
Lines take_while(Lines& lines, Test test) {
    const Lines taken(lines.begin(), std::ranges::find_if_not(lines, test));
    lines = lines.subspan(taken.size());
    return taken;
}

// Needs a non-empty span. The reference is to the line itself, not to the span, and stays good
// after the span moves on.
const SourceLine& take_one(Lines& lines) {
    const SourceLine& line = lines.front();
    lines = lines.subspan(1);
    return line;
}

bool is_speech(const SourceLine& line) { return line.indent > 0; }

bool is_within_scene(const SourceLine& line) {
    return is_speech(line) || line.word(0) == "page" || line.word(0) == "beat";
}

std::string scene_row(const SourceLine& heading, Lines body, const Portraits& portraits) {
    if (body.empty()) heading.fail("this scene has no pages");
    Options options(heading, 2);
    std::string row = line_marker(heading) + "{.kind = Kind::" + heading.word(1) + ", " +
                      camera_field(options) + ".pages = {\n";
    options.finish();
    while (!body.empty()) {
        const SourceLine& page = take_one(body);
        if (is_speech(page)) page.fail("this line belongs to no page");
        const Lines speech = take_while(body, is_speech);
        // A marker per page, since the rows do not keep step with the script: three lines of
        // speech become one row.
        row += line_marker(page);
        row += page.word(0) == "beat" ? beat_row(page, speech) : page_row(page, speech, portraits);
    }
    return row + "}},\n";
}

}  // namespace

std::vector<SourceLine> read_script(const std::filesystem::path& folder) {
    std::vector<SourceLine> lines;
    for (const std::filesystem::path& file : find_sources(folder, ".txt")) {
        // Files are joined in the order of find_sources, which becomes the order of the rows;
        // portraits and scene names are thus shared between files.
        std::ranges::move(read_source(file), std::back_inserter(lines));
    }
    return lines;
}

std::string compile_script(const std::vector<SourceLine>& lines) {
    const Portraits portraits = collect_portraits(lines);
    std::set<std::string> scenes;
    std::string table = "// Generated from assets/scenes.\n";
    for (Lines rest = lines; !rest.empty();) {
        const SourceLine& heading = take_one(rest);
        // scene_row's run has already been taken, so such a line comes before the first scene or
        // after a portrait, which ends a scene.
        if (is_within_scene(heading)) heading.fail("this line belongs to no scene");
        if (heading.word(0) == "portrait") continue;
        if (heading.word(0) != "scene") heading.fail("expected scene, page, beat or portrait");
        if (!scenes.insert(heading.word(1)).second) {
            heading.fail("the scene '" + heading.word(1) + "' is written twice");
        }
        table += scene_row(heading, take_while(rest, is_within_scene), portraits);
    }
    return table;
}

}  // namespace mossbay::bake
