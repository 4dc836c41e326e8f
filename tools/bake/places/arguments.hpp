#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/places/scope.hpp"

namespace mossbay::bake::places {

/// The words of a line that have not been used yet. Plain ones go in order, `key=value` ones by name.
class Arguments {
public:
    Arguments(Scope& scope, std::vector<const Word*> words) : scope_(scope), words_(std::move(words)) {}

    bool has_plain() const;
    const Word& plain();
    double number() { return scope_.number(plain()); }
    std::string text() { return scope_.text(plain()); }

    /// Whether this plain word is anywhere among them.
    bool flag(std::string_view name);
    const Word* option(std::string_view key);
    double number(std::string_view key, double otherwise);
    std::string text(std::string_view key, std::string_view otherwise);

    std::vector<const Word*> take_rest() { return std::exchange(words_, {}); }
    /// Complains of a word that nothing has asked for.
    void finish() const;

private:
    Scope& scope_;
    std::vector<const Word*> words_;
};

std::vector<const Word*> words_of(const Statement& statement, std::size_t first = 0);
std::vector<std::string> split_at(std::string_view text, char sign);

}  // namespace mossbay::bake::places
