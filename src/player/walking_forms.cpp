// The three leads and their variants on foot, and the twins that stand in for the one who is not played.

#include <algorithm>

#include "player/player.hpp"
#include "player/scene_form.hpp"
#include "player/walker.hpp"

namespace mossbay {
namespace {

constexpr Shadow killer_shadow{.optional = true};

Sound wet_or_dry(const Self& self) {
    return self.touches(Kind::wet_floor) ? snd_footstep_water : snd_footstep2;
}

Sound grass_or_floor(const Self& self) {
    return self.world().exactly_one(Kind::grass_marker) ? snd_footstep_grass : snd_footstep1;
}

/// A weapon that he has taken and not yet used up, while its icon is in the HUD, and the same frames of
/// his standing, walking and waiting pictures with it in his hand. Each of his looks has its own rows.
struct Poses {
    Sprite standing;
    Sprite walking;
    Sprite idle = Sprite::none;
};

struct Carried {
    Kind icon;
    Poses plain;
    Poses held;
};

constexpr Poses killer_poses{spr_clown, spr_clownw, spr_clownidle};
constexpr Poses suit_poses{spr_clown_suit, spr_clown_suitw};
constexpr Poses grown_boy_poses{spr_clown2, spr_clown2w};

constexpr Carried carried[] = {
    {Kind::hammer_ui, killer_poses, {spr_clown_mallet, spr_clownw_mallet, spr_clownidle_mallet}},
    {Kind::piers_ui, killer_poses, {spr_clown_pliers, spr_clownw_pliers, spr_clownidle_pliers}},
    {Kind::mace_ui, killer_poses, {spr_clown_mace, spr_clownw_mace, spr_clownidle_mace}},
    {Kind::crucifix_ui, killer_poses, {spr_clown_crucifix, spr_clownw_crucifix, spr_clownidle_crucifix}},
    {Kind::cuffs_ui, killer_poses, {spr_clown_handcuffs, spr_clownw_handcuffs, spr_clownidle_handcuffs}},
    {Kind::cknife_ui, suit_poses, {spr_clown_suit_knife, spr_clown_suitw_knife}},
    {Kind::drill_ui, grown_boy_poses, {spr_clown2_drill, spr_clown2w_drill}},
};

Sprite with_what_he_carries(const Self& self, Sprite pose) {
    for (const Carried& row : carried) {
        if (!self.world().exists(row.icon)) continue;
        if (pose == row.plain.standing) return row.held.standing;
        if (pose == row.plain.walking) return row.held.walking;
        if (pose == row.plain.idle && row.held.idle != Sprite::none) return row.held.idle;
    }
    return pose;
}

/// In the SWAT suit, and years before: what he carries, and his shadow.
void draw_armed(const Self& self, Painter& painter) {
    Instance armed = self;
    armed.sprite = with_what_he_carries(self, self.sprite);
    draw_shadow(armed, painter, killer_shadow);
    draw_figure(armed, painter);
}

/// Left of the slaughter hall's line he is behind the plastic curtain, and only his silhouette shows.
void draw_killer(const Self& self, Painter& painter) {
    const World& world = self.world();
    Instance armed = self;
    armed.sprite = with_what_he_carries(self, self.sprite);
    const bool in_hall = world.exactly_one(Kind::slaught);
    draw_shadow(armed, painter, in_hall ? figure_shadow : killer_shadow);
    if (!in_hall || !above(world.first(Kind::slaught)->x, self.x)) draw_figure(armed, painter);
}

Sprite through_goggles(const Self& self, Sprite pose) {
    if (!self.world().exists(Kind::smog)) return pose;
    return pose == spr_clown_suit ? spr_clown_ir : spr_clownw_ir;
}

void define_killer(Catalog& catalog) {
    catalog.define(Kind::clown, walker({.standing = spr_clown, .walking = spr_clownw, .idle = spr_clownidle}))
        .look(draw_killer)
        .with(footsteps(spr_clownw, snd_footstep1))
        .with(sounds_at(spr_clownidle, 2, snd_yoyo));

    // Disguised in a SWAT suit.
    catalog
        .define(Kind::clown_suit,
                walker({.standing = spr_clown_suit,
                        .walking = spr_clown_suitw,
                        .shadow = killer_shadow,
                        .dress = through_goggles,
                        .busy = [](const Self& self) { return self.shows(spr_clown_knife_ir); }}))
        .look(draw_armed)
        .with(footsteps(spr_clown_suitw, snd_footstep1))
        .with(at_end_of(spr_clown_knife_ir, shows(spr_clown_ir)));

    // As a small boy, and some years later.
    catalog
        .define(
            Kind::clownkid,
            walker(
                {.standing = spr_clown_kid, .walking = spr_clown_kidw, .pace = 3, .shadow = killer_shadow}))
        .with(footsteps(spr_clown_kidw, snd_footstep3));
    catalog
        .define(Kind::clown2,
                walker({.standing = spr_clown2, .walking = spr_clown2w, .shadow = killer_shadow}))
        .look(draw_armed)
        .with(footsteps_on_ground(spr_clown2w, grass_or_floor));
}

Behaviour idle_twin(const Gait& gait) {
    return figure(gait.standing)
        // Left standing by a switch, he keeps behind the one who is played.
        .on_create([](Self& self) { self.depth = depths::figure; })
        .with(faces_player())
        .with(stands_and_idles(gait));
}

/// After the beating he limps, and at the very end he kneels by his friend.
Sprite beaten_pose(const Self& self, const Instance& father) {
    if (self.shows(spr_copw)) return spr_cop_beatenw;
    const bool taking_leave = father.shows(spr_dadcorpse) && father[Var::dia] == 0;
    return taking_leave ? spr_cop_mourning : spr_cop_beaten;
}

/// While the UV lamp is out he holds it up before him, and does not smoke.
void draw_detective(const Self& self, Painter& painter) {
    Instance posed = self;
    if (self.world().exists(Kind::pocketlight))
        posed.sprite = self.shows(spr_copw) ? spr_cop_lampw : spr_cop_lamp;
    if (const Instance* father = self.world().first(Kind::dadstun)) posed.sprite = beaten_pose(self, *father);
    shadowed(figure_shadow)(posed, painter);
}

void define_detective(Catalog& catalog) {
    const Gait gait{.standing = spr_cop, .walking = spr_copw, .idle = spr_copidle};
    catalog.define(Kind::cop, walker(gait))
        .look(draw_detective)
        .with(footsteps_on_ground(spr_copw, wet_or_dry));
    catalog.define(Kind::copafk, idle_twin(gait));
}

void define_father(Catalog& catalog) {
    const Gait gait{.standing = spr_dad, .walking = spr_dadw, .idle = spr_dadidle};
    catalog.define(Kind::dad, walker(gait))
        .with(footsteps_on_ground(spr_dadw, grass_or_floor))
        .with(sounds_at(spr_dadidle, 1, snd_toss));
    catalog.define(Kind::dadafk, idle_twin(gait))
        .with(at_frame(spr_dadidle, 1,
                       [](Self& self) {
                           if (self.within(150, Kind::playerpar)) self.world().play(snd_toss);
                       }))
        .with(makes_way_for({Kind::playerpar}, 24, 20));
}

}  // namespace

void define_walking_forms(Catalog& catalog) {
    catalog.define(Kind::playerpar).on_press(Key::escape, [](Self& self) {
        World& world = self.world();
        if (!in_dialogue(world) && !world.exists(Kind::pause) && !world.exists(Kind::killview))
            world.create(Kind::pause);
    });
    define_killer(catalog);
    define_detective(catalog);
    define_father(catalog);
    for (const Kind kind : {Kind::grass_marker, Kind::wet_floor, Kind::noshadow})
        catalog.define(kind, marker());
}

}  // namespace mossbay
