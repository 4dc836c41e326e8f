#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/snapshot.hpp"

namespace mossbay {

/// A snapshot file: "MOSSBAY\n", the version, the body's length and its CRC-32 (32 bits each, low byte
/// first), then the body, deflated. The body refers to kinds, sprites, variables and rooms by name.
std::string encode_snapshot(const Snapshot& snapshot, const Catalog& catalog, const Assets& assets);

struct SnapshotError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Checks the whole file, and throws SnapshotError if anything in it is not sound.
Snapshot decode_snapshot(std::string_view file, const Catalog& catalog, const Assets& assets);

/// The outer layer alone: header, checksum and compression.
std::string wrap_snapshot(std::string_view body);
std::string unwrap_snapshot(std::string_view file);

}  // namespace mossbay
