/*
 * Builds one sheet of cards from the pictures that the patterns select. Each selected declaration
 * is rendered into named sheets, which become cards: strips of stacked layers for a place, single
 * frames for anything else. The cards are packed into rows and the finished page is enlarged, so
 * all measures before that last step are in unscaled pixels.
 */
#include "bake/places/preview.hpp"

#include <fnmatch.h>

#include <algorithm>

#include "bake/places/pictures.hpp"

namespace mossbay::bake::places {
namespace {

constexpr int page_width = 1000, gap = 4, zoom = 2;
constexpr Colour page_colour{58, 60, 74, 255};

// A wide place is folded into several strips.
void add_place(const std::string& name, const std::map<std::string, Sheet>& sheets,
               std::vector<Image>& cards) {
    const Image& backdrop = sheets.at(name).frames[0];
    for (int left = 0; left < backdrop.width(); left += page_width) {
        Image card(std::min(page_width, backdrop.width() - left), backdrop.height(), {0, 0, 0, 255});
        // From back to front: the empty suffix is the backdrop itself, which has to follow the sky
        // and the far layer because what is drawn later lies on top.
        for (const char* layer : {"_sky", "_far", "", "_veil", "_haze", "_front"}) {
            if (sheets.contains(name + layer)) card.draw(sheets.at(name + layer).frames[0], -left, 0);
        }
        cards.push_back(std::move(card));
    }
}

Image lay_out(const std::vector<Image>& cards) {
    std::vector<std::pair<int, int>> corners;
    int x = 0, y = 0, width = 0, height = 0;
    for (const Image& card : cards) {
        // A card wider than the page stands in a row of its own, and x > 0 keeps it from leaving a
        // blank row above. After a card of 600, x is 604; one of 500 would end at 1104, so it
        // starts a new row.
        if (x > 0 && x + card.width() > page_width) {
            x = 0;
            y = height + gap;
        }
        corners.emplace_back(x, y);
        width = std::max(width, x + card.width());
        height = std::max(height, y + card.height());
        x += card.width() + gap;
    }
    Image page(width, height, page_colour);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        page.draw(cards[index], corners[index].first, corners[index].second);
    }
    return page;
}

Image enlarged(const Image& image) {
    Image result(image.width() * zoom, image.height() * zoom);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) result.at(x, y) = image.at(x / zoom, y / zoom);
    }
    return result;
}

}  // namespace

Image preview(const Sources& sources, const std::vector<std::string>& patterns) {
    const Library library = read_library(sources.folder);
    std::vector<Image> cards;
    for (const Statement* declaration : library.pictures()) {
        const std::string& name = name_of(*declaration);
        const auto matches = [&](const std::string& pattern) {
            // Wildcards work on the picture's name only; a file is given in full or by the last
            // parts of its path.
            return fnmatch(pattern.c_str(), name.c_str(), 0) == 0 ||
                   declaration->file().ends_with("/" + pattern) || declaration->file() == pattern;
        };
        if (!std::ranges::any_of(patterns, matches)) continue;
        const auto sheets = render(*declaration, library, sources.palette);
        if (sort_of(*declaration) == "place") {
            add_place(name, sheets, cards);
        } else {
            std::ranges::copy(sheets.at(name).frames, std::back_inserter(cards));
        }
    }
    if (cards.empty()) throw std::runtime_error("no picture has such a name or file");
    return enlarged(lay_out(cards));
}

}  // namespace mossbay::bake::places
