/*
 * Holds the pixel arithmetic and the PNG input and output. `draw` goes through `blend`, and
 * `blend` through `over`, so clipping and mixing are each decided in one place.
 */
#include "bake/core/image.hpp"

#include <png.h>

#include <stdexcept>
#include <string>

#include "bake/core/files.hpp"

namespace mossbay::bake {

static_assert(sizeof(Colour) == 4, "pixels are handed to libpng as they lie");

// The shares are weights out of 255 * 255. Half-clear white (alpha 128) over opaque black has
// shares 32640 and 32385, total 65025, and gives opaque grey 128. The early returns keep `total`
// above zero, and they make drawing onto a clear image an exact copy.
Colour over(Colour top, Colour bottom) {
    if (top.alpha == 0) return bottom;
    if (top.alpha == 255 || bottom.alpha == 0) return top;
    const int top_share = top.alpha * 255;
    const int bottom_share = bottom.alpha * (255 - top.alpha);
    const int total = top_share + bottom_share;
    const auto mix = [&](int upper, int lower) {
        return static_cast<std::uint8_t>((upper * top_share + lower * bottom_share + total / 2) / total);
    };
    return {mix(top.red, bottom.red), mix(top.green, bottom.green), mix(top.blue, bottom.blue),
            static_cast<std::uint8_t>((total + 127) / 255)};
}

Image::Image(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Image::blend(int x, int y, Colour colour) {
    if (contains(x, y)) at(x, y) = over(colour, at(x, y));
}

void Image::draw(const Image& source, int left, int top) {
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) blend(left + x, top + y, source.at(x, y));
    }
}

Image read_png(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, file.c_str())) {
        png.format = PNG_FORMAT_RGBA;
        Image image(static_cast<int>(png.width), static_cast<int>(png.height));
        // A row stride of 0 tells libpng that the rows are packed without gaps, as `pixels_`
        // stores them.
        if (png_image_finish_read(&png, nullptr, &image.at(0, 0), 0, nullptr)) return image;
    }
    throw std::runtime_error("cannot read " + file.string() + ": " + png.message);
}

void write_png(const std::filesystem::path& file, const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width()),
                  .height = static_cast<png_uint_32>(image.height()),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound for the encoded size; the write below sets `size` to the real length,
    // and the string is then cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels().data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
    }
    bytes.resize(size);
    write_file(file, bytes);
}

}  // namespace mossbay::bake
