/*
 * Turns the definition of each kind into finished rules, and looks up kinds and variables by name.
 * Definitions gather as drafts through `define`; `seal` then copies them into a second table and
 * fills their gaps from the chain of parents. `rules` and `descends` read that second table, so
 * they need `seal` to have run first.
 */
#include "runtime/catalog.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mossbay {
namespace {

void inherit(Rules::Actions& own, const Rules::Actions& parents) {
    if (own.empty()) own = parents;
}

template <typename Item, std::size_t size>
void inherit(std::array<Item, size>& own, const std::array<Item, size>& parents) {
    for (std::size_t i = 0; i < size; ++i) inherit(own[i], parents[i]);
}

void inherit(Rules& own, const Rules& parent) {
    inherit(own.events, parent.events);
    inherit(own.timers, parent.timers);
    inherit(own.keys, parent.keys);
    // The parent may list one kind more than once. Checking against a copy taken beforehand lets
    // all of those entries through, where checking the growing list would stop after the first.
    const std::vector<Rules::Touch> own_touches = own.touches;
    for (const Rules::Touch& touch : parent.touches) {
        if (std::ranges::count(own_touches, touch.other, &Rules::Touch::other) == 0)
            own.touches.push_back(touch);
    }
    // Look and drawings go together: a kind with either of its own, or one marked invisible, takes
    // neither.
    if (!own.look && own.drawings.empty() && !own.invisible) {
        own.look = parent.look;
        own.drawings = parent.drawings;
    }
}

}  // namespace

Catalog::Catalog(Names kinds, Names variables)
    : kind_names_(kinds), variable_names_(variables), drafts_(kinds.size()) {
    for (std::size_t i = 0; i < kinds.size(); ++i) kinds_by_name_.emplace(kinds[i], static_cast<Kind>(i));
}

Behaviour& Catalog::define(Kind kind) { return define(kind, Behaviour()); }

Behaviour& Catalog::define(Kind kind, const Behaviour& family) {
    if (defined(kind)) throw std::logic_error("kind defined twice: " + std::string(name(kind)));
    return drafts_[index_of(kind)].emplace(family);
}

void Catalog::seal() {
    sealed_.clear();
    for (const auto& draft : drafts_) sealed_.push_back(draft ? draft->rules() : Rules{});
    // The table is full before the first gap is filled, so a parent may be numbered after its
    // child. Nearer ancestors come first, and so win over farther ones.
    for (Rules& own : sealed_) {
        for (auto parent = own.parent; parent; parent = rules(*parent).parent) inherit(own, rules(*parent));
    }
}

bool Catalog::descends(Kind kind, Kind ancestor) const {
    for (std::optional<Kind> link = kind; link; link = rules(*link).parent) {
        if (*link == ancestor) return true;
    }
    return false;
}

std::optional<Kind> Catalog::find_kind(std::string_view name) const {
    const auto found = kinds_by_name_.find(name);
    if (found == kinds_by_name_.end()) return std::nullopt;
    return found->second;
}

std::optional<Var> Catalog::find_variable(std::string_view name) const {
    // A current name wins over a former one.
    const auto found = std::ranges::find(variable_names_, name);
    if (found != variable_names_.end()) return static_cast<Var>(found - variable_names_.begin());
    const auto former = former_variables_.find(name);
    if (former == former_variables_.end()) return std::nullopt;
    return former->second;
}

void Catalog::rename_variable(std::string_view former_name, Var now) {
    former_variables_.emplace(former_name, now);
}

}  // namespace mossbay
