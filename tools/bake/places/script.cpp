/*
 * Parses source lines into trees of statements and keeps the declarations of all files under their
 * names. Indentation decides what belongs to what. Once the lines of a file are in, each
 * declaration gets a summary of its lines and of the names in them; fingerprints follow those
 * names from one declaration to the next, while lookups rank declarations of the same name by how
 * near their file is.
 */
#include "bake/places/script.hpp"

#include <algorithm>
#include <cctype>

#include "bake/places/noise.hpp"

namespace mossbay::bake::places {
namespace {

bool is_space(char letter) { return letter == ' ' || letter == '\t' || letter == '\r'; }

// The length of a leading `key=`, without the sign; `a==b` has none.
std::size_t key_length(std::string_view text) {
    const std::size_t end = leading_name(text).size();
    return text.substr(end).starts_with('=') && !text.substr(end).starts_with("==") ? end : 0;
}

void split(std::string_view text, Statement& statement) {
    while (true) {
        while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
        if (text.empty()) return;
        Word word;
        if (const std::size_t length = key_length(text)) {
            word.key = text.substr(0, length);
            text.remove_prefix(length + 1);
        }
        word.quoted = text.starts_with('"');
        // A plain word that runs to the end of the text gets its size as the end, which leaves
        // npos to mean just one thing below: an unclosed quotation.
        const std::size_t end =
            word.quoted ? text.find('"', 1) : std::min(text.find_first_of(" \t\r"), text.size());
        if (end == std::string_view::npos) statement.fail("a quotation mark is not closed");
        word.text = word.quoted ? text.substr(1, end - 1) : text.substr(0, end);
        text.remove_prefix(end + word.quoted);
        // Keys and texts are mixed in order, so the seed depends on the words alone: moving a line
        // or changing its spacing keeps its random choices.
        statement.seed = mix(mix(statement.seed, word.key), word.text);
        statement.words.push_back(std::move(word));
    }
}

bool is_picture(const Statement& statement) {
    const std::string& sort = sort_of(statement);
    return sort == "prop" || sort == "sprite" || sort == "place";
}

bool is_declaration(const Statement& statement) {
    return is_picture(statement) || sort_of(statement) == "part" || sort_of(statement) == "material";
}

std::string_view folder_of(std::string_view file) { return file.substr(0, file.rfind('/') + 1); }

// A higher rank is nearer: the file itself, then a kit folder, then the same folder, and 0 for
// anywhere else.
int nearness(const Statement& declaration, const std::string& file) {
    if (declaration.file() == file) return 3;
    if (folder_of(declaration.file()).ends_with("/kit/")) return 2;
    return folder_of(declaration.file()) == folder_of(file);
}

}  // namespace

std::string_view leading_name(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return {};
    std::size_t end = 0;
    // The casts matter because isalnum is undefined for negative values, which a plain char can
    // hold for letters beyond ASCII.
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
        ++end;
    return text.substr(0, end);
}

void Library::add(const std::vector<SourceLine>& lines) {
    struct Open {
        int indent;
        Statement* statement;
    };
    std::vector<Open> open;
    const std::size_t first = declarations_.size();
    for (const SourceLine& line : lines) {
        Statement statement;
        statement.source = line;
        split(line.text, statement);
        const int indent = line.indent;
        if (indent == 0 && is_declaration(statement)) {
            // The indent of -1 is below that of any line in the body, so the loop that closes
            // statements stops at the declaration and the stack does not run empty. The deque
            // keeps earlier declarations where they are, as the pointers in the indexes require.
            open = {{-1, &declarations_.emplace_back(std::move(statement))}};
            index(declarations_.back());
            continue;
        }
        if (open.empty()) statement.fail("expected part, material, prop, sprite or place");
        while (open.back().indent >= indent) open.pop_back();
        // Only the ancestors of the current line are still open, so a body that grows and moves
        // its elements leaves no pointer on the stack dangling. With indents 2, 4, 2 the last line
        // closes both others and joins the declaration.
        open.push_back({indent, &open.back().statement->body.emplace_back(std::move(statement))});
    }
    // Summaries have to wait until all lines are read, because a declaration is indexed when its
    // body is still empty.
    for (std::size_t next = first; next < declarations_.size(); ++next) {
        summarise(declarations_[next], summaries_[&declarations_[next]]);
    }
}

void Library::summarise(const Statement& statement, Summary& summary) {
    summary.lines.add(statement.source);
    for (const Word& word : statement.words) {
        for (std::string_view rest = word.text; !word.quoted && !rest.empty();) {
            const std::string_view name = leading_name(rest);
            if (!name.empty()) summary.names.emplace(name);
            // A sign or digit that starts no name is skipped singly, so 2*wood+h yields wood and
            // h. Names that no declaration bears do no harm; fingerprint() passes over them.
            rest.remove_prefix(std::max<std::size_t>(name.size(), 1));
        }
    }
    for (const Statement& inner : statement.body) summarise(inner, summary);
}

Fingerprint Library::fingerprint(const Statement& declaration) const {
    Fingerprint result;
    std::vector<const Statement*> reached = {&declaration};
    // The list grows while it is walked, hence the index. Each declaration enters once, so those
    // that refer to each other do not loop forever.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Summary& summary = summaries_.at(reached[next]);
        // The file counts as well as the lines, since find() chooses among namesakes by file.
        result.add(reached[next]->file()).add(summary.lines);
        for (const std::string& name : summary.names) {
            const auto found = by_name_.find(name);
            if (found == by_name_.end()) continue;
            // All namesakes are followed, not just the one that find() would choose, so a change
            // to any of them changes the fingerprint.
            for (const Statement* other : found->second) {
                if (std::ranges::find(reached, other) == reached.end()) reached.push_back(other);
            }
        }
    }
    return result;
}

void Library::index(const Statement& declaration) {
    if (declaration.words.size() < 2) declaration.fail("a " + sort_of(declaration) + " needs a name");
    const std::string& name = name_of(declaration);
    if (is_picture(declaration) != name.starts_with("spr_")) {
        declaration.fail("the names of props, sprites and places start with spr_, and no others do");
    }
    auto& namesakes = by_name_[name];
    for (const Statement* other : namesakes) {
        // A picture's name is unique across all files. Parts and materials share one set of names,
        // which may be used again in another file but not within the same one.
        if (is_picture(declaration) || other->file() == declaration.file()) {
            declaration.fail(name + " is already declared at " + other->where());
        }
    }
    namesakes.push_back(&declaration);
    if (is_picture(declaration)) pictures_.push_back(&declaration);
}

const Statement* Library::find(std::string_view name, const std::string& file) const {
    const auto found = by_name_.find(name);
    if (found == by_name_.end()) return nullptr;
    const auto rank = [&](const Statement* declaration) { return nearness(*declaration, file); };
    const Statement* best = std::ranges::max(found->second, {}, rank);
    for (const Statement* other : found->second) {
        // A tie for the nearest is an error rather than a silent choice: two kit files with the
        // same name both rank 2, and only a declaration in the asking file itself would settle it.
        if (other != best && rank(other) == rank(best)) {
            throw Mistake(std::string(name) + " is declared at both " + best->where() + " and " +
                          other->where());
        }
    }
    return best;
}

}  // namespace mossbay::bake::places
