#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace mossbay::bake {

/// What each output was last baked from. Every change goes straight to the file, so a bake that is
/// interrupted keeps what it has finished and trusts nothing that it had begun.
class Ledger {
public:
    struct Entry {
        std::uint64_t fingerprint = 0;
        std::string row;          ///< The asset's fields in sprites.tsv or sounds.tsv.
        std::string words = "-";  ///< Its painted words, as `words_field` writes them.
    };

    explicit Ledger(std::filesystem::path file);

    const Entry* find(const std::string& name) const;
    void keep_only(const std::set<std::string>& names);
    void record(const std::string& name, const Entry& entry);

private:
    std::filesystem::path file_;
    std::map<std::string, Entry> entries_;
};

}  // namespace mossbay::bake
