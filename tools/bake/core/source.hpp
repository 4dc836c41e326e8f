#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mossbay::bake {

struct SourcePlace {
    std::string file;
    int line = 0;

    /// "file:line", the form that editors jump to.
    std::string to_string() const;
};

/// A mistake in a source. `what()` reads "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const SourcePlace& place, const std::string& message);
};

/// A line of a source that holds more than blanks and a comment.
struct SourceLine {
    SourcePlace place;
    int indent = 0;
    std::string text;                ///< Without its indent, its comment and trailing blanks.
    std::vector<std::string> words;  ///< `text` split at blanks; never empty.

    /// These fail with the line's place if the word is missing or is not a number.
    const std::string& word(std::size_t index) const;
    int integer(std::size_t index) const { return to_integer(word(index)); }
    double number(std::size_t index) const { return to_number(word(index)); }
    int to_integer(std::string_view digits) const;
    double to_number(std::string_view digits) const;

    [[noreturn]] void fail(const std::string& message) const { throw SourceError(place, message); }
};

/// Splits text into lines. A `#` that stands alone as a word starts a comment.
std::vector<SourceLine> parse_source(std::string_view text, const std::string& file);
std::vector<SourceLine> read_source(const std::filesystem::path& file);

/// The files with this extension (".art") at any depth under a folder, sorted; none if it is absent.
std::vector<std::filesystem::path> find_sources(const std::filesystem::path& folder,
                                                std::string_view extension);

}  // namespace mossbay::bake
