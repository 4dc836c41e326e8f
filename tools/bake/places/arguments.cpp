/*
 * Hands out the words of a statement and removes each one as it is taken, so that finish can
 * complain of what is left. The words are pointers into the statement, which must outlive them.
 * Flags that may stand before plain words have to be asked for first, because plain takes the
 * first word without a key, whatever it says.
 */
#include "bake/places/arguments.hpp"

#include <algorithm>

namespace mossbay::bake::places {
namespace {

bool is_plain(const Word* word) { return word->key.empty(); }

// Gives null and leaves the list alone when nothing matches. Erasing keeps the others in order,
// which plain relies on.
const Word* take_first(std::vector<const Word*>& words, const auto& matches) {
    const auto found = std::ranges::find_if(words, matches);
    if (found == words.end()) return nullptr;
    const Word* word = *found;
    words.erase(found);
    return word;
}

}  // namespace

bool Arguments::has_plain() const { return std::ranges::any_of(words_, is_plain); }

const Word& Arguments::plain() {
    const Word* word = take_first(words_, is_plain);
    if (!word) throw Mistake("the line ends too soon");
    return *word;
}

// A quoted word is never a flag, so a text may read the same as a flag's name.
bool Arguments::flag(std::string_view name) {
    return take_first(
        words_, [&](const Word* word) { return is_plain(word) && !word->quoted && word->text == name; });
}

// If a key is given twice, the first is taken and the second stays behind for finish to report.
const Word* Arguments::option(std::string_view key) {
    return take_first(words_, [&](const Word* word) { return word->key == key; });
}

double Arguments::number(std::string_view key, double otherwise) {
    const Word* word = option(key);
    return word ? scope_.number(*word) : otherwise;
}

std::string Arguments::text(std::string_view key, std::string_view otherwise) {
    const Word* word = option(key);
    return word ? scope_.text(*word) : std::string(otherwise);
}

void Arguments::finish() const {
    if (words_.empty()) return;
    const Word& word = *words_.front();
    throw Mistake("'" + (word.key.empty() ? word.text : word.key + "=") + "' means nothing here");
}

std::vector<const Word*> words_of(const Statement& statement, std::size_t first) {
    std::vector<const Word*> words;
    for (std::size_t index = first; index < statement.words.size(); ++index)
        words.push_back(&statement.words[index]);
    return words;
}

std::vector<std::string> split_at(std::string_view text, char sign) {
    // There is at least one piece, even for empty text, and empty pieces are kept: "a,,b" split at
    // commas gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == sign) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

}  // namespace mossbay::bake::places
