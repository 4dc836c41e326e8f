/*
 * Turns a snapshot into the bytes of a saved game and back. `encode_snapshot` writes the fields
 * into a body, and `wrap_snapshot` compresses it behind a header; `decode_snapshot` undoes both
 * and checks the values as they come. Rooms, kinds, sprites and variables are stored by name, so
 * the file does not depend on their numbers. Both directions share `instance_fields` and
 * `view_fields`, but the rest of the order is written out twice and must be changed on both sides
 * together. A fault found on the way is thrown as a SnapshotError.
 */
#include "runtime/snapshot_format.hpp"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <set>

#include "runtime/assets.hpp"
#include "runtime/catalog.hpp"
#include "runtime/population.hpp"

namespace mossbay {
namespace {

constexpr std::string_view magic = "MOSSBAY\n";
// `unwrap_snapshot` refuses a file with another number, so a change to the order or size of the
// fields calls for a new one.
constexpr std::uint32_t version = 1;
// 32 MiB, the most memory that a length in the header can claim.
constexpr std::uint32_t longest_body = 32U << 20U;

// Far beyond anything that play saves, and small enough that no rule overflows on it. What the story
// saves lies within 10,000 pixels of its room and moves slower than 70 pixels a step. Left alone, a few
// things that have gone out of sight run on: the coaster's cars, rolling, pass a million pixels some
// four minutes after they have left the ride, and the dancers walking off the club's floor in an hour
// and a half; neither room is kept or saved once the player has gone on.
constexpr int largest_whole = 100'000'000;
constexpr double farthest = 1e6;
constexpr double fastest = 1000;
constexpr double largest_picture_value = 1e6;
/// The rooms left in the rain hold it still: the story keeps some 8,300 instances in all.
constexpr std::size_t most_instances_kept = 40'000;

void require(bool sound, const char* fault) {
    if (!sound) throw SnapshotError(fault);
}

class Writer {
public:
    // Lowest byte first, whatever the machine's own order: 258 in four bytes is 2, 1, 0, 0.
    void bits(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i, value >>= 8U) bytes_.push_back(static_cast<char>(value & 0xFFU));
    }
    // A negative number goes out in two's complement, and `Reader::whole` casts it back through a
    // signed type.
    void whole(int value) { bits(static_cast<std::uint32_t>(value), 4); }
    void count(std::size_t value) { bits(value, 4); }
    // The limit is there so that the shared field lists can call writer and reader alike; only the
    // reader checks it.
    void real(double value, double /*limit*/) { bits(std::bit_cast<std::uint64_t>(value), 8); }
    void flag(bool value) { bits(value ? 1 : 0, 1); }
    // The length has one byte, so a name must not be longer than 255 bytes.
    void name(std::string_view text) {
        bits(text.size(), 1);
        bytes_ += text;
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Walks over bytes that it does not own: they must outlive it and the names it returns. All
// reading goes through `take`, which refuses to pass the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    std::string_view take(std::size_t size) {
        require(size <= rest_.size(), "it is cut short");
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }
    std::uint64_t bits(std::size_t size) {
        std::uint64_t value = 0;
        const std::string_view taken = take(size);
        // From the last byte to the first, undoing `Writer::bits`: 2, 1, 0, 0 gives 258 again.
        for (std::size_t i = size; i > 0; --i) value = value << 8U | static_cast<unsigned char>(taken[i - 1]);
        return value;
    }
    void whole(int& value) {
        value = static_cast<std::int32_t>(bits(4));
        require(value >= -largest_whole && value <= largest_whole, "a number is out of range");
    }
    std::size_t count() {
        const std::size_t value = bits(4);
        // Each counted thing takes at least one byte, so a count above the bytes left must be
        // wrong. It is refused before a loop runs on it.
        require(value <= rest_.size(), "a length is out of range");
        return value;
    }
    void real(double& value, double limit) {
        value = std::bit_cast<double>(bits(8));
        // A NaN fails this comparison as well, and so do the infinities.
        require(std::abs(value) <= limit, "a number is out of range");
    }
    void flag(bool& value) { value = bits(1) != 0; }
    std::string_view name() { return take(bits(1)); }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

// The plain fields, listed once for reading and for writing.

void instance_fields(auto& stream, auto& instance) {
    for (auto* value : {&instance.x, &instance.y}) stream.real(*value, farthest);
    for (auto* value : {&instance.hspeed, &instance.vspeed, &instance.gravity, &instance.friction})
        stream.real(*value, fastest);
    for (auto* value :
         {&instance.frame, &instance.frame_speed, &instance.gravity_direction, &instance.alpha,
          &instance.area.left, &instance.area.top, &instance.area.right, &instance.area.bottom}) {
        stream.real(*value, largest_picture_value);
    }
    stream.real(instance.angle, largest_picture_value);
    stream.whole(instance.depth);
    for (auto* value : {&instance.flipped, &instance.solid, &instance.in_room, &instance.in_view})
        stream.flag(*value);
    // The number of timers is not written, so it is itself part of the format.
    for (auto& timer : instance.timers) stream.whole(timer);
}

void view_fields(auto& stream, auto& view) {
    for (auto* value : {&view.x, &view.y, &view.hspeed, &view.vspeed})
        stream.real(*value, largest_picture_value);
    stream.whole(view.width);
    stream.whole(view.height);
    stream.flag(view.visible);
}

void write_room(Writer& out, const RoomState& room, const Catalog& catalog, const Assets& assets) {
    // The room must be one that the assets know, as the result is used unchecked.
    out.name(assets.find_room(room.room)->name);
    for (const View& view : room.views) {
        view_fields(out, view);
        // An empty name stands for a view that follows nothing.
        out.name(view.follows ? catalog.name(*view.follows) : "");
    }
    out.count(room.instances.size());
    for (const InstanceState& instance : room.instances) {
        out.name(catalog.name(instance.kind));
        out.name(assets.sprite(instance.sprite).name);
        out.bits(instance.serial, 8);
        instance_fields(out, instance);
        // Only variables other than 0 are stored: values 0, 5, 0, -2 give a count of 2 and two
        // pairs of name and value.
        out.count(instance.variables.size() -
                  static_cast<std::size_t>(std::ranges::count(instance.variables, 0)));
        for (std::size_t i = 0; i < instance.variables.size(); ++i) {
            if (instance.variables[i] == 0) continue;
            out.name(catalog.variable_names()[i]);
            out.whole(instance.variables[i]);
        }
    }
}

// Reads one body, once. The rooms, serials and instance total seen so far are kept across all its
// rooms, so a repeat is caught even when the two lie in different rooms.
class BodyReader {
public:
    BodyReader(std::string_view body, const Catalog& catalog, const Assets& assets)
        : in_(body), catalog_(catalog), assets_(assets) {}

    Snapshot snapshot() {
        Snapshot state;
        in_.whole(state.score);
        in_.whole(state.lives);
        require(state.lives >= 0 && state.lives < 100, "the lives are out of range");
        state.current = room();
        for (std::size_t left = in_.count(); left > 0; --left) state.remembered.push_back(room());
        // Bytes left over mean that the fields were not read as they were written.
        require(in_.rest().empty(), "it is too long");
        return state;
    }

private:
    Kind kind(std::string_view name) const {
        const auto found = catalog_.find_kind(name);
        if (!found) throw SnapshotError("it names an unknown kind");
        return *found;
    }

    RoomState room() {
        RoomState state{.room = id_of<Room>(in_.name())};
        // An id made from a name does not prove that there is such a room; this lookup does.
        require(assets_.find_room(state.room) != nullptr, "it names an unknown room");
        require(rooms_.insert(state.room).second, "it holds a room twice");
        for (View& view : state.views) {
            view_fields(in_, view);
            require(view.width > 0 && view.width <= screen_width && view.height > 0 &&
                        view.height <= screen_height,
                    "a view has no proper size");
            if (const std::string_view name = in_.name(); !name.empty()) view.follows = kind(name);
        }
        const std::size_t instances = in_.count();
        instances_ += instances;
        // One room is held to the population limit and all rooms together to the larger total,
        // both before any of this room's instances are read.
        require(instances <= static_cast<std::size_t>(population_limit) && instances_ <= most_instances_kept,
                "it holds more instances than a game can");
        for (std::size_t left = instances; left > 0; --left) state.instances.push_back(instance());
        // Serials are also unique, so they strictly rise, which keeps the oldest first.
        require(std::ranges::is_sorted(state.instances, {}, &InstanceState::serial),
                "its instances are out of order");
        return state;
    }

    InstanceState instance() {
        InstanceState state{.kind = kind(in_.name())};
        // An empty name leaves the sprite at its default and skips the lookup.
        if (const std::string_view name = in_.name(); !name.empty()) {
            state.sprite = id_of<Sprite>(name);
            require(assets_.sprites.contains(state.sprite), "it names an unknown sprite");
        }
        state.serial = in_.bits(8);
        require(state.serial < (1ULL << 60U) && serials_.insert(state.serial).second,
                "two instances are one");
        instance_fields(in_, state);
        require(std::ranges::min(state.timers) >= 0, "a timer is negative");
        for (std::size_t left = in_.count(); left > 0; --left) {
            const auto variable = catalog_.find_variable(in_.name());
            if (!variable) throw SnapshotError("it names an unknown variable");
            // Makes room for all variables at 0, so those not stored read as 0. An instance with
            // no stored variable does not get here and keeps the list it was made with.
            state.variables.resize(catalog_.variable_names().size());
            in_.whole(state.variables[index_of(*variable)]);
        }
        return state;
    }

    Reader in_;
    const Catalog& catalog_;
    const Assets& assets_;
    std::set<Room> rooms_;
    std::set<std::uint64_t> serials_;
    std::size_t instances_ = 0;
};

const Bytef* as_bytes(std::string_view text) { return reinterpret_cast<const Bytef*>(text.data()); }
Bytef* as_buffer(std::string& text) { return reinterpret_cast<Bytef*>(text.data()); }

std::uint32_t checksum(std::string_view body) {
    return static_cast<std::uint32_t>(crc32_z(0, as_bytes(body), body.size()));
}

}  // namespace

std::string wrap_snapshot(std::string_view body) {
    // The most that zlib can need for this body, so the buffer cannot prove too small. `compress2`
    // then sets it to the size really used, and the rest is cut off below.
    uLongf size = compressBound(body.size());
    std::string deflated(size, '\0');
    require(compress2(as_buffer(deflated), &size, as_bytes(body), body.size(), Z_BEST_SPEED) == Z_OK,
            "out of memory");
    Writer header;
    // The header is 20 bytes: 8 of magic, then version, body length and checksum with 4 each. The
    // compressed body follows.
    header.count(version);
    header.count(body.size());
    header.count(checksum(body));
    return std::string(magic) + header.bytes() + deflated.substr(0, size);
}

std::string unwrap_snapshot(std::string_view file) {
    require(file.starts_with(magic), "it is not a saved game");
    Reader in(file.substr(magic.size()));
    // Checked before the other fields, whose meaning depends on the version.
    require(in.bits(4) == version, "it is from another version of the game");
    const uLongf length = in.bits(4);
    const std::uint64_t expected = in.bits(4);
    // Must come before the body is allocated at this length.
    require(length <= longest_body, "a length is out of range");
    std::string body(length, '\0');
    uLongf written = length;
    uLong read = in.rest().size();
    // On return `written` and `read` hold the bytes produced and consumed.
    const bool inflated = uncompress2(as_buffer(body), &written, as_bytes(in.rest()), &read) == Z_OK;
    // The stream must end properly, give just the promised length, leave nothing behind it and
    // match the checksum of the uncompressed body.
    require(inflated && written == length && read == in.rest().size() && checksum(body) == expected,
            "it is damaged");
    return body;
}

std::string encode_snapshot(const Snapshot& snapshot, const Catalog& catalog, const Assets& assets) {
    Writer out;
    out.whole(snapshot.score);
    out.whole(snapshot.lives);
    write_room(out, snapshot.current, catalog, assets);
    out.count(snapshot.remembered.size());
    for (const RoomState& room : snapshot.remembered) write_room(out, room, catalog, assets);
    return wrap_snapshot(out.bytes());
}

Snapshot decode_snapshot(std::string_view file, const Catalog& catalog, const Assets& assets) {
    // Held in a variable because the reader only looks into it; it must last until the snapshot is
    // built.
    const std::string body = unwrap_snapshot(file);
    return BodyReader(body, catalog, assets).snapshot();
}

}  // namespace mossbay
