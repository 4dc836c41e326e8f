#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/behaviour.hpp"

namespace mossbay {

/// Every kind's rules. It is written once, sealed, and then shared by any number of worlds.
class Catalog {
public:
    using Names = std::span<const std::string_view>;

    /// The names are in the order of the enumerators, and outlive the catalog.
    Catalog(Names kinds, Names variables);

    /// Returns the definition, to be added to. Defining a kind twice is an error.
    Behaviour& define(Kind kind);
    Behaviour& define(Kind kind, const Behaviour& family);
    /// Hands each parent's events down to the children that lack them.
    void seal();

    const Rules& rules(Kind kind) const { return sealed_[index_of(kind)]; }
    bool defined(Kind kind) const { return drafts_[index_of(kind)].has_value(); }
    /// True also for the kind itself.
    bool descends(Kind kind, Kind ancestor) const;

    Names kind_names() const { return kind_names_; }
    Names variable_names() const { return variable_names_; }
    std::string_view name(Kind kind) const { return kind_names_[index_of(kind)]; }
    std::optional<Kind> find_kind(std::string_view name) const;
    /// Also by a name that the variable had before (see `rename_variable`).
    std::optional<Var> find_variable(std::string_view name) const;
    /// So that snapshots written under a variable's former name still read. The name outlives the catalog.
    void rename_variable(std::string_view former_name, Var now);

private:
    Names kind_names_;
    Names variable_names_;
    std::unordered_map<std::string_view, Kind> kinds_by_name_;
    std::unordered_map<std::string_view, Var> former_variables_;
    std::vector<std::optional<Behaviour>> drafts_;
    std::vector<Rules> sealed_;
};

}  // namespace mossbay
