#pragma once

#include <array>

#include "bake/figures/pose.hpp"

namespace mossbay::bake::figures {

/// The bones up to `prop` exist on both sides.
enum class BoneName {
    thigh,
    knee,
    shin,
    foot,
    upper,
    elbow,
    fore,
    hand,
    prop,
    pump,
    hips,
    torso,
    head,
    hem_near,
    hem_front,
    hem_back,
    tail,
    jaw,
    origin,
    floor,
    pool,
    free,
    free2,
    free3,
    root,
    face,
    count
};

inline constexpr int near_side = 0;
inline constexpr int far_side = 1;

struct Bone {
    Point origin;
    double angle = 0;
    Point scale{1, 1};

    Point operator()(Point local) const {
        return origin + Point{local.x * scale.x, local.y * scale.y}.turned(angle);
    }
};

/// The measures that fit one set of drawings and poses to many bodies.
struct Build {
    double wide = 1, tall = 1, limbs = 1;
    double stoop = 0;
    double belly = 0, bust = 0;
    double floor = 40;  ///< How far below the origin.
    bool four_legged = false;
    /// How far each hand's prop is turned from the forearm when the pose does not aim it.
    std::array<double, 2> rest{};

    // Portraits.
    double tilt = 0, zoom = 1, drop = 0;
    double jaw = 1, chin = 0, brow = 0, shoulders = 1;
};

class Skeleton {
public:
    /// A portrait's: it has `root` and `face` and does not move.
    explicit Skeleton(const Build& build);
    Skeleton(const Build& build, const Pose& pose);

    const Bone& bone(BoneName name, int side = near_side) const { return bones_[index(name, side)]; }
    /// Where a point of a drawing falls, measured from the sprite's origin.
    Point place(BoneName name, int side, Point local) const;

private:
    static std::size_t index(BoneName name, int side) {
        return static_cast<std::size_t>(name) * 2 + (name <= BoneName::prop ? side : 0);
    }
    Bone& set(BoneName name, int side = near_side) { return bones_[index(name, side)]; }

    Point locate(const Value& target, Point rest, Point scale) const;
    void pose_trunk(const Pose& pose);
    void pose_leg(const Pose& pose, int side);
    void pose_arm(const Pose& pose, int side);
    void pose_hems();
    void pose_dog(const Pose& pose);
    void bend(BoneName first, int side, Point joint, Point target, Point lengths, double direction,
              double give);

    Build build_;
    /// The pose's spin and shift: the body is posed upright, then carried by this.
    Bone carriage_;
    std::array<Bone, static_cast<std::size_t>(BoneName::count) * 2> bones_;
};

}  // namespace mossbay::bake::figures
