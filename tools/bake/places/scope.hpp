// Variables, and the arithmetic that may stand wherever a number does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bake/places/script.hpp"

namespace mossbay::bake::places {

using Value = std::variant<double, std::string>;

bool is_hex_colour(std::string_view text);

class Scope {
public:
    /// Where the picture is in its animation. A `frame` line narrows the range that values run over.
    struct Clock {
        int frame = 0;
        int first = 0;
        int count = 1;
    };

    /// Everything that a block of lines must leave as it found it.
    struct Mark {
        std::size_t variables;
        std::size_t hidden;
        Clock clock;
    };

    Clock clock;

    Mark mark() const { return {variables_.size(), hidden_, clock}; }
    void restore(const Mark& mark);

    void set(std::string name, Value value) { variables_.emplace_back(std::move(name), std::move(value)); }
    /// What has been set so far stays visible inside every part.
    void make_global() { globals_ = variables_.size(); }
    /// A part does not see the variables of the line that uses it.
    void hide_locals() { hidden_ = variables_.size(); }
    const Value* find(std::string_view name) const;

    void reseed(std::uint32_t seed) { seed_ = seed; }
    std::uint32_t next_random();

    double number(const Word& word);
    /// With its choices made, its {sums} worked out and a leading variable replaced.
    std::string text(const Word& word);
    Value value(const Word& word);

private:
    std::string_view choose(std::string_view text);
    std::string expand(std::string_view text);
    double evaluate(std::string_view text);

    std::vector<std::pair<std::string, Value>> variables_;
    std::size_t globals_ = 0;
    std::size_t hidden_ = 0;
    std::uint32_t seed_ = 0;
};

}  // namespace mossbay::bake::places
