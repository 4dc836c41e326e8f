#pragma once

#include "bake/sounds/recipe.hpp"

namespace mossbay::bake::audio {

/// Reads a line from left to right. Whatever is amiss fails with the line's place.
class Words {
public:
    Words(const SourceLine& line, std::size_t first) : line_(line), next_(first) {}

    /// At the end of the line, or at the `|` before its effects.
    bool done() const { return next_ >= line_.words.size() || line_.words[next_] == "|"; }
    /// Moves past the next word if it is this one.
    bool accept(std::string_view word);

    const std::string& word() { return line_.word(next_++); }
    double number() { return line_.number(next_++); }
    double positive() { return to_positive(word()); }
    int count();
    /// "a,b,c"
    std::vector<std::string> list(char separator = ',');
    std::vector<double> positives(char separator = ',');
    /// "400>2000>300", or one number.
    Glide glide() { return {positives('>')}; }
    /// Whatever follows the `|`.
    Effects effects();

    const SourceLine& line() const { return line_; }
    /// Fails on the next word.
    [[noreturn]] void reject() const;

private:
    double to_positive(const std::string& digits) const;

    const SourceLine& line_;
    std::size_t next_;
};

}  // namespace mossbay::bake::audio
