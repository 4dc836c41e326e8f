// The text of *.art files as a tree of statements. assets/places/README.md describes the language.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/job.hpp"

namespace mossbay::bake::places {

/// A fault in a source, thrown by code that does not know the line; whoever does adds it.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The name that a text starts with, if any.
std::string_view leading_name(std::string_view text);

struct Word {
    std::string key;  ///< Of `key=text`; empty for a plain word.
    std::string text;
    bool quoted = false;
};

struct Statement {
    SourceLine source;
    std::uint32_t seed = 0;  ///< From its words, so that editing one line does not reshuffle the others.
    std::vector<Word> words;
    std::vector<Statement> body;  ///< The lines indented under it.

    const std::string& file() const { return source.place.file; }
    std::string where() const { return source.place.to_string(); }
    [[noreturn]] void fail(const std::string& message) const { source.fail(message); }
};

/// A declaration is a statement that starts with its sort and its name.
inline const std::string& sort_of(const Statement& declaration) { return declaration.words[0].text; }
inline const std::string& name_of(const Statement& declaration) { return declaration.words[1].text; }

/// The declarations of all files.
class Library {
public:
    void add(const std::vector<SourceLine>& lines);

    /// The props, sprites and places.
    const std::vector<const Statement*>& pictures() const { return pictures_; }

    /// What a name means in a file: its own, else the kit's, else its folder's, else the only one there is.
    const Statement* find(std::string_view name, const std::string& file) const;

    /// Of a declaration and of everything that it may lead to.
    Fingerprint fingerprint(const Statement& declaration) const;

private:
    struct Summary {
        Fingerprint lines;
        std::set<std::string, std::less<>> names;
    };

    static void summarise(const Statement& statement, Summary& summary);
    void index(const Statement& declaration);

    std::deque<Statement> declarations_;
    std::vector<const Statement*> pictures_;
    std::map<std::string, std::vector<const Statement*>, std::less<>> by_name_;
    std::map<const Statement*, Summary> summaries_;
};

}  // namespace mossbay::bake::places
