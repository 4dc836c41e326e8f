#pragma once

#include <iosfwd>
#include <map>

#include "runtime/snapshot.hpp"

namespace mossbay {

/// Snapshots as files in a folder, which is made when first written to. A crash while writing leaves the
/// old file or the new, never half, and a snapshot that would not load is never written.
class FolderStore : public SnapshotStore {
public:
    /// Each failure is one line on `complaints`.
    FolderStore(std::string folder, const Catalog& catalog, const Assets& assets, std::ostream& complaints);

    bool contains(std::string_view name) const override;
    std::optional<Snapshot> read(std::string_view name) override;
    void write(std::string_view name, const Snapshot& snapshot) override;

private:
    std::string path_of(std::string_view name) const { return folder_ + "/" + std::string(name); }

    std::string folder_;
    const Catalog& catalog_;
    const Assets& assets_;
    std::ostream& complaints_;
};

/// For runs that must leave the player's own saves alone.
class MemoryStore : public SnapshotStore {
public:
    bool contains(std::string_view name) const override { return kept_.contains(name); }
    std::optional<Snapshot> read(std::string_view name) override;
    void write(std::string_view name, const Snapshot& snapshot) override;

private:
    std::map<std::string, Snapshot, std::less<>> kept_;
};

}  // namespace mossbay
