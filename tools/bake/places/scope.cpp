/*
 * Works out the words of a statement as numbers or text. Words pass through up to three stages:
 * sums in braces are expanded, one of several alternatives is chosen, and the rest is looked up as
 * a variable or evaluated by a recursive descent parser. Parser and scope share the clock, the
 * variables and the random seed, so the order in which words are evaluated decides which random
 * numbers they get.
 */
#include "bake/places/scope.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/places/noise.hpp"

namespace mossbay::bake::places {
namespace {

std::string spelled(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    std::array<char, 320> digits;
    // Three decimals are kept, and adding 0.0 turns a negative zero into a plain one: -0.0001 is
    // spelled 0, not -0. The fixed format avoids exponents, which literal() does not read.
    const double rounded = std::round(std::get<double>(value) * 1000) / 1000 + 0.0;
    return {digits.data(),
            std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed).ptr};
}

class Arithmetic {
public:
    Arithmetic(Scope& scope, std::string_view text) : scope_(scope), whole_(text), rest_(text) {}

    double result() {
        const double value = comparison();
        // Leftover text is a fault, so 1<2<3 fails at its second sign. Infinity and NaN are caught
        // here too, which is why the division in product() needs no check for zero.
        if (!rest_.empty() || !std::isfinite(value) || std::abs(value) > 1e6) fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw Mistake("'" + std::string(whole_) + "' is not a number"); }

    bool take(std::string_view sign) {
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    double comparison() {
        const double left = run();
        if (take("==")) return left == run();
        if (take("!=")) return left != run();
        // The two-letter signs are tried before < and >, which would otherwise take the first
        // letter and leave a stray = for the right-hand side.
        if (take("<=")) return left <= run();
        if (take(">=")) return left >= run();
        if (take("<")) return left < run();
        if (take(">")) return left > run();
        return left;
    }

    // `a..b` is a in the first frame and b in the last.
    double run() {
        const double from = sum();
        if (!take("..")) return from;
        const Scope::Clock& clock = scope_.clock;
        // With 0..10 over five frames, the third gives 0 + 10 * 2 / 4 = 5. The divisor is at least
        // 1, so a range of a single frame yields its first value.
        return from + (sum() - from) * (clock.frame - clock.first) / std::max(clock.count - 1, 1);
    }

    double sum() {
        for (double value = product();;) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take("*")) {
                value *= factor();
            } else if (take("/")) {
                value /= factor();
            } else if (take("%")) {
                const double period = factor();
                // The remainder takes the sign of the period, so -1%4 is 3 and a falling value
                // still wraps round.
                value -= std::floor(value / period) * period;
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take("-")) return -factor();
        if (take("+")) return factor();
        if (take("(")) {
            const double value = comparison();
            if (!take(")")) fail();
            return value;
        }
        const std::string_view name = leading_name(rest_);
        if (name.empty()) return literal();
        rest_.remove_prefix(name.size());
        return take("(") ? call(name) : variable(name);
    }

    double literal() {
        // Cut before a range sign: from 0..5 the number parser would take the first dot as a
        // decimal point, and run() would no longer find its two dots.
        const std::string_view digits = rest_.substr(0, rest_.find(".."));
        double value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
        if (error != std::errc{}) fail();
        rest_.remove_prefix(static_cast<std::size_t>(end - digits.data()));
        return value;
    }

    double variable(std::string_view name) const {
        const Value* value = scope_.find(name);
        if (!value || !std::holds_alternative<double>(*value)) fail();
        return std::get<double>(*value);
    }

    double call(std::string_view name) {
        constexpr double degree = std::numbers::pi / 180;
        const double a = comparison();
        if (take(")")) {
            if (name == "sin") return std::sin(a * degree);
            if (name == "cos") return std::cos(a * degree);
            if (name == "abs") return std::abs(a);
            if (name == "int") return std::floor(a);
            if (name == "sqrt") return std::sqrt(a);
            fail();
        }
        if (!take(",")) fail();
        const double b = comparison();
        if (!take(")")) fail();
        if (name == "min") return std::min(a, b);
        if (name == "max") return std::max(a, b);
        // Drawn only once min and max are ruled out, so that these do not advance the seed and
        // change later draws.
        const std::uint32_t random = scope_.next_random();
        if (name == "rand") return a + (b - a) * unit(random);
        // Both ends count: for roll(1,6) and a unit value of .5 this is 1 + floor(6 * .5) = 4.
        if (name == "roll") return a + std::floor((b - a + 1) * unit(random));
        if (name == "flicker")
            return a + (b - a) * unit(mix(random, static_cast<std::uint32_t>(scope_.clock.frame)));
        fail();
    }

    Scope& scope_;
    std::string_view whole_;
    std::string_view rest_;
};

}  // namespace

bool is_hex_colour(std::string_view text) {
    return text.size() == 6 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

void Scope::restore(const Mark& mark) {
    // Drops what was set since the mark. The seed is not part of a mark, so random numbers drawn
    // inside a block still affect those after it.
    variables_.resize(mark.variables);
    hidden_ = mark.hidden;
    clock = mark.clock;
}

const Value* Scope::find(std::string_view name) const {
    // Searching from the end lets the latest setting of a name win. With 2 globals, 5 hidden and 7
    // variables in all, the indices 6, 5, 1 and 0 are looked at and 2 to 4 are skipped. The
    // pointer is good only until the variables change.
    for (std::size_t index = variables_.size(); index-- > 0;) {
        const bool visible = index >= hidden_ || index < globals_;
        if (visible && variables_[index].first == name) return &variables_[index].second;
    }
    return nullptr;
}

std::uint32_t Scope::next_random() { return seed_ = mix(seed_, 1); }

// `a|b|c` takes its turns frame by frame; `a?b?c` is one of them by chance.
std::string_view Scope::choose(std::string_view text) {
    for (const char sign : {'|', '?'}) {
        const auto count = static_cast<std::uint32_t>(std::ranges::count(text, sign)) + 1;
        // Text without a ? must not draw a random number, or plain words would shift the draws
        // that follow.
        if (count == 1) continue;
        const auto turn = sign == '|' ? static_cast<std::uint32_t>(clock.frame - clock.first) : next_random();
        // The bar splits first, and a ? then chooses within the part that is left. For a|b|c, the
        // fifth frame of a range has turn 4, and 4 % 3 = 1 skips one part and gives b.
        for (std::uint32_t skip = turn % count; skip > 0; --skip) text.remove_prefix(text.find(sign) + 1);
        text = text.substr(0, text.find(sign));
    }
    return text;
}

std::string Scope::expand(std::string_view text) {
    std::string result;
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw Mistake("a { is not closed");
        result += text.substr(0, open);
        // The content is treated as an unquoted word, so n{2+3} becomes n5. Braces do not nest:
        // the first closing brace ends the sum, and an inner opening one is then reported as not
        // closed.
        result += spelled(value({"", std::string(text.substr(open + 1, close - open - 1))}));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

double Scope::evaluate(std::string_view text) { return Arithmetic(*this, text).result(); }

double Scope::number(const Word& word) {
    if (word.text.find('{') == std::string::npos) return evaluate(choose(word.text));
    return evaluate(choose(expand(word.text)));
}

std::string Scope::text(const Word& word) {
    std::string expanded = expand(word.text);
    if (word.quoted) return expanded;
    const std::string_view chosen = choose(expanded), name = leading_name(chosen);
    const Value* variable = find(name);
    // Only text variables are replaced here; a leading number variable stays in place for value()
    // to evaluate as part of a sum.
    if (!variable || !std::holds_alternative<std::string>(*variable)) return std::string(chosen);
    return std::get<std::string>(*variable) + std::string(chosen.substr(name.size()));
}

Value Scope::value(const Word& word) {
    if (const Value* variable = word.quoted ? nullptr : find(word.text)) return *variable;
    std::string resolved = text(word);
    // Colours are sorted out before numbers, since 102030 could be either; here it stays text,
    // whereas number() would evaluate it.
    if (word.quoted || resolved.empty() || is_hex_colour(resolved.substr(0, resolved.find_first_of("@:")))) {
        return resolved;
    }
    const std::string_view name = leading_name(resolved);
    // A word that starts with a name is a sum only if that name is a visible variable or a call.
    // With n set to 4, n+1 gives 5; with no such variable it stays text.
    const bool numeric = name.empty()
                             ? std::string_view("0123456789+-.(").find(resolved[0]) != std::string_view::npos
                             : find(name) || resolved[name.size()] == '(';
    if (numeric) return evaluate(resolved);
    return resolved;
}

}  // namespace mossbay::bake::places
