#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/instance.hpp"
#include "runtime/view.hpp"

namespace mossbay {

class Catalog;
struct Assets;

struct RoomState {
    Room room = Room::none;
    Views views;
    std::vector<InstanceState> instances;  ///< Oldest first.

    friend bool operator==(const RoomState&, const RoomState&) = default;
};

/// The whole game between two steps, but for its sounds, keys and random numbers.
struct Snapshot {
    RoomState current;
    std::vector<RoomState> remembered;
    int score = 0;
    int lives = 0;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

/// Where snapshots are kept. A store that fails says why, in one line, and throws nothing.
class SnapshotStore {
public:
    SnapshotStore() = default;
    SnapshotStore(const SnapshotStore&) = delete;
    SnapshotStore& operator=(const SnapshotStore&) = delete;
    virtual ~SnapshotStore() = default;

    virtual bool contains(std::string_view name) const = 0;
    /// Nothing if the snapshot is missing or not sound.
    virtual std::optional<Snapshot> read(std::string_view name) = 0;
    /// A write that fails keeps what was there.
    virtual void write(std::string_view name, const Snapshot& snapshot) = 0;
};

}  // namespace mossbay
