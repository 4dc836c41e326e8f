#include "runtime/assets.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <unordered_set>

#include "runtime/room_file.hpp"

namespace mossbay {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

constexpr int sample_rate = 22050;
constexpr int samples_per_step = sample_rate / steps_per_second;
/// As many as the length of a sound file's data can count.
constexpr int most_samples = (std::numeric_limits<std::uint32_t>::max() - 36) / 2;

/// A table's file and row, named in a complaint about it.
struct Place {
    std::string text;

    [[noreturn]] void fail(const std::string& what) const { throw std::runtime_error(text + ": " + what); }
};

/// A line of a table, its fields apart by tabs.
class Row {
public:
    Row(Place place, std::string_view line) : place_(std::move(place)) {
        for (std::size_t start = 0;;) {
            const std::size_t end = line.find('\t', start);
            fields_.push_back(line.substr(start, end - start));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }

    std::size_t size() const { return fields_.size(); }
    std::string_view text(std::size_t field) const { return fields_.at(field); }

    int whole(std::size_t field, std::string_view what, int least, int most) const {
        const std::string_view digits = text(field);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc{} || end != digits.data() + digits.size() || value < least || value > most) {
            fail(std::string(what) + " must be a whole number from " + std::to_string(least) + " to " +
                 std::to_string(most));
        }
        return value;
    }

    const Place& place() const { return place_; }
    [[noreturn]] void fail(const std::string& what) const { place_.fail(what); }

private:
    Place place_;
    std::vector<std::string_view> fields_;
};

template <typename ReadRow>
void read_table(const fs::path& file, std::size_t fields, ReadRow read_row) {
    std::ifstream table(file, std::ios::binary);
    if (!table) throw std::runtime_error("cannot read " + file.string());
    int number = 0;
    for (std::string line; std::getline(table, line);) {
        const Row row({file.string() + ":" + std::to_string(++number)}, line);
        if (row.size() != fields) {
            row.fail("a row has " + std::to_string(fields) + " fields, and this one " +
                     std::to_string(row.size()));
        }
        read_row(row);
    }
}

/// The first bytes of a file, and its size, read without what follows.
struct Start {
    std::string bytes;
    std::uintmax_t size = 0;
};

std::optional<Start> start_of(const fs::path& file, std::size_t most) {
    const int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return std::nullopt;
    struct stat status {};
    Start start;
    bool read = fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
    if (read) {
        start.size = static_cast<std::uintmax_t>(status.st_size);
        start.bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(most, start.size)));
        read = pread(handle, start.bytes.data(), start.bytes.size(), 0) ==
               static_cast<ssize_t>(start.bytes.size());
    }
    close(handle);
    return read ? std::optional(start) : std::nullopt;
}

std::uint32_t read_big_endian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8U | static_cast<unsigned char>(byte);
    return value;
}

std::uint32_t read_little_endian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i > 0; --i) value = value << 8U | static_cast<unsigned char>(bytes.at(i - 1));
    return value;
}

std::string little_endian(std::uint32_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i, value >>= 8U) bytes += static_cast<char>(value & 0xFFU);
    return bytes;
}

/// The signature, and the start of the header chunk, which holds the width and the height.
constexpr auto png_start = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
constexpr std::size_t png_signature_size = 8;

/// Each chunk of a sheet is whole and as its checksum says, and the last is its end. The pixels are
/// read only when it is drawn, and a byte damaged among them would stop the game there.
void check_chunks(std::string_view bytes, const std::string& shown, const Place& row) {
    for (std::string_view rest = bytes.substr(png_signature_size);;) {
        constexpr std::size_t framing = 12;  // The length, the type, and the checksum.
        if (rest.size() < framing) row.fail(shown + " is cut short");
        const std::uint32_t length = read_big_endian(rest);
        if (length > rest.size() - framing) row.fail(shown + " is cut short");
        const std::string_view chunk = rest.substr(4, 4 + std::size_t{length});
        const uLong sum =
            crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size()));
        if (sum != read_big_endian(rest.substr(8 + std::size_t{length}))) row.fail(shown + " is damaged");
        rest.remove_prefix(framing + length);
        if (chunk.starts_with("IEND")) {
            if (!rest.empty()) row.fail(shown + " is damaged");
            return;
        }
    }
}

/// The most bytes that a sheet of this size can take: packed as badly as can be, its pixels take a little
/// more room than they do unpacked. Where that is more than a number can hold, any file is small enough,
/// and its header tells that it is not of the size.
std::uint64_t largest_sheet(std::uint64_t width, std::uint64_t height) {
    constexpr std::uint64_t framing = 1U << 20U;
    std::uint64_t bytes = 0;
    if (__builtin_mul_overflow(2 * height, 1 + 4 * width, &bytes) ||
        __builtin_add_overflow(bytes, framing, &bytes))
        return std::numeric_limits<std::uint64_t>::max();
    return bytes;
}

/// A sheet is as large as its row says, and whole.
void check_sheet(const fs::path& folder, const SpriteInfo& info, const Place& row) {
    const std::string shown = "sprites/" + info.name + ".png";
    // Each is at most a million, so that none of these products can overflow.
    const std::uint64_t rows = (info.frames + info.columns - 1) / info.columns;
    const std::uint64_t wanted_width = std::uint64_t{static_cast<unsigned>(info.columns)} * info.width;
    const std::uint64_t wanted_height = rows * info.height;
    const std::uint64_t largest = largest_sheet(wanted_width, wanted_height);
    const auto file = start_of(folder / shown, largest);
    if (!file) row.fail("cannot read " + shown);
    if (file->size > largest) row.fail(shown + " is larger than a sheet of its size can be");
    const std::string_view bytes = file->bytes;
    if (!bytes.starts_with(png_start)) row.fail(shown + " is not a picture");
    if (bytes.size() < png_start.size() + 8) row.fail(shown + " is cut short");
    const std::uint32_t width = read_big_endian(bytes.substr(png_start.size()));
    const std::uint32_t height = read_big_endian(bytes.substr(png_start.size() + 4));
    if (width != wanted_width || height != wanted_height) {
        row.fail(shown + " is " + std::to_string(width) + " by " + std::to_string(height) +
                 ", where its row makes " + std::to_string(wanted_width) + " by " +
                 std::to_string(wanted_height));
    }
    check_chunks(bytes, shown, row);
}

/// As the baker writes it: the format, and the length of the samples that follow.
std::string wave_header(std::uint32_t samples) {
    const std::uint32_t data = 2 * samples;
    return "RIFF" + little_endian(36 + data, 4) + "WAVEfmt " + little_endian(16, 4) + little_endian(1, 2) +
           little_endian(1, 2) + little_endian(sample_rate, 4) + little_endian(2 * sample_rate, 4) +
           little_endian(2, 2) + little_endian(16, 2) + "data" + little_endian(data, 4);
}

/// A sound holds as many samples as its row says, in the one form that the mixer plays.
void check_sound(const fs::path& folder, const std::string& name, int samples, const Place& row) {
    const std::string shown = "sounds/" + name + ".wav";
    const std::string wanted = wave_header(static_cast<std::uint32_t>(samples));
    const auto file = start_of(folder / shown, wanted.size());
    if (!file) row.fail("cannot read " + shown);
    const std::string_view head = file->bytes;
    constexpr std::size_t length_at = 40;
    if (head.size() < wanted.size()) row.fail(shown + " is cut short");
    if (!head.starts_with("RIFF") ||
        head.substr(8, length_at - 8) != std::string_view(wanted).substr(8, length_at - 8))
        row.fail(shown + " is not a sound of one channel of 16 bits at 22,050 Hz");
    const std::uint32_t held = read_little_endian(head.substr(length_at)) / 2;
    if (held != static_cast<std::uint32_t>(samples)) {
        row.fail(shown + " holds " + std::to_string(held) + " samples, where its row says " +
                 std::to_string(samples));
    }
    if (file->size < wanted.size() + 2 * std::uintmax_t{held}) row.fail(shown + " is cut short");
    if (file->size > wanted.size() + 2 * std::uintmax_t{held} || head != wanted)
        row.fail(shown + " is damaged");
}

SpriteInfo sprite_of(const Row& row) {
    SpriteInfo info{.name = std::string(row.text(0))};
    info.frames = row.whole(1, "the frames", 1, farthest);
    info.width = row.whole(2, "the width", 1, farthest);
    info.height = row.whole(3, "the height", 1, farthest);
    const auto offset = [&](std::size_t field, std::string_view what) {
        return static_cast<double>(row.whole(field, what, -farthest, farthest));
    };
    info.origin = {offset(4, "the origin"), offset(5, "the origin")};
    info.box = {offset(6, "the box"), offset(7, "the box"), offset(8, "the box"), offset(9, "the box")};
    if (info.box != Box{} && info.box.empty()) row.fail("the box is inside out");
    info.columns = row.whole(10, "the columns", 1, info.frames);
    return info;
}

/// The names that the code knows. Each has one row, and no other name has any.
class Roll {
public:
    Roll(std::span<const std::string_view> names, std::string_view type)
        : names_(names), due_(names.begin(), names.end()), type_(type) {}

    void take(std::string_view name, const Row& row) {
        if (due_.erase(name) == 0) {
            row.fail(taken_.contains(name) ? "a second row for " + std::string(name)
                                           : "an unknown " + std::string(type_) + " " + std::string(name));
        }
        taken_.emplace(name);
    }

    void check_all_taken(const fs::path& table) const {
        for (const std::string_view name : names_) {
            if (due_.contains(name))
                throw std::runtime_error(table.string() + ": " + std::string(name) + " is missing");
        }
    }

private:
    std::span<const std::string_view> names_;
    std::unordered_set<std::string_view> due_;
    std::set<std::string, std::less<>> taken_;
    std::string_view type_;
};

/// The checks of the sheets and the sounds, each of which reads a file or two, run on threads of their
/// own. Of their complaints, the one about the first row is made.
class FileChecks {
public:
    void add(Place place, std::function<void()> check) {
        places_.push_back(std::move(place));
        checks_.push_back(std::move(check));
    }

    void start() {
        complaints_.resize(checks_.size());
        const auto work = [this] {
            for (std::size_t index = next_++; index < checks_.size(); index = next_++) {
                // Whatever a check throws ends in the one line that names its row, not in the thread.
                try {
                    checks_[index]();
                } catch (const std::runtime_error& error) {
                    complaints_[index] = error.what();
                } catch (const std::exception& error) {
                    complaints_[index] = places_[index].text + ": cannot be checked: " + error.what();
                } catch (...) {
                    complaints_[index] = places_[index].text + ": cannot be checked";
                }
            }
        };
        workers_.resize(std::clamp(std::thread::hardware_concurrency(), 1U, 4U));
        for (std::jthread& worker : workers_) worker = std::jthread(work);
    }

    void finish() {
        workers_.clear();
        const auto first =
            std::ranges::find_if(complaints_, [](const std::string& said) { return !said.empty(); });
        if (first != complaints_.end()) throw std::runtime_error(*first);
    }

private:
    std::vector<Place> places_;
    std::vector<std::function<void()>> checks_;
    std::vector<std::string> complaints_;
    std::atomic<std::size_t> next_ = 0;
    std::vector<std::jthread> workers_;  ///< Last, so that they have stopped before the rest goes.
};

}  // namespace

const SpriteInfo& Assets::sprite(Sprite id) const {
    static const SpriteInfo blank;
    const auto found = sprites.find(id);
    return found == sprites.end() ? blank : found->second;
}

const SoundInfo& Assets::sound(Sound id) const {
    static const SoundInfo silence;
    const auto found = sounds.find(id);
    return found == sounds.end() ? silence : found->second;
}

const RoomPlan* Assets::find_room(Room id) const {
    const auto found = std::ranges::find(rooms, id, &RoomPlan::id);
    return found == rooms.end() ? nullptr : &*found;
}

Assets load_assets(const std::string& folder, const Catalog& catalog, const AssetNames& names) {
    const fs::path root(folder);
    Assets assets{.folder = folder};

    FileChecks files;
    Roll sprites(names.sprites, "sprite");
    read_table(root / "sprites.tsv", 11, [&](const Row& row) {
        SpriteInfo info = sprite_of(row);
        sprites.take(info.name, row);
        files.add(row.place(), [&root, info, place = row.place()] { check_sheet(root, info, place); });
        assets.sprites.emplace(id_of<Sprite>(info.name), std::move(info));
    });
    sprites.check_all_taken(root / "sprites.tsv");

    Roll sounds(names.sounds, "sound");
    read_table(root / "sounds.tsv", 2, [&](const Row& row) {
        const std::string name(row.text(0));
        const int samples = row.whole(1, "the samples", 1, most_samples);
        sounds.take(name, row);
        files.add(row.place(),
                  [&root, name, samples, place = row.place()] { check_sound(root, name, samples, place); });
        assets.sounds.emplace(id_of<Sound>(name), SoundInfo{name, std::max(1, samples / samples_per_step)});
    });
    sounds.check_all_taken(root / "sounds.tsv");
    // The files are checked while the rooms are read.
    files.start();

    std::vector<fs::path> room_files;
    std::error_code no_folder;
    for (const auto& entry : fs::directory_iterator(root / "rooms", no_folder)) {
        if (entry.path().extension() == ".toml") room_files.push_back(entry.path());
    }
    std::ranges::sort(room_files);
    for (const fs::path& file : room_files) read_rooms(file, catalog, names, assets);
    const std::string rooms = (root / "rooms").string();
    for (const std::string_view name : names.rooms) {
        if (assets.find_room(id_of<Room>(name)) == nullptr)
            throw std::runtime_error(rooms + ": " + std::string(name) + " is missing");
    }
    // The game starts in the first room, and the doors lead on in this order.
    for (std::size_t place = 0; place < names.rooms.size(); ++place) {
        if (assets.rooms[place].name != names.rooms[place])
            throw std::runtime_error(rooms + ": " + assets.rooms[place].name + " is out of its order");
    }
    files.finish();
    return assets;
}

}  // namespace mossbay
