/*
 * Builds one picture from baked sprites by pasting smaller pictures into larger ones. The sprite
 * table is scanned once for each requested name, and each matching row is turned back into frames
 * with `read_sheet`. Each chosen frame becomes an enlarged cell with its marks, the cells are laid
 * out in rows under the sprite's name, and the finished sprites are laid out the same way on the
 * page. Every step returns a new `Image`, so no state is shared between them.
 */
#include "bake/contact_sheet.hpp"

#include <cairo.h>

#include <algorithm>
#include <sstream>

#include "bake/core/files.hpp"
#include "bake/driver/formats.hpp"

namespace mossbay::bake {
namespace {

constexpr int page_width = 1500;
constexpr int label_height = 14;
constexpr Colour page_colour{72, 74, 80, 255};
constexpr Colour cell_colour{108, 110, 116, 255};
constexpr Colour box_colour{80, 255, 120, 90};
constexpr Colour origin_colour{255, 60, 255, 170};

// Cairo renders the text as coverage alone (A8), which becomes the alpha of white pixels, so the
// label can be laid over any background. The width allows 7 pixels for each byte of text plus 2 to
// spare: "12" gives 16 by 14.
Image draw_label(const std::string& text) {
    constexpr int letter_width = 7;
    Image label(letter_width * static_cast<int>(text.size()) + 2, label_height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, label.width(), label.height());
    cairo_t* pen = cairo_create(surface);
    cairo_select_font_face(pen, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, 11);
    cairo_move_to(pen, 1, 10);
    cairo_show_text(pen, text.c_str());
    cairo_destroy(pen);
    // Cairo may hold back drawing until a flush, so this must come before the pixels are read.
    cairo_surface_flush(surface);
    const unsigned char* coverage = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < label.height(); ++y) {
        // Rows are `stride` bytes apart, which can be more than the width because Cairo pads them.
        for (int x = 0; x < label.width(); ++x) label.at(x, y) = {255, 255, 255, coverage[y * stride + x]};
    }
    // The surface owns the memory behind `coverage`, so it is released after the last read.
    cairo_surface_destroy(surface);
    return label;
}

// The box is relative to the origin and its right and bottom are exclusive, so 1 is taken off
// after scaling. With origin 8, right 5 and scale 3, the right edge is 24 + 15 - 1 = 38, the last
// pixel of enlarged column 12. An all-zero box puts `right` before `left` and `bottom` above
// `top`, so neither loop draws anything.
void mark_box_and_origin(Image& cell, const Sheet& sheet, int scale) {
    const int origin_x = sheet.origin_x * scale;
    const int origin_y = sheet.origin_y * scale;
    const int left = origin_x + sheet.box.left * scale;
    const int top = origin_y + sheet.box.top * scale;
    const int right = origin_x + sheet.box.right * scale - 1;
    const int bottom = origin_y + sheet.box.bottom * scale - 1;
    for (int x = left; x <= right; ++x) {
        for (const int y : {top, bottom}) cell.blend(x, y, box_colour);
    }
    // The corners belong to the loop above; blending the translucent colour there again would make
    // them darker or stronger than the edges.
    for (int y = top + 1; y < bottom; ++y) {
        for (const int x : {left, right}) cell.blend(x, y, box_colour);
    }
    for (int arm = -3; arm <= 3; ++arm) {
        cell.blend(origin_x + arm, origin_y, origin_colour);
        cell.blend(origin_x, origin_y + arm, origin_colour);
    }
}

Image draw_cell(const Sheet& sheet, std::size_t index, int scale) {
    const Image& frame = sheet.frames[index];
    Image cell(frame.width() * scale, frame.height() * scale, cell_colour);
    for (int y = 0; y < cell.height(); ++y) {
        // Integer division repeats each source pixel `scale` times both ways, without smoothing:
        // at scale 3, columns 0 to 2 all read source column 0. Blending lets the cell's grey show
        // through clear pixels, so the frame's full extent can be seen against the page.
        for (int x = 0; x < cell.width(); ++x) cell.blend(x, y, frame.at(x / scale, y / scale));
    }
    mark_box_and_origin(cell, sheet, scale);
    return cell;
}

/// Sets pictures out like words on a page.
Image flow(const std::vector<Image>& pictures, int gap) {
    // The page size is known only once everything has been placed, so the first pass records
    // corners and the second draws.
    std::vector<std::pair<int, int>> corners;
    int x = 0, y = 0, width = 0, height = 0;
    for (const Image& picture : pictures) {
        // A picture at the start of a row stays there even if it is wider than the page. With a
        // gap of 6 and widths 700, 700 and 200, the second starts at 706 and ends at 1406, but the
        // third would end at 1612 and so starts a new row, below the tallest picture so far.
        if (x > 0 && x + picture.width() > page_width) {
            x = 0;
            y = height + gap;
        }
        corners.emplace_back(x, y);
        width = std::max(width, x + picture.width());
        height = std::max(height, y + picture.height());
        x += picture.width() + gap;
    }
    Image page(width, height, page_colour);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        page.draw(pictures[i], corners[i].first, corners[i].second);
    return page;
}

Image with_label(const std::string& text, const Image& picture) {
    const Image label = draw_label(text);
    Image both(std::max(label.width(), picture.width()), label_height + picture.height(), page_colour);
    both.draw(label, 0, 0);
    both.draw(picture, 0, label_height);
    return both;
}

Image draw_sprite(const std::string& name, const Sheet& sheet, const ContactSheetRequest& request) {
    std::vector<Image> cells;
    // `every` must be at least 1, or the index would not advance.
    for (std::size_t i = 0; i < sheet.frames.size(); i += request.every) {
        // The reference is good until the next `emplace_back`, which may move the cells.
        Image& cell = cells.emplace_back(draw_cell(sheet, i, request.scale));
        // The number is the frame's index in the sheet, not its position here: with `every` at 4
        // the cells read 0, 4, 8. Narrow cells go without, as the number would cover too much of
        // them.
        if (sheet.frames.size() > 1 && cell.width() >= 40) cell.draw(draw_label(std::to_string(i)), 0, 0);
    }
    return with_label(name, flow(cells, 2));
}

// A star counts as a wildcard at the end alone. "spr_door*" matches "spr_door" as well as
// "spr_door_open", and "*" matches every name.
bool matches(std::string_view name, std::string_view pattern) {
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

}  // namespace

Image draw_contact_sheet(const ContactSheetRequest& request) {
    const std::string table = read_file(request.data / "sprites.tsv");
    std::vector<Image> sprites;
    for (const std::string& pattern : request.names) {
        const std::size_t before = sprites.size();
        // Starting the table afresh for each pattern puts the sprites in the order of the request;
        // one that two patterns match appears twice.
        std::istringstream rows(table);
        // `fields` keeps the tab that follows the name, which `read_sheet` skips as white space.
        for (std::string name, fields; rows >> name && std::getline(rows, fields);) {
            if (!matches(name, pattern)) continue;
            const Sheet sheet = read_sheet(request.data / "sprites" / (name + ".png"), fields);
            sprites.push_back(draw_sprite(name, sheet, request));
        }
        if (sprites.size() == before) throw std::runtime_error("no sprite is called " + pattern);
    }
    return flow(sprites, 6);
}

}  // namespace mossbay::bake
