#pragma once

#include <array>
#include <functional>

#include "names/assets.hpp"
#include "names/kinds.hpp"
#include "runtime/behaviour.hpp"

namespace mossbay {

/// A drop shadow: the thing's own sprite and frame in translucent black.
struct Shadow {
    Point offset{-8, 2};
    bool mirrors = true;    ///< Follows the thing's flip.
    bool turns = false;     ///< Follows its angle.
    bool optional = false;  ///< Left out while a `noshadow` exists.
};

inline constexpr Shadow figure_shadow{};
inline constexpr Shadow unmirrored_shadow{.mirrors = false};
inline constexpr Shadow prop_shadow{.offset = {-2, 2}};
inline constexpr Shadow wall_shadow{.offset = {-2, 0}};

void draw_shadow(const Self& self, Painter& painter, const Shadow& shadow);

/// The thing itself, where it is drawn (see `drawn_place`).
void draw_figure(const Self& self, Painter& painter);

/// The look of most things: the shadow, then the thing.
Drawing shadowed(const Shadow& shadow);

/// The picture that a figure is drawn in: the sprite it shows, or one of the same frames in its place.
using Dress = std::function<Sprite(const Self&)>;

/// As `shadowed`, with both the shadow and the figure in the picture that `dress` picks.
Drawing shadowed_in(const Shadow& shadow, Dress dress);

/// For a member of a shadowed family that casts none.
void unshadowed(const Self& self, Painter& painter);

/// The look of a picture that covers the screen, at the instance's frame and alpha.
void fills_screen(const Self& self, Painter& painter);

/// The pictures of one of the killer's boys with a knife, from standing to lying dead. The boy who
/// bursts from a mirror is not the one who bursts from the saloon's door, so each has his own.
struct KnifeMinionLook {
    Kind kind;
    Room room;
    Sprite standing;
    Sprite running;
    Sprite stabbing;
    Sprite thrown;
    Sprite dead;
};

inline constexpr std::array knife_minion_looks{
    KnifeMinionLook{Kind::minion, rm_chapter19mirrors2, spr_minion, spr_minionrun, spr_minionstab,
                    spr_miniondie, spr_miniondead},
    KnifeMinionLook{Kind::minion3, rm_chapter19mirrors2, spr_minion3, spr_minion3run, spr_minion3stab,
                    spr_minion3die, spr_minion3dead},
    KnifeMinionLook{Kind::minion, rm_chapter19west, spr_saloon_minion, spr_saloon_minionrun,
                    spr_saloon_minionstab, spr_saloon_miniondie, spr_saloon_miniondead},
};

/// The look of a boy of that kind in the current room; elsewhere the first of his kind.
const KnifeMinionLook& knife_minion_look(const World& world, Kind kind);

}  // namespace mossbay
