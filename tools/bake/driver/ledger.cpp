/*
 * Carries over from one bake to the next what each output came from: the constructor fills the map
 * from a tab-separated file, `keep_only` rewrites that file with just the wanted names, and
 * `record` adds a line to its end.
 */
#include "bake/driver/ledger.hpp"

#include <fstream>

#include "bake/core/files.hpp"

namespace mossbay::bake {
namespace {

// Neither the name nor the words may be empty or hold blanks, since the constructor reads them
// back with `>>`.
std::string line_of(const std::string& name, const Ledger::Entry& entry) {
    return name + '\t' + std::to_string(entry.fingerprint) + '\t' + entry.words + '\t' + entry.row + '\n';
}

}  // namespace

Ledger::Ledger(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream in(file_);
    std::string name;
    Entry entry;
    // A last line that lacks its end was cut short.
    while (in >> name >> entry.fingerprint >> entry.words >> std::ws && std::getline(in, entry.row) &&
           !in.eof()) {
        // A name recorded twice has two lines in the file, and the later one wins.
        entries_[name] = entry;
    }
}

const Ledger::Entry* Ledger::find(const std::string& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

void Ledger::keep_only(const std::set<std::string>& names) {
    std::erase_if(entries_, [&](const auto& named) { return !names.contains(named.first); });
    std::string text;
    for (const auto& [name, entry] : entries_) text += line_of(name, entry);
    update_file(file_, text);
}

void Ledger::record(const std::string& name, const Entry& entry) {
    entries_[name] = entry;
    std::ofstream(file_, std::ios::app) << line_of(name, entry);
}

}  // namespace mossbay::bake
