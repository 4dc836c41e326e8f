/*
 * Cuts source text into lines of words, dropping blank lines and comments but keeping each line's
 * number for error messages. Parsers then ask a `SourceLine` for words and numbers, and a missing
 * or malformed one throws a `SourceError` that names the file and line.
 */
#include "bake/core/source.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/core/files.hpp"

namespace mossbay::bake {
namespace {

constexpr std::string_view blanks = " \t\r";

template <class Number>
bool parse_number(std::string_view digits, Number& value) {
    // `std::from_chars` does not accept a leading plus. It also stops quietly at the first
    // character that does not fit, so `end == last` is what refuses "12px".
    if (digits.starts_with('+')) digits.remove_prefix(1);
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    return error == std::errc{} && end == last;
}

// `end` stays behind the last word before a comment, which trims `text`. "  box 1 2  # note" gives
// indent 2, text "box 1 2" and three words. A word such as "#door" is kept, since only a lone "#"
// starts a comment. A tab counts as 1 in the indent.
SourceLine split_line(std::string_view text, SourcePlace place) {
    SourceLine line{.place = std::move(place)};
    const std::size_t first = text.find_first_not_of(blanks);
    std::size_t end = 0;
    for (std::size_t start = first; start != std::string_view::npos;
         start = text.find_first_not_of(blanks, end)) {
        // For the last word the search returns `npos`, and `substr` cuts the oversized length to
        // what is left.
        const std::string_view word = text.substr(start, text.find_first_of(blanks, start) - start);
        if (word == "#") break;
        line.words.emplace_back(word);
        end = start + word.size();
    }
    if (!line.words.empty()) {
        line.indent = static_cast<int>(first);
        line.text = text.substr(first, end - first);
    }
    return line;
}

}  // namespace

std::string SourcePlace::to_string() const { return file + ":" + std::to_string(line); }

SourceError::SourceError(const SourcePlace& place, const std::string& message)
    : std::runtime_error(place.to_string() + ": " + message) {}

const std::string& SourceLine::word(std::size_t index) const {
    // `words.back()` relies on `words` holding at least one word, which `parse_source` ensures by
    // dropping empty lines.
    if (index >= words.size()) fail("something is missing after '" + words.back() + "'");
    return words[index];
}

int SourceLine::to_integer(std::string_view digits) const {
    int value = 0;
    if (!parse_number(digits, value)) fail("'" + std::string(digits) + "' is not a whole number");
    return value;
}

double SourceLine::to_number(std::string_view digits) const {
    double value = 0;
    // `std::from_chars` reads "inf" and "nan" as valid doubles, hence the second test.
    if (!parse_number(digits, value) || !std::isfinite(value)) {
        fail("'" + std::string(digits) + "' is not a number");
    }
    return value;
}

std::vector<SourceLine> parse_source(std::string_view text, const std::string& file) {
    std::vector<SourceLine> lines;
    // `number` also counts the lines that are dropped, so places match what an editor shows.
    for (int number = 1; !text.empty(); ++number) {
        // A last line without a newline runs to the end of the text.
        const std::size_t length = std::min(text.find('\n'), text.size());
        SourceLine line = split_line(text.substr(0, length), {file, number});
        if (!line.words.empty()) lines.push_back(std::move(line));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return lines;
}

std::vector<SourceLine> read_source(const std::filesystem::path& file) {
    return parse_source(read_file(file), file.string());
}

std::vector<std::filesystem::path> find_sources(const std::filesystem::path& folder,
                                                std::string_view extension) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directories are listed in no particular order; sorting makes builds repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace mossbay::bake
