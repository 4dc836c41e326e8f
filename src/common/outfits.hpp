#pragma once

// Some men share a kind, or a kind's pictures, and are still told apart on the screen. Their rules show
// the kind's pictures, the same in every room and for every man; the figure is drawn in the same frames of
// the man's own clothes. Nothing but drawing reads an outfit.

#include <array>
#include <cstdint>

#include "names/assets.hpp"
#include "names/kinds.hpp"
#include "runtime/behaviour.hpp"

namespace mossbay {

/// Kept in `Var::outfit`. Saves hold these numbers, so a new outfit goes at the end.
enum class Outfit : std::uint8_t {
    usual,  ///< What the man's kind wears (see `wearers`): for most kinds, the pictures as they are.
    lookout,
    young_gunman,
    brown_suit,
    andy,
    boy_behind,
    saloon_boy,
};

/// One picture of an outfit: what the rules show, and what the man is drawn in. Both have the same
/// frames, origin and box.
struct OutfitPicture {
    Outfit outfit;
    Sprite shown;
    Sprite worn;
};

inline constexpr std::array outfit_pictures{
    // The three gunmen in the woods. The rules' pictures are the brown suit's, but for the fall, which
    // they share with the gunman at the club's bar.
    OutfitPicture{Outfit::brown_suit, spr_mob1die, spr_mob4_shot},
    // The lookout from Divir's table, who waits by the cars and never walks.
    OutfitPicture{Outfit::lookout, spr_mob4, spr_mob4b},
    OutfitPicture{Outfit::lookout, spr_mob4look, spr_mob4blook},
    OutfitPicture{Outfit::lookout, spr_mob4gun, spr_mob4bgun},
    OutfitPicture{Outfit::lookout, spr_mob4guns, spr_mob4bguns},
    OutfitPicture{Outfit::lookout, spr_mob1die, spr_mob4b_shot},
    OutfitPicture{Outfit::young_gunman, spr_mob4, spr_mob4c},
    OutfitPicture{Outfit::young_gunman, spr_mob4w, spr_mob4cw},
    OutfitPicture{Outfit::young_gunman, spr_mob4look, spr_mob4clook},
    OutfitPicture{Outfit::young_gunman, spr_mob4gun, spr_mob4cgun},
    OutfitPicture{Outfit::young_gunman, spr_mob4guns, spr_mob4cguns},
    OutfitPicture{Outfit::young_gunman, spr_mob1die, spr_mob4c_shot},
    // Trevor's twin walks in his own way.
    OutfitPicture{Outfit::andy, spr_jockw, spr_jock2w},
    // The killer's boys with knives: the one in the mirror wears the pictures as they are.
    OutfitPicture{Outfit::boy_behind, spr_minion, spr_minion3},
    OutfitPicture{Outfit::boy_behind, spr_minionrun, spr_minion3run},
    OutfitPicture{Outfit::boy_behind, spr_minionstab, spr_minion3stab},
    OutfitPicture{Outfit::boy_behind, spr_miniondie, spr_minion3die},
    OutfitPicture{Outfit::boy_behind, spr_miniondead, spr_minion3dead},
    OutfitPicture{Outfit::saloon_boy, spr_minion, spr_saloon_minion},
    OutfitPicture{Outfit::saloon_boy, spr_minionrun, spr_saloon_minionrun},
    OutfitPicture{Outfit::saloon_boy, spr_minionstab, spr_saloon_minionstab},
    OutfitPicture{Outfit::saloon_boy, spr_miniondie, spr_saloon_miniondie},
    OutfitPicture{Outfit::saloon_boy, spr_miniondead, spr_saloon_miniondead},
};

/// Who wears an outfit: every man of a kind, or, with a room, those made in that room.
struct Wearer {
    Kind kind;
    Outfit outfit;
    Room room = Room::none;
};

inline constexpr std::array wearers{
    Wearer{Kind::mob4_2, Outfit::lookout},     Wearer{Kind::mob4_corn, Outfit::brown_suit},
    Wearer{Kind::jock2, Outfit::andy},         Wearer{Kind::jock2_2, Outfit::andy},
    Wearer{Kind::minion3, Outfit::boy_behind}, Wearer{Kind::minion, Outfit::saloon_boy, rm_chapter19west},
};

/// What the figure wears: the outfit that it was given, or else its kind's.
Outfit outfit_of(const Instance& figure);
/// Gives one man clothes other than his kind's, for as long as he lasts, form changes and all.
void clothe(Instance& figure, Outfit outfit);
/// The picture that the figure is drawn in: its sprite, or the same frames of its outfit.
Sprite worn_picture(const Instance& figure);

/// At creation, the clothes of the room that it is made in, where its kind has some (see `wearers`).
Behaviour clothed_for_the_room();

}  // namespace mossbay
