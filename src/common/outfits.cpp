#include "common/outfits.hpp"

#include <algorithm>

#include "runtime/world.hpp"

namespace mossbay {

Outfit outfit_of(const Instance& figure) {
    const auto given = static_cast<Outfit>(figure[Var::outfit]);
    if (given != Outfit::usual) return given;
    const auto* const usual = std::ranges::find_if(wearers, [&](const Wearer& wearer) {
        return wearer.kind == figure.kind && wearer.room == Room::none;
    });
    return usual == wearers.end() ? Outfit::usual : usual->outfit;
}

void clothe(Instance& figure, Outfit outfit) { figure[Var::outfit] = static_cast<int>(outfit); }

Sprite worn_picture(const Instance& figure) {
    const Outfit outfit = outfit_of(figure);
    if (outfit == Outfit::usual) return figure.sprite;
    const auto* const worn = std::ranges::find_if(outfit_pictures, [&](const OutfitPicture& picture) {
        return picture.outfit == outfit && picture.shown == figure.sprite;
    });
    return worn == outfit_pictures.end() ? figure.sprite : worn->worn;
}

Behaviour clothed_for_the_room() {
    return Behaviour().on_create([](Self& self) {
        const auto* const here = std::ranges::find_if(wearers, [&](const Wearer& wearer) {
            return wearer.kind == self.kind && wearer.room == self.world().room();
        });
        if (here != wearers.end()) clothe(self, here->outfit);
    });
}

}  // namespace mossbay
