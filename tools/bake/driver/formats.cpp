/*
 * Converts baked assets to files and to rows of tab-separated fields. A sheet's frames are packed
 * into one PNG grid, and the row holds what is needed to cut it up again, so `write_sheet` and
 * `read_sheet` must agree on both the field order and the grid. Painted words travel as one
 * compact field that `words_rows` later expands into rows. Sounds become 16-bit mono WAV files.
 */
#include "bake/driver/formats.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "bake/core/files.hpp"

namespace mossbay::bake {
namespace {

/// A texture size that every graphics card takes.
constexpr int widest_sheet = 4096;

// The lowest byte comes first: 22050 in 4 bytes is 22 56 00 00 in hex. A negative sample arrives
// wrapped round to a huge unsigned value, whose low bytes are its two's complement: -1 gives ff
// ff.
void append_little_endian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

/// Rounded, in as few digits as it takes: the same on every machine.
std::string thousandths(double value) {
    std::array<char, 32> digits{};
    const double rounded = std::round(value * 1000) / 1000;
    char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), rounded).ptr;
    return {digits.data(), end};
}

/// What would break the field apart, or a row of the table, is written as %XX.
constexpr std::string_view marks = " \t\n\r;:,%";

// "A, B" becomes "A%2C%20B".
std::string escaped(std::string_view text) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char letter : text) {
        if (marks.find(letter) == std::string_view::npos) {
            out += letter;
            continue;
        }
        // Going through unsigned keeps the digit indices within 0 to 15 for bytes above 127.
        const auto byte = static_cast<unsigned char>(letter);
        out += {'%', digits[byte / 16], digits[byte % 16]};
    }
    return out;
}

std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // An escape needs two more characters; a "%" too near the end is copied as it stands. What
        // follows must be hex digits, as `escaped` writes them.
        if (text[at] == '%' && at + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            out += text[at];
        }
    }
    return out;
}

}  // namespace

std::string write_sheet(const std::filesystem::path& file, const Sheet& sheet) {
    if (sheet.frames.empty() || sheet.frames[0].pixels().empty())
        throw std::runtime_error("nothing is drawn");
    const int count = static_cast<int>(sheet.frames.size());
    const int width = sheet.frames[0].width();
    const int height = sheet.frames[0].height();
    // As many frames go side by side as fit, but no more than there are, and at least one even if
    // a frame is wider than the limit. Ten frames 600 wide give 4096 / 600 = 6 columns and (10 +
    // 5) / 6 = 2 rows; frame 7 then lands in column 1 of row 1. The check above guarantees a width
    // and a count of at least 1, which the division and the clamp need.
    const int columns = std::clamp(widest_sheet / width, 1, count);

    Image grid(columns * width, (count + columns - 1) / columns * height);
    for (int i = 0; i < count; ++i) {
        const Image& frame = sheet.frames[i];
        // The grid is laid out by the first frame's size. A mismatch throws before anything is
        // written.
        if (frame.width() != width || frame.height() != height) {
            throw std::runtime_error("the frames differ in size");
        }
        grid.draw(frame, i % columns * width, i / columns * height);
    }
    write_png(file, grid);

    const auto [left, top, right, bottom] = sheet.box;
    std::string fields = std::to_string(count);
    for (const int field :
         {width, height, sheet.origin_x, sheet.origin_y, left, top, right, bottom, columns}) {
        fields += '\t' + std::to_string(field);
    }
    return fields;
}

// Runs are joined by ";", and each reads frame, bounds, scales and turn, size, crossed bounds,
// crossed count, text. The text comes last and escaped, as in
// "0:2,3,40,15,1,1,0,12,0,0,0,0,0,OPEN". `words_rows` depends on that position.
std::string words_field(const Sheet& sheet) {
    std::string field;
    const auto add = [&](const auto value, char separator) {
        field += std::to_string(value);
        field += separator;
    };
    for (std::size_t frame = 0; frame < sheet.words.size(); ++frame) {
        for (const PaintedWords& run : sheet.words[frame]) {
            if (!field.empty()) field += ';';
            add(frame, ':');
            for (const int side : {run.bounds.left, run.bounds.top, run.bounds.right, run.bounds.bottom})
                add(side, ',');
            for (const double measure : {run.across, run.down, run.turned})
                field += thousandths(measure) + ',';
            add(run.size, ',');
            for (const int side : {run.crossed.left, run.crossed.top, run.crossed.right, run.crossed.bottom})
                add(side, ',');
            add(run.crossed_pixels, ',');
            field += escaped(run.text);
        }
    }
    // A dash stands for no words. A real field begins with a frame number, so the two cannot be
    // confused.
    return field.empty() ? "-" : field;
}

std::string words_rows(const std::string& name, const std::string& field) {
    std::string rows;
    if (field == "-") return rows;
    std::istringstream runs(field);
    for (std::string run; std::getline(runs, run, ';');) {
        // This is done before unescaping, while any colon or comma of the text itself is still
        // written as %XX.
        for (char& separator : run) {
            if (separator == ':' || separator == ',') separator = '\t';
        }
        // The text follows the last tab, and may be empty.
        const std::size_t text = run.rfind('\t') + 1;
        rows.append(name)
            .append(1, '\t')
            .append(run, 0, text)
            .append(unescaped(run.substr(text)))
            .append(1, '\n');
    }
    return rows;
}

Sheet read_sheet(const std::filesystem::path& file, const std::string& fields) {
    Sheet sheet;
    // `columns` is the last field, so a row that is cut short leaves it at 0 and fails the check
    // below.
    int count = 0, width = 0, height = 0, columns = 0;
    std::istringstream(fields) >> count >> width >> height >> sheet.origin_x >> sheet.origin_y >>
        sheet.box.left >> sheet.box.top >> sheet.box.right >> sheet.box.bottom >> columns;
    const Image grid = read_png(file);
    if (columns < 1 || columns * width != grid.width() ||
        (count + columns - 1) / columns * height != grid.height()) {
        throw std::runtime_error(file.string() + " does not match its row of sprites.tsv");
    }
    for (int i = 0; i < count; ++i) {
        Image& frame = sheet.frames.emplace_back(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Pixels are copied outright and not blended, so each frame comes back just as the
                // grid holds it. The position mirrors the one in `write_sheet`.
                frame.at(x, y) = grid.at(i % columns * width + x, i / columns * height + y);
            }
        }
    }
    return sheet;
}

std::string write_sound(const std::filesystem::path& file, const Samples& samples) {
    if (samples.empty()) throw std::runtime_error("the sound is empty");
    constexpr std::size_t sample_size = 2;
    const std::size_t data_size = samples.size() * sample_size;

    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: of the 44 header bytes, 36 remain to be
    // counted with the data.
    append_little_endian(bytes, 36 + data_size, 4);
    bytes += "WAVEfmt ";
    append_little_endian(bytes, 16, 4);  // the size of this chunk
    append_little_endian(bytes, 1, 2);   // PCM
    append_little_endian(bytes, 1, 2);   // channels
    append_little_endian(bytes, sample_rate, 4);
    // Bytes per second, 44100 here; the next two fields are the bytes and then the bits of one
    // sample.
    append_little_endian(bytes, sample_rate * sample_size, 4);
    append_little_endian(bytes, sample_size, 2);
    append_little_endian(bytes, 8 * sample_size, 2);
    bytes += "data";
    append_little_endian(bytes, data_size, 4);
    for (const float sample : samples) {
        // Clamping keeps loud samples from wrapping round to the opposite sign. The scale is the
        // same both ways, so -1 becomes -32767.
        append_little_endian(bytes, std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767), sample_size);
    }
    write_file(file, bytes);
    // The row of a sound is its length in samples.
    return std::to_string(samples.size());
}

}  // namespace mossbay::bake
