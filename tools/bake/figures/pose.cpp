/*
 * Reads the words of a pose into channel values and mixes such values. A value set by a word has
 * weight 1 in one space, while an empty value has weight 0 and leaves the choice to whoever reads
 * it through number(). assign() marks the channels that it writes, so that a caller can lay those
 * and leave the rest alone.
 */
#include "bake/figures/pose.hpp"

#include "bake/figures/words.hpp"

namespace mossbay::bake::figures {
namespace {

struct Setting {
    Channel channel;
    bool is_point = false;
    /// Where the numbers after a point's two go.
    std::optional<Channel> angle = std::nullopt;
};

constexpr std::pair<std::string_view, Setting> settings[] = {
    {"hips", {Channel::hips, true}},
    {"shift", {Channel::shift, true}},
    {"foot", {Channel::foot, true, Channel::toe}},
    {"farfoot", {Channel::far_foot, true, Channel::far_toe}},
    {"hand", {Channel::hand, true, Channel::aim}},
    {"farhand", {Channel::far_hand, true, Channel::far_aim}},
    {"free", {Channel::free, true, Channel::free_turn}},
    {"free2", {Channel::free2, true, Channel::free2_turn}},
    {"free3", {Channel::free3, true, Channel::free3_turn}},
    {"aim", {Channel::aim}},
    {"faraim", {Channel::far_aim}},
    {"elbow", {Channel::elbow}},
    {"farelbow", {Channel::far_elbow}},
    {"knee", {Channel::knee}},
    {"farknee", {Channel::far_knee}},
    {"lean", {Channel::lean}},
    {"head", {Channel::head}},
    {"spin", {Channel::spin}},
    {"pool", {Channel::pool}},
    {"tail", {Channel::tail}},
    {"jaw", {Channel::jaw}}};

constexpr std::pair<std::string_view, Space> spaces[] = {
    {"@", Space::origin}, {"prop:", Space::prop}, {"head:", Space::head}, {"torso:", Space::torso}};

// Strips the prefix from the text, so that only numbers are left to read.
Space take_space(std::string_view& text) {
    for (const auto& [prefix, space] : spaces) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            return space;
        }
    }
    return Space::body;
}

}  // namespace

Value Value::at(Point point, Space space) {
    Value value;
    value.terms[static_cast<std::size_t>(space)] = {1, point};
    return value;
}

// Weights are mixed along with the points. A quarter of the way from an automatic angle to 40, the
// term has weight 0.25 and x 10, so number(20) gives 10 + 0.75 * 20 = 25.
Value mix(const Value& from, const Value& to, double share) {
    Value result;
    for (std::size_t index = 0; index < result.terms.size(); ++index) {
        const Value::Term& a = from.terms[index];
        const Value::Term& b = to.terms[index];
        result.terms[index] = {std::lerp(a.weight, b.weight, share),
                               a.weighted + (b.weighted - a.weighted) * share};
    }
    return result;
}

Pose::Pose() {
    Pose& pose = *this;
    // Toes, knees, aims, elbows and the head are not set in this constructor, so they begin as
    // automatic.
    for (const Channel channel :
         {Channel::hips, Channel::lean, Channel::spin, Channel::shift, Channel::pool, Channel::tail,
          Channel::jaw, Channel::free, Channel::free2, Channel::free3}) {
        pose[channel] = Value::at({});
    }
    for (const Channel turn : {Channel::free_turn, Channel::free2_turn, Channel::free3_turn}) {
        pose[turn] = Value::at({0, 1});
    }
    pose[Channel::foot] = Value::at({-6, 0});
    pose[Channel::far_foot] = Value::at({6, 0});
    pose[Channel::hand] = Value::at({-1, 5});
    pose[Channel::far_hand] = Value::at({3, 5});
}

bool Pose::cued(std::string_view cue) const {
    const auto found = cues.find(cue);
    return found != cues.end() && found->second;
}

// A cue has three states: on, off and absent. An absent one neither shows what waits for it nor
// hides a part.
bool Pose::hides(std::string_view part) const {
    const auto found = cues.find(part);
    return found != cues.end() && !found->second;
}

bool Pose::assign(const SourceLine& line, std::string_view word, Channels& touched) {
    // The letter after the sign tells a cue from a signed number.
    if ((word[0] == '+' || word[0] == '-') && starts_with_letter(word.substr(1))) {
        cues[std::string(word.substr(1))] = word[0] == '+';
        return true;
    }
    auto [name, text] = split(word, '=');
    // Splitting hips+=0,2 at the equals sign leaves the plus at the end of the name.
    const bool adds = name.ends_with('+');
    if (adds) name.remove_suffix(1);
    const auto setting = look_up(settings, name);
    // Nothing has been changed yet, so the caller can still try the word as something else.
    if (!setting || text.empty()) return false;

    const auto set = [&](Channel channel, const Value& value) {
        (*this)[channel] = value;
        touched.set(static_cast<std::size_t>(channel));
    };
    if (text == "auto" && !setting->is_point) {
        set(setting->channel, {});
        return true;
    }
    Space space = take_space(text);
    const bool is_hand = setting->channel == Channel::hand || setting->channel == Channel::far_hand;
    const bool is_foot = setting->channel == Channel::foot || setting->channel == Channel::far_foot;
    // Relies on body and origin coming first in Space.
    if (space > Space::origin && !is_hand)
        line.fail("only a hand can reach for a prop, the head or the torso");
    if (space == Space::prop && setting->channel == Channel::hand)
        line.fail("only the far hand can grip the prop");
    // For the remaining channels an @ is accepted but makes no difference.
    if (!is_hand && !is_foot && setting->channel != Channel::hips) space = Space::body;

    const std::size_t least = setting->is_point ? 2 : 1;
    const std::vector<double> numbers = read_numbers(line, text, least, setting->angle ? 4 : least);
    const Point point{numbers[0], setting->is_point ? numbers[1] : 0};
    if (adds) {
        Value value = (*this)[setting->channel];
        // Each term moves in proportion to its weight, so a hand that is half in one space and
        // half in another still moves by the whole offset. An automatic value has no weight and
        // stays automatic.
        for (Value::Term& term : value.terms) term.weighted = term.weighted + point * term.weight;
        set(setting->channel, value);
        return true;
    }
    set(setting->channel, Value::at(point, space));
    // The third number is the angle, and the fourth, 1 if left out, goes into y. Without them a
    // foot returns its toe to automatic, while a hand keeps the aim it had.
    if (numbers.size() > 2) {
        set(*setting->angle, Value::at({numbers[2], numbers.size() > 3 ? numbers[3] : 1}));
    } else if (is_foot) {
        set(*setting->angle, {});
    }
    return true;
}

}  // namespace mossbay::bake::figures
