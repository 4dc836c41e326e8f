/*
 * Reads a line through one index, next_, which the reading methods move forward, so the order of
 * the caller's calls is the grammar of the line.
 */
#include "bake/sounds/words.hpp"

#include <sstream>

namespace mossbay::bake::audio {

bool Words::accept(std::string_view word) {
    if (next_ >= line_.words.size() || line_.words[next_] != word) return false;
    ++next_;
    return true;
}

int Words::count() {
    const int value = line_.integer(next_++);
    if (value < 1) line_.fail("a count starts at 1");
    return value;
}

std::vector<std::string> Words::list(char separator) {
    std::vector<std::string> items;
    std::istringstream text(word());
    // An empty item in the middle is kept, but a separator at the end adds none: "a,,b" gives
    // three items and "a,b," two.
    for (std::string item; std::getline(text, item, separator);) items.push_back(item);
    return items;
}

std::vector<double> Words::positives(char separator) {
    std::vector<double> values;
    for (const std::string& item : list(separator)) values.push_back(to_positive(item));
    return values;
}

Effects Words::effects() {
    // Words left over before the bar are an error, so this call comes after all other reading.
    // With no bar the list is empty.
    if (!done()) reject();
    accept("|");
    return {line_.place, {line_.words.begin() + next_, line_.words.end()}};
}

void Words::reject() const { line_.fail("'" + line_.word(next_) + "' means nothing here"); }

double Words::to_positive(const std::string& digits) const {
    const double value = line_.to_number(digits);
    if (value <= 0) line_.fail("'" + digits + "' must be above zero");
    return value;
}

}  // namespace mossbay::bake::audio
