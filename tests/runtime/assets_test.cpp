/*
 * Writes the files of a tiny game into a scratch folder, loads them whole, then damages one at a
 * time and checks the complaint. The helpers at the top build pictures and sounds byte by byte, so
 * that sizes and checksums agree with the rows of the tables until a test breaks one on purpose.
 * Rows, sheets, sounds and rooms depend on one another: a changed number in one of them has to be
 * followed in the others, or the whole set no longer loads.
 */
#include <zlib.h>

#include <functional>

#include "runtime/toy.hpp"
#include "support/scratch.hpp"

namespace mossbay::toy {
namespace {

using namespace std::string_literals;

constexpr std::array<std::string_view, 2> sprite_names{"four", "two"};
constexpr std::array<std::string_view, 1> sound_names{"tune"};
// The rooms have to be loaded in this order, whichever file they come from.
constexpr std::array<std::string_view, 3> room_names{"menu", "hall", "yard"};
constexpr AssetNames names{sprite_names, sound_names, room_names};

// Highest byte first, as PNG stores its numbers: 600 is 0x258 and gives 00 00 02 58. The cast
// keeps the lowest byte of each shifted value.
std::string big_endian(std::uint32_t value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> static_cast<unsigned>(shift));
    return bytes;
}

// Lowest byte first, as WAV stores them, in size bytes: 22050 is 0x5622 and gives 22 56 for a size
// of 2. Higher bytes that do not fit are dropped.
std::string little_endian(std::uint32_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i, value >>= 8U) bytes += static_cast<char>(value);
    return bytes;
}

// The checksum covers the type and the data but not the length in front, so a test can falsify the
// length without upsetting the sum.
std::string chunk(const std::string& type, const std::string& data) {
    const std::string summed = type + data;
    const uLong sum =
        crc32(0, reinterpret_cast<const Bytef*>(summed.data()), static_cast<uInt>(summed.size()));
    return big_endian(static_cast<std::uint32_t>(data.size())) + summed +
           big_endian(static_cast<std::uint32_t>(sum));
}

/// As a sheet is framed: its header, its pixels (made up, for they are read only when it is drawn), its end.
std::string sheet(std::uint32_t width, std::uint32_t height) {
    // The suffix s keeps the zero bytes, at which a plain literal would end when appended to a
    // string.
    return "\x89PNG\r\n\x1a\n"s + chunk("IHDR", big_endian(width) + big_endian(height) + "\x08\x06\0\0\0"s) +
           chunk("IDAT", "pixels") + chunk("IEND", "");
}

// The first size leaves out the 8 bytes before it ends: of a 44-byte header 36 remain, and two
// bytes for each sample. With channels other than 1 just that field changes, which is enough for
// the loader to refuse the file.
std::string sound(std::uint32_t samples, int channels = 1) {
    return "RIFF" + little_endian(36 + 2 * samples, 4) + "WAVEfmt " + little_endian(16, 4) +
           little_endian(1, 2) + little_endian(channels, 2) + little_endian(22050, 4) +
           little_endian(44100, 4) + little_endian(2, 2) + little_endian(16, 2) + "data" +
           little_endian(2 * samples, 4) + std::string(std::size_t{2} * samples, '\0');
}

// Four frames of 20 by 20 in 2 columns make 2 rows, hence a sheet of 40 by 40. The four numbers
// before the columns are the box, and the two before those the origin.
const std::string four_row = "four\t4\t20\t20\t10\t10\t-10\t-10\t4\t10\t2\n";
// Two frames in 2 columns fill one row, hence 40 by 20.
const std::string two_row = "two\t2\t20\t20\t10\t10\t-10\t-10\t10\t10\t2\n";

/// The baked files of a small game, whole.
class BakedFiles : public testing::Test {
protected:
    BakedFiles() {
        std::filesystem::create_directories(folder.path() + "/sprites");
        std::filesystem::create_directories(folder.path() + "/sounds");
        std::filesystem::create_directories(folder.path() + "/rooms");
        folder.write("sprites.tsv", four_row + two_row);
        folder.write("sprites/four.png", sheet(40, 40));
        folder.write("sprites/two.png", sheet(40, 20));
        folder.write("sounds.tsv", "tune\t2205\n");
        folder.write("sounds/tune.wav", sound(2205));
        folder.write("rooms/0-start.toml", "[[room]]\nname = \"menu\"\nmenu = true\n");
        folder.write("rooms/1-story.toml",
                     "[[room]]\nname = \"hall\"\nsize = [1000, 288]\n"
                     "layers = [{ sprite = \"four\", frame = 3 }]\n\n"
                     "[[room]]\nname = \"yard\"\nview0 = { size = [256, 144] }\n");
    }

    Assets load() const { return load_assets(folder.path(), catalog, names); }

    Scratch folder;
    Catalog catalog{kind_names, variable_names};
};

TEST_F(BakedFiles, AreReadWithTheirRows) {
    const Assets assets = load();
    EXPECT_EQ(assets.sprite(four_frames).frames, 4);
    EXPECT_EQ(assets.sprite(four_frames).columns, 2);
    EXPECT_EQ(assets.sprite(four_frames).box, (Box{-10, -10, 4, 10}));
    // 2205 samples at 22050 a second last a tenth of a second, which is 3 steps at 30 a second.
    EXPECT_EQ(assets.sound(tune).steps, 3);
    ASSERT_EQ(assets.rooms.size(), 3);
    EXPECT_EQ(assets.rooms[0].id, menu);
    EXPECT_EQ(assets.rooms[1].width, 1000);
    EXPECT_EQ(assets.rooms[2].views[0].width, 256);
}

/// What becomes of a file's bytes; nothing, to remove it.
using Change = std::function<std::optional<std::string>(std::string)>;

// Changes the first match only. The text has to be in the file: if it is not, replace() throws
// out_of_range before the load is tried and the test fails, so a stale row cannot pass unnoticed.
// The strings are captured by copy, since the function outlives the arguments.
Change replacing(const std::string& from, const std::string& to) {
    return [=](std::string bytes) {
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
}

// The cut must not be longer than the file, or the subtraction wraps round and the whole file
// comes back.
Change cut_by(std::size_t bytes) {
    return [=](const std::string& whole) { return whole.substr(0, whole.size() - bytes); };
}

Change becoming(const std::string& bytes) {
    return [=](const std::string& /*old*/) { return bytes; };
}

const Change removed = [](const std::string& /*old*/) { return std::nullopt; };

TEST_F(BakedFiles, ADamagedOneIsRefusedInOneLineThatNamesFileAndRow) {
    struct Damage {
        std::string file;
        Change change;
        std::string complaint;
    };
    // Each row breaks one file in one way and gives the start of the complaint. Joining the two
    // sprite rows with a tab gives 11 and 11, so 22 fields. The row with a million frames of a
    // million by a million in 999999 columns needs 2 rows, so 999999000000 by 2000000, which must
    // be worked out without overflowing 32 bits.
    const std::vector<Damage> damages{
        {"sprites.tsv", replacing("four\t4", "four\t0"),
         "sprites.tsv:1: the frames must be a whole number from 1 "},
        {"sprites.tsv", replacing("4\t10\t2", "4\t10\t0"),
         "sprites.tsv:1: the columns must be a whole number from 1 to 4"},
        {"sprites.tsv", replacing("2\ntwo", "2\ttwo"), "sprites.tsv:1: a row has 11 fields, and this one 22"},
        {"sprites.tsv", replacing("10\t10\t-10\t-10\t4", "10\t1e308\t-10\t-10\t4"),
         "sprites.tsv:1: the origin must be"},
        {"sprites.tsv", replacing("-10\t-10\t4", "-10\t-10\t-10"), "sprites.tsv:1: the box is inside out"},
        {"sprites.tsv", replacing("four", "fo\x1fr"), "sprites.tsv:1: an unknown sprite fo\x1fr"},
        {"sprites.tsv", replacing("two\t", "four\t"), "sprites.tsv:2: a second row for four"},
        {"sprites.tsv", replacing("two", "\n"), "sprites.tsv:2: a row has 11 fields, and this one 1"},
        {"sprites.tsv", becoming(four_row), "sprites.tsv: two is missing"},
        {"sprites.tsv",
         replacing(four_row, "four\t1000000\t1000000\t1000000\t10\t10\t-10\t-10\t4\t10\t999999\n"),
         "sprites.tsv:1: sprites/four.png is 40 by 40, where its row makes 999999000000 by 2000000"},
        {"sprites/four.png", cut_by(1), "sprites.tsv:1: sprites/four.png is cut short"},
        {"sprites/four.png", becoming("a shopping list"), "sprites.tsv:1: sprites/four.png is not a picture"},
        {"sprites/four.png", replacing("pixels", "pixe1s"), "sprites.tsv:1: sprites/four.png is damaged"},
        {"sprites/four.png", replacing(big_endian(6) + "IDAT", big_endian(600) + "IDAT"),
         "sprites.tsv:1: sprites/four.png is cut short"},
        {"sprites/four.png", [](const std::string& whole) { return whole + "more"; },
         "sprites.tsv:1: sprites/four.png is damaged"},
        {"sprites/four.png", [](const std::string& whole) { return whole + std::string(4 << 20, '\0'); },
         "sprites.tsv:1: sprites/four.png is larger than a sheet of its size can be"},
        {"sprites/two.png", becoming(sheet(20, 20)),
         "sprites.tsv:2: sprites/two.png is 20 by 20, where its row makes 40 by 20"},
        {"sprites/two.png", removed, "sprites.tsv:2: cannot read sprites/two.png"},
        {"sounds.tsv", becoming(""), "sounds.tsv: tune is missing"},
        {"sounds.tsv", replacing("2205", "-1"), "sounds.tsv:1: the samples must be a whole number from 1 "},
        {"sounds/tune.wav", cut_by(2), "sounds.tsv:1: sounds/tune.wav is cut short"},
        {"sounds/tune.wav", becoming(sound(2204)),
         "sounds.tsv:1: sounds/tune.wav holds 2204 samples, where its row says 2205"},
        {"sounds/tune.wav", becoming(sound(2205, 2)),
         "sounds.tsv:1: sounds/tune.wav is not a sound of one channel"},
        {"rooms/0-start.toml", removed, "rooms: menu is missing"},
        {"rooms/0-start.toml", becoming(""), "rooms: menu is missing"},
        {"rooms/0-start.toml", replacing("menu\"", "mneu\""), "rooms/0-start.toml:1: an unknown room mneu"},
        {"rooms/1-story.toml", becoming("[[room]]\nname = \"yard\"\n[[room]]\nname = \"hall\"\n"),
         "rooms: yard is out of its order"},
        {"rooms/1-story.toml", replacing("1000", "nan"),
         "rooms/1-story.toml:3: size must lie from 1 to 1000000"},
        {"rooms/1-story.toml", replacing("256", "0"), "rooms/1-story.toml:8: size must lie from 1 to 512"},
        {"rooms/1-story.toml", replacing("3 }", "3000000000 }"),
         "rooms/1-story.toml:4: frame must lie from 0 to 1000000"},
    };
    for (const auto& [file, change, complaint] : damages) {
        // Kept so that the file can be put back, whether it was changed or removed.
        const std::string whole = folder.read(file);
        if (const auto damaged = change(whole)) {
            folder.write(file, *damaged);
        } else {
            std::filesystem::remove(folder.path() + "/" + file);
        }
        try {
            load();
            ADD_FAILURE() << "loaded despite " << complaint;
        } catch (const std::runtime_error& error) {
            const std::string_view said = error.what();
            // The complaint is a beginning, not the whole message, so limits that the loader adds
            // after it are not tied down here.
            EXPECT_TRUE(said.starts_with(folder.path() + "/" + complaint)) << said;
            // Holds even where the damage itself puts a line break into a row.
            EXPECT_EQ(said.find('\n'), std::string_view::npos) << said;
        }
        // Without this the next row would meet two damages at once and might get the complaint for
        // the wrong one.
        folder.write(file, whole);
    }
    // Shows that the files are whole again, so the refusals came from the damage and not from the
    // set itself.
    EXPECT_NO_THROW(load());
}

}  // namespace
}  // namespace mossbay::toy
