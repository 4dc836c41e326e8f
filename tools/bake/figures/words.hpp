/*
 * Cuts short texts into numbers and frame ranges, and finds words in fixed tables. split does the
 * cutting for both readers and returns views into the caller's text, so that text must outlive
 * them. Malformed input is reported through the SourceLine that is passed along.
 */
#pragma once

#include <cctype>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/core/source.hpp"

namespace mossbay::bake::figures {

/// What stands before and after the first separator; without one, the text and nothing.
inline std::pair<std::string_view, std::string_view> split(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    // Only the first separator counts: "1,2,3" gives "1" and "2,3", which lets read_numbers peel
    // off one number at a time.
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

inline bool holds(std::string_view text, char letter) { return text.find(letter) != std::string_view::npos; }

inline bool starts_with_digit(std::string_view text) {
    // The cast is needed because isdigit is undefined for negative values, which a plain char
    // outside ASCII may have.
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) != 0;
}

inline bool starts_with_letter(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) != 0;
}

inline std::string in_quotes(std::string_view text) { return "'" + std::string(text) + "'"; }

/// The numbers of "1,2.5,-3".
inline std::vector<double> read_numbers(const SourceLine& line, std::string_view text, std::size_t least,
                                        std::size_t most) {
    std::vector<double> numbers;
    // The loop stops once nothing is left, so empty text gives no numbers and a trailing comma
    // adds none.
    for (std::string_view rest = text; !rest.empty(); rest = split(rest, ',').second) {
        numbers.push_back(line.to_number(split(rest, ',').first));
    }
    if (numbers.size() < least || numbers.size() > most) {
        line.fail(in_quotes(text) + " should be " + std::to_string(least) + " numbers joined by commas");
    }
    return numbers;
}

/// Both ends count.
struct FrameRange {
    // As the largest int, it lets an open range pass through contains without a case of its own.
    static constexpr int endless = std::numeric_limits<int>::max();
    int first = 0;
    int last = endless;

    bool contains(int frame) const { return frame >= first && frame <= last; }
};

/// "7", "7-12", or "7-" for all that follow.
inline FrameRange read_range(const SourceLine& line, std::string_view text) {
    const auto [first, last] = split(text, '-');
    FrameRange range{.first = line.to_integer(first)};
    // Both "7" and "7-" leave the second part empty, so the dash itself has to be looked for. "7"
    // becomes 7 to 7, and "7-" keeps the endless default.
    if (!holds(text, '-')) range.last = range.first;
    if (!last.empty()) range.last = line.to_integer(last);
    if (range.last < range.first) line.fail("the frames " + in_quotes(text) + " run backward");
    return range;
}

/// Looks a word up in a table of pairs.
template <class Value, std::size_t count>
std::optional<Value> look_up(const std::pair<std::string_view, Value> (&table)[count],
                             std::string_view word) {
    // The table is searched in order, and the first match wins.
    for (const auto& [name, value] : table) {
        if (name == word) return value;
    }
    return std::nullopt;
}

}  // namespace mossbay::bake::figures
