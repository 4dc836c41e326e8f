#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "bake/core/job.hpp"

namespace mossbay::bake::figures {

enum class DefinitionKind { costume, head, prop, pose, animation, sprite, portrait };

/// A named block of a source. To use it is to run its lines on the figure being made.
struct Definition {
    DefinitionKind kind;
    std::string name;
    SourceLine header;
    std::vector<SourceLine> body;
};

/// Everything that one family of sources defines.
class Library {
public:
    void add(const std::vector<SourceLine>& lines);

    /// Null if nothing has the name. Of several, the one nearest to the line that asks wins: its own
    /// file's, then its folder's, then the one in library/.
    const Definition* find(std::string_view name, const SourceLine& asker) const;

    /// Covers the definition and all that it uses.
    Fingerprint fingerprint(const Definition& definition) const;

    const std::deque<Definition>& definitions() const { return definitions_; }
    /// The `role NAME RAMP` lines.
    const std::vector<SourceLine>& roles() const { return roles_; }

private:
    std::deque<Definition> definitions_;
    std::multimap<std::string, const Definition*, std::less<>> by_name_;
    std::vector<SourceLine> roles_;
};

}  // namespace mossbay::bake::figures
