/*
 * Edits animations as plain lists of poses, one for each frame. Retiming, appending and laying
 * keys all go through blend(), which mixes channel values and leaves cues as they are. Reading
 * goes through at(), which wraps or holds according to loops, so that flag has to keep its old
 * value until an edit has finished reading.
 */
#include "bake/figures/motion.hpp"

namespace mossbay::bake::figures {
namespace {

void blend(Pose& pose, const Pose& from, const Pose& to, double share, Channels channels = ~Channels{}) {
    for (std::size_t channel = 0; channel < channel_count; ++channel) {
        if (channels[channel]) pose.values[channel] = mix(from.values[channel], to.values[channel], share);
    }
}

void add_mirrored(std::vector<Key>& keys, Channels& channels, Mirror mirror, int length) {
    // Counts on the order of Channel: near and far twins side by side, legs before arms, and both
    // before hips.
    const int limb_channels = static_cast<int>(mirror == Mirror::all ? Channel::hips : Channel::hand);
    for (Key key : std::vector(keys)) {
        // In a cycle of 8 frames, a key at 6 is copied to (6 + 4) % 8 = 2.
        key.frame = (key.frame + length / 2) % length;
        for (int near = 0; near < limb_channels; near += 2) {
            std::swap(key.pose.values[near], key.pose.values[near + 1]);
            // The swap moves a value into its twin's channel, so both have to be laid even if only
            // one was set.
            if (channels[near] || channels[near + 1]) channels.set(near).set(near + 1);
        }
        keys.push_back(std::move(key));
    }
    std::ranges::stable_sort(keys, {}, &Key::frame);
}

/// The frame from which to set out for a first key: a few before it, or where the channels last moved.
int lead_in(const std::vector<Pose>& frames, int first_key, Channels channels) {
    constexpr int shortest = 4;
    // For a first key at 10 the search starts at 6 and walks back to the latest frame where a laid
    // channel changed, or to 0.
    int start = std::max(first_key - shortest, 0);
    for (; start > 0; --start) {
        for (std::size_t channel = 0; channel < channel_count; ++channel) {
            if (channels[channel] &&
                frames[start].values[channel].terms != frames[start - 1].values[channel].terms)
                return start;
        }
    }
    return start;
}

}  // namespace

const Pose& Motion::at(int frame) const {
    return frames[loops ? frame % length() : std::min(frame, length() - 1)];
}

void Motion::set_length(int count) {
    std::vector<Pose> result;
    result.reserve(count);
    for (int frame = 0; frame < count; ++frame) result.push_back(at(frame));
    frames = std::move(result);
}

void Motion::retime(int count) {
    // A loop of 8 retimed to 4 reads frames 0, 2, 4 and 6. Without a loop, 5 frames retimed to 3
    // read 0, 2 and 4, so the last pose is kept.
    const double pace = loops ? 1.0 * length() / count : (length() - 1.0) / std::max(count - 1, 1);
    std::vector<Pose> result;
    for (int frame = 0; frame < count; ++frame) {
        const int before = floor_to_int(frame * pace);
        blend(result.emplace_back(at(before)), at(before), at(before + 1), frame * pace - before);
    }
    frames = std::move(result);
}

void Motion::keep(FrameRange range) {
    if (range.last != FrameRange::endless) set_length(range.last + 1);
    // At least one frame stays, however late the range begins.
    frames.erase(frames.begin(), frames.begin() + std::min(range.first, length() - 1));
    loops = false;
}

void Motion::append(const Motion& next, int between) {
    // A copy, because growing the vector may move its poses.
    const Pose last = frames.back();
    for (int step = 1; step <= between; ++step) {
        blend(frames.emplace_back(last), last, next.frames.front(), step / (between + 1.0));
    }
    for (const Pose& pose : next.frames)
        frames.emplace_back(pose).cues.insert(last.cues.begin(), last.cues.end());
    loops = false;
}

// Needs at least one key. The mirror is used up here, so later keys are not mirrored again.
void Motion::lay_keys(std::vector<Key> keys, Channels channels) {
    if (mirror != Mirror::none) add_mirrored(keys, channels, mirror, length());
    mirror = Mirror::none;
    if (loops) {
        // Copies one length away close the circle. With keys at 2 and 6 in 8 frames, copies land
        // at -2 and 10, and frame 0 lies halfway between -2 and 2.
        Key before = keys.back();
        Key after = keys.front();
        before.frame -= length();
        after.frame += length();
        keys.insert(keys.begin(), std::move(before));
        keys.push_back(std::move(after));
    } else if (keys.front().frame > 0) {
        const int start = lead_in(frames, keys.front().frame, channels);
        keys.insert(keys.begin(), {start, frames[start]});
    }
    for (int frame = 0; frame < length(); ++frame) {
        const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
        // Frames before the lead-in keep their poses.
        if (next == keys.begin()) continue;
        const Key& from = *(next - 1);
        const Key& to = next == keys.end() ? from : *next;
        // Past the last key both ends are the same key. The divisor of 1 avoids a division by
        // zero, and the share then makes no difference.
        double share = 1.0 * (frame - from.frame) / std::max(to.frame - from.frame, 1);
        if (to.approach == Approach::ease) share = share * share * (3 - 2 * share);
        if (to.approach == Approach::snap) share = 0;
        blend(frames[frame], from.pose, to.pose, share, channels);
    }
}

}  // namespace mossbay::bake::figures
