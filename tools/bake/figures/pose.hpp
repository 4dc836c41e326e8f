#pragma once

#include <array>
#include <bitset>
#include <map>
#include <string>

#include "bake/core/source.hpp"
#include "bake/figures/geometry.hpp"

namespace mossbay::bake::figures {

/// What a pose sets. A far limb's channel follows its near twin's.
enum class Channel {
    foot,
    far_foot,
    toe,
    far_toe,
    knee,
    far_knee,
    hand,
    far_hand,
    aim,
    far_aim,
    elbow,
    far_elbow,
    hips,
    lean,
    head,
    spin,
    shift,
    pool,
    tail,
    jaw,
    free,
    free_turn,
    free2,
    free2_turn,
    free3,
    free3_turn,
    count
};
inline constexpr auto channel_count = static_cast<std::size_t>(Channel::count);
using Channels = std::bitset<channel_count>;

inline Channel operator+(Channel channel, int offset) {
    return static_cast<Channel>(static_cast<int>(channel) + offset);
}

/// What a target is measured from.
enum class Space { body, origin, prop, head, torso, count };

/// A weighted sum of points in several spaces, so that a hand can travel from the hip to the mouth.
/// An angle is the x of its body term; what weight it lacks is made up by the skeleton's own choice.
struct Value {
    struct Term {
        double weight = 0;
        Point weighted;

        bool operator==(const Term&) const = default;
    };
    std::array<Term, static_cast<std::size_t>(Space::count)> terms;

    static Value at(Point point, Space space = Space::body);
    const Term& in(Space space) const { return terms[static_cast<std::size_t>(space)]; }
    Point point() const { return in(Space::body).weighted; }
    double number(double otherwise = 0) const { return point().x + (1 - in(Space::body).weight) * otherwise; }
};

Value mix(const Value& from, const Value& to, double share);

/// Switches thrown by an animation: `+flash` shows what waits for it, `-hat` hides a part.
using Cues = std::map<std::string, bool, std::less<>>;

/// One frame of an animation, fit for any build. The default stands at ease.
struct Pose {
    Pose();

    Value& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
    const Value& operator[](Channel channel) const { return values[static_cast<std::size_t>(channel)]; }
    bool cued(std::string_view cue) const;
    bool hides(std::string_view part) const;

    /// Obeys a word such as `lean=5`, `hips+=0,2` or `+dead`, and marks the channels that it sets.
    /// False if the word is of another sort.
    bool assign(const SourceLine& line, std::string_view word, Channels& touched);

    std::array<Value, channel_count> values;
    Cues cues;
};

}  // namespace mossbay::bake::figures
