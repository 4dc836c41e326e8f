/*
 * Works out where a figure's bones lie from its build and pose, in degrees, with y growing
 * downward and a limb at angle 0 hanging straight down. The trunk comes first, then the limbs,
 * whose targets locate blends from several spaces and bend reaches with two bones; last, the
 * carriage shifts and spins the finished body. Bones are read back while others are still being
 * set, so the order of calls matters. A four-legged build goes through pose_dog instead.
 * Afterwards place maps a drawn point through its bone, reshaping torso and face on the way.
 */
#include "bake/figures/skeleton.hpp"

namespace mossbay::bake::figures {
namespace {

constexpr Point leg_lengths{18, 18};
constexpr Point arm_lengths{13, 11};
// At tall 1 the hips stand 40 above the floor, the leg starts 1 lower and the ankle is 3 up, which
// leaves 36: just the two leg lengths.
constexpr double hip_height = 40;
/// A leg stretches by this much rather than let its foot leave the floor.
constexpr double leg_give = 1.12;
constexpr Point face_centre{110, 100};

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

/// 1 at the centre, falling smoothly to 0 at the radius.
double bump(double distance, double radius) {
    return std::abs(distance) < radius ? 0.5 + 0.5 * std::cos(distance / radius * std::numbers::pi) : 0;
}

double ramp_up(double value, double from, double to) {
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

BoneName operator+(BoneName name, int offset) {
    return static_cast<BoneName>(static_cast<int>(name) + offset);
}

}  // namespace

// A portrait sets only root and face. Root's offset keeps the face's centre line still while the
// shoulders widen: at 1.2 it is -22, and 110 * 1.2 - 22 is 110 again.
Skeleton::Skeleton(const Build& build) : build_(build) {
    set(BoneName::root) = {{face_centre.x * (1 - build.shoulders), 0}, 0, {build.shoulders, 1}};
    set(BoneName::face) = {
        face_centre + Point{0, build.drop}, build.tilt, {build.zoom * build.wide, build.zoom * build.tall}};
}

Skeleton::Skeleton(const Build& build, const Pose& pose) : build_(build) {
    const double spin = pose[Channel::spin].number();
    carriage_.origin = pose[Channel::shift].point().rounded();
    if (build.four_legged) {
        pose_dog(pose);
    } else {
        pose_trunk(pose);
    }
    // Makes the spin turn about the hips, which then move by the shift alone. It has to follow the
    // trunk, which places the hips, and precede the limbs, whose origin-space targets undo this
    // spin.
    const Point pivot = bone(BoneName::hips).origin;
    carriage_ = {carriage_.origin + pivot - pivot.turned(spin), spin};
    if (!build.four_legged) {
        // Near comes first, because the far hand may be placed on the prop that the near hand
        // holds.
        for (const int side : {near_side, far_side}) {
            pose_leg(pose, side);
            pose_arm(pose, side);
        }
        pose_hems();
    }
    // Bones set after this line are not carried along by shift and spin. The pool stays on the
    // floor but takes its x from the chest as moved.
    for (Bone& each : bones_) each = {carriage_(each.origin), each.angle + spin, each.scale};

    set(BoneName::origin) = set(BoneName::root) = {};
    set(BoneName::floor) = {{0, build.floor}};
    const double pool = pose[Channel::pool].number();
    const Point chest = bone(BoneName::torso)(build.four_legged ? Point{9, 0} : Point{0, -12});
    set(BoneName::pool) = {{std::round(chest.x), build.floor}, 0, {pool, std::min(pool * 3, 1.0)}};
    for (int slot = 0; slot < 3; ++slot) {
        const Point turn = pose[Channel::free_turn + slot * 2].point();
        set(BoneName::free + slot) = {
            pose[Channel::free + slot * 2].point().rounded(), turn.x, {turn.y, turn.y}};
    }
}

Point Skeleton::place(BoneName name, int side, Point local) const {
    if (name == BoneName::torso || name == BoneName::hips) {
        // Points 7 or more in front of the spine take the whole bulge and those behind at most a
        // fifth, backwards. At (7, -5) x grows by the full belly and by no bust.
        const double front = std::clamp(local.x / 7, -0.2, 1.0);
        local.x += front * (build_.belly * bump(local.y + 5, 15) + build_.bust * bump(local.y + 14, 6));
    } else if (name == BoneName::face) {
        const double jaw = ramp_up(local.y, 66, 108);
        // Widens about x = 120, fully from y = 108 down: with a jaw of 1.2, x = 140 becomes 144
        // there.
        local.x += (local.x - 120) * (build_.jaw - 1) * jaw;
        local.y += build_.chin * ramp_up(local.y, 86, 117) - build_.brow * ramp_up(-local.y, -50, -20);
        local = local - face_centre;
    }
    return bone(name, side)(local);
}

Point Skeleton::locate(const Value& target, Point rest, Point scale) const {
    Point sum;
    const auto add = [&](Space space, const Bone& frame) {
        // Divides the weight out to get the point within its space, then blends the mapped points
        // by weight. A weight of zero is skipped, as it cannot be divided by.
        const Value::Term& term = target.in(space);
        if (term.weight > 0) sum = sum + frame(term.weighted * (1 / term.weight)) * term.weight;
    };
    add(Space::body, {rest, 0, scale});
    // The inverse of the carriage, which is applied to all bones later. With a shift of 10, a
    // target at x = 30 is placed at 20 and carried back to 30.
    add(Space::origin, {(carriage_.origin * -1).turned(-carriage_.angle), -carriage_.angle});
    add(Space::prop, bone(BoneName::prop));
    add(Space::head, bone(BoneName::head));
    add(Space::torso, bone(BoneName::torso));
    return sum;
}

/// Sets a limb's three bones (upper, joint, lower) and the place of the fourth, its end.
void Skeleton::bend(BoneName first, int side, Point joint, Point target, Point lengths, double direction,
                    double give) {
    // Solves the triangle of joint, middle and target. Beyond its length the limb stretches up to
    // give: at tall 1 a leg of 36 reaches 38 by stretching 1.056 times, but for 45 it stops at
    // 1.12, about 40.3, and falls short.
    const Point reach = target - joint;
    const double stretch =
        build_.tall * std::clamp(reach.length() / ((lengths.x + lengths.y) * build_.tall), 1.0, give);
    const double upper = lengths.x * stretch;
    const double lower = lengths.y * stretch;
    const double distance = std::clamp(reach.length(), 0.1, upper + lower - 0.02);
    const auto opening = [distance](double beside, double opposite) {
        const double cosine =
            (beside * beside + distance * distance - opposite * opposite) / (2 * beside * distance);
        // A target too near for unequal lengths makes no triangle; the clamp folds the limb, where
        // acos would give NaN.
        return degrees(std::acos(std::clamp(cosine, -1.0, 1.0)));
    };
    const double heading = degrees(std::atan2(-reach.x, reach.y));
    // With direction 1 the middle goes forward, as a knee does. Two lengths of 18 and a target 18
    // straight below open 60 degrees each way, so the upper bone lies at -60 and the lower at 60.
    const double upper_angle = heading - direction * opening(upper, lower);
    const double lower_angle = heading + direction * opening(lower, upper);
    const Point scale{build_.wide * build_.limbs, stretch};
    set(first, side) = {joint, upper_angle, scale};
    const Point middle = bone(first, side)({0, lengths.x});
    set(first + 1, side) = {middle, (upper_angle + lower_angle) / 2, scale};
    set(first + 2, side) = {middle, lower_angle, scale};
    set(first + 3, side) = {
        bone(first + 2, side)({0, lengths.y}).rounded(), lower_angle, {scale.x, build_.tall}};
}

void Skeleton::pose_trunk(const Pose& pose) {
    const Point scale{build_.wide, build_.tall};
    const double lean = pose[Channel::lean].number();
    const double lying = ramp_up(std::abs(lean), 20, 60);
    // The stoop fades as the body lies down: at a lean of 40, lying is 0.5 and half the stoop is
    // left.
    const double back = lean + build_.stoop * (1 - lying);
    Point root = locate(pose[Channel::hips], {0, build_.floor - hip_height * build_.tall},
                        {std::min(build_.tall, 1.0), build_.tall});
    const bool on_its_floor = pose[Channel::hips].in(Space::origin).weight == 0;
    if (on_its_floor) root.y = std::min(root.y, build_.floor - 5 * build_.wide);
    root = root.rounded();
    set(BoneName::torso) = {root, back, scale};
    set(BoneName::hips) = {root, back * std::lerp(0.4, 1.0, lying), scale};
    Point neck = bone(BoneName::torso)({1.5, -22});
    // Heads are of one size, so a slight body's would sink into the floor.
    if (on_its_floor) neck.y = std::min(neck.y, build_.floor - 5);
    set(BoneName::head) = {neck.rounded(), pose[Channel::head].number(lean * lying)};
}

void Skeleton::pose_leg(const Pose& pose, int side) {
    const double sole = std::round(3 * build_.tall);
    Bone foot{{}, pose[Channel::toe + side].number(), {build_.wide * build_.limbs, sole / 3}};
    const Value& target = pose[Channel::foot + side];
    Point ankle = locate(target, {0, build_.floor - sole}, {std::min(build_.tall, 1.0), build_.tall});
    // Neither heel nor toe sinks into the floor, unless the foot was sent below it.
    if (ankle.y <= build_.floor - sole + 0.01) {
        // foot still has no origin, so these are the depths of heel and toe below the ankle. At
        // scale 1 a toe turned down by 30 degrees reaches about 6.35, and the ankle rises to that
        // height.
        ankle.y = std::min(ankle.y, build_.floor - std::max(foot({-3, 3}).y, foot({7.5, 3}).y));
    }
    const Point hip = bone(BoneName::hips)({side == near_side ? -1.5 : 1.5, 1});
    bend(BoneName::thigh, side, hip, ankle, leg_lengths, pose[Channel::knee + side].number(1), leg_give);
    // bend gave the foot the shin's angle. Only its place is kept, since the leg may have fallen
    // short of the ankle asked for.
    foot.origin = bone(BoneName::foot, side).origin;
    set(BoneName::foot, side) = foot;
}

void Skeleton::pose_arm(const Pose& pose, int side) {
    const double across = side == near_side ? -4 : 4;
    const Point shoulder = bone(BoneName::torso)({across, -18.5});
    const Value& target = pose[Channel::hand + side];
    Point wrist = locate(target, bone(BoneName::hips).origin + Point{across * build_.wide, 0},
                         {std::min(build_.tall, 1.0), build_.tall});
    if (target.in(Space::body).weight == 1) wrist.y = std::min(wrist.y, build_.floor - 2);
    const double direction = -pose[Channel::elbow + side].number(1);
    // A hand that was sent to meet something tries harder to get there.
    const double give = std::lerp(1.2, 1.0, target.in(Space::body).weight);
    bend(BoneName::upper, side, shoulder, wrist, arm_lengths, direction, give);
    // An elbow this close to the floor is bent the other way.
    if (bone(BoneName::elbow, side).origin.y > build_.floor - 3 * build_.tall) {
        bend(BoneName::upper, side, shoulder, wrist, arm_lengths, -direction, give);
    }

    const Bone& hand = bone(BoneName::hand, side);
    // Adding 90 points the prop along the forearm; remainder keeps the angle within half a turn,
    // so 240 becomes -120.
    const double along_forearm = std::remainder(hand.angle + 90 + build_.rest[side], 360);
    set(BoneName::prop, side) = {hand({0, 2}).rounded(), pose[Channel::aim + side].number(along_forearm)};
    if (side == far_side) {
        // The pump follows the far hand along the prop and goes to 12 as the grip loosens: at half
        // weight and x = 8 it sits at 4 + 6 = 10.
        const Value::Term& grip = target.in(Space::prop);
        const Bone& prop = bone(BoneName::prop);
        set(BoneName::pump) = {prop({grip.weighted.x + (1 - grip.weight) * 12, 0}).rounded(), prop.angle};
    }
}

void Skeleton::pose_hems() {
    const Bone& hips = bone(BoneName::hips);
    const auto thigh = [&](int side) {
        // Brings the thigh within half a turn of the hips, so that 350 counts as -10 and the mean
        // of both legs lies between them.
        return hips.angle + std::remainder(bone(BoneName::thigh, side).angle - hips.angle, 360);
    };
    const double near = thigh(near_side);
    const double far = thigh(far_side);
    // Forward is negative, hence min for the front hem. Thighs at -20 and 10 have a mean of -5,
    // and the front hem goes 0.7 of the way to -20, to -15.5.
    const auto hem = [&](double angle, double share) {
        return Bone{hips.origin, std::lerp((near + far) / 2, angle, share), hips.scale};
    };
    set(BoneName::hem_near) = hem(near, 0.5);
    set(BoneName::hem_front) = hem(std::min(near, far), 0.7);
    set(BoneName::hem_back) = hem(std::max(near, far) + 6, 0.65);
}

/// The spine runs forward from the hips. The arms are the forelegs, and every paw is placed as a foot is.
void Skeleton::pose_dog(const Pose& pose) {
    const Point scale{build_.tall, build_.tall};
    const Point body{build_.tall, build_.tall * build_.wide};
    const Point root =
        locate(pose[Channel::hips], {-10 * build_.tall, build_.floor - 18 * build_.tall}, scale).rounded();
    const Bone spine{root, pose[Channel::lean].number(), body};
    set(BoneName::hips) = set(BoneName::torso) = spine;
    set(BoneName::head) = {spine({24, -6}).rounded(), pose[Channel::head].number(spine.angle / 2), scale};
    const Bone& head = bone(BoneName::head);
    set(BoneName::jaw) = {head({3, 2}), head.angle + pose[Channel::jaw].number(), scale};
    set(BoneName::prop) = {head({8, 2}), head.angle};
    set(BoneName::tail) = {spine({-3, -2}), spine.angle + pose[Channel::tail].number(), scale};
    for (const int side : {near_side, far_side}) {
        const auto paw = [&](Channel channel, double x) {
            return locate(pose[channel + side], {x * build_.tall, build_.floor - 2}, scale);
        };
        // At tall and wide 1 and no lean, the hind joint is 16 above its paw on legs of 18, and
        // the front one 15 on 15.5, so a standing dog's legs stay slightly bent.
        bend(BoneName::thigh, side, spine({0, 0}), paw(Channel::foot, -10), {9, 9}, 1, leg_give);
        bend(BoneName::upper, side, spine({19, 1}), paw(Channel::hand, 9), {7, 8.5}, -1, leg_give);
        set(BoneName::foot, side).angle = pose[Channel::toe + side].number();
        set(BoneName::hand, side).angle = pose[Channel::aim + side].number();
    }
}

}  // namespace mossbay::bake::figures
