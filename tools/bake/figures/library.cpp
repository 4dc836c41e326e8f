/*
 * Sorts the lines of many sources into named definitions, then answers which definition a name
 * means and what a definition depends on. add() appends to a deque, whose elements stay where they
 * are as it grows, so the pointers in by_name_ stay good. Both find() and fingerprint() search
 * that index, so all files have to be added before either is asked: a later file may hold a nearer
 * definition or another one to cover.
 */
#include "bake/figures/library.hpp"

#include <algorithm>

#include "bake/figures/words.hpp"

namespace mossbay::bake::figures {
namespace {

constexpr std::pair<std::string_view, DefinitionKind> kinds[] = {
    {"costume", DefinitionKind::costume},     {"head", DefinitionKind::head},
    {"prop", DefinitionKind::prop},           {"pose", DefinitionKind::pose},
    {"animation", DefinitionKind::animation}, {"sprite", DefinitionKind::sprite},
    {"portrait", DefinitionKind::portrait}};

// Higher is nearer. Two files that share a library folder score 2, not 1, because the folder is
// compared first.
int nearness(const std::filesystem::path& file, const std::filesystem::path& asker) {
    if (file == asker) return 3;
    if (file.parent_path() == asker.parent_path()) return 2;
    return file.parent_path().filename() == "library" ? 1 : 0;
}

}  // namespace

void Library::add(const std::vector<SourceLine>& lines) {
    // Starts as null on each call, so a source cannot continue the last definition of the one
    // before it.
    Definition* open = nullptr;
    for (const SourceLine& line : lines) {
        if (line.words[0] == "role") {
            roles_.push_back(line);
        } else if (const auto kind = look_up(kinds, line.words[0])) {
            const std::string& name = line.word(1);
            // A name may recur in other files, and find() chooses among them. Only a repeat within
            // one file fails here.
            for (auto [other, end] = by_name_.equal_range(name); other != end; ++other) {
                const SourcePlace& place = other->second->header.place;
                if (place.file == line.place.file) {
                    line.fail(in_quotes(name) + " is already defined at " + place.to_string());
                }
            }
            open = &definitions_.emplace_back(Definition{*kind, name, line, {}});
            by_name_.emplace(name, open);
        } else if (open != nullptr) {
            open->body.push_back(line);
        } else {
            line.fail("expected costume, head, prop, pose, animation, sprite or portrait");
        }
    }
}

const Definition* Library::find(std::string_view name, const SourceLine& asker) const {
    const Definition* best = nullptr;
    const Definition* rival = nullptr;
    int best_nearness = -1;
    for (auto [entry, end] = by_name_.equal_range(name); entry != end; ++entry) {
        const Definition* candidate = entry->second;
        // Compares addresses, not text: a definition that asks from its own stored header skips
        // itself, and can build on a namesake elsewhere.
        if (&candidate->header == &asker) continue;
        const int near = nearness(candidate->header.place.file, asker.place.file);
        // A tie counts only at the best nearness. Scores of 0, 0 and 2 give no rival, since the 2
        // clears it.
        if (near == best_nearness) rival = candidate;
        if (near > best_nearness) {
            best = candidate;
            best_nearness = near;
            rival = nullptr;
        }
    }
    if (rival != nullptr) {
        asker.fail(in_quotes(name) + " is defined both at " + best->header.place.to_string() + " and at " +
                   rival->header.place.to_string());
    }
    return best;
}

Fingerprint Library::fingerprint(const Definition& definition) const {
    std::vector<const Definition*> used{&definition};
    const auto follow = [&](const SourceLine& line) {
        for (const std::string_view word : line.words) {
            if (!starts_with_letter(word)) continue;
            // Cuts a word such as hat@3,4 down to hat before the lookup.
            const std::string_view name = word.substr(0, word.find_first_of(":@"));
            // Follows each definition of the name, not just the one that find() would choose, so
            // the fingerprint may cover more than is used. Listing each once lets circular
            // references end.
            for (auto [entry, end] = by_name_.equal_range(name); entry != end; ++entry) {
                if (std::ranges::find(used, entry->second) == used.end()) used.push_back(entry->second);
            }
        }
    };
    Fingerprint result;
    result.add(roles_);
    std::size_t next = 0;
    while (next < used.size()) {  // The list grows as it is followed.
        const Definition& current = *used[next++];
        result.add(current.header).add(current.body);
        follow(current.header);
        for (const SourceLine& line : current.body) follow(line);
    }
    return result;
}

}  // namespace mossbay::bake::figures
