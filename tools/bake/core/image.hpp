#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace mossbay::bake {

/// Alpha is straight, not premultiplied. The default colour is clear.
struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const Colour&) const = default;
};

/// `top` laid over `bottom`.
Colour over(Colour top, Colour bottom);

class Image {
public:
    Image() = default;
    Image(int width, int height, Colour fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// The pixel must lie inside.
    Colour& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Colour at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const std::vector<Colour>& pixels() const { return pixels_; }

    /// These lay colour over what is there, and clip to the image.
    void blend(int x, int y, Colour colour);
    void draw(const Image& source, int left, int top);

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

Image read_png(const std::filesystem::path& file);
void write_png(const std::filesystem::path& file, const Image& image);

}  // namespace mossbay::bake
