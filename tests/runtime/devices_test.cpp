#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/keys.hpp"
#include "runtime/pacer.hpp"
#include "runtime/voices.hpp"

namespace mossbay {
namespace {

using namespace std::chrono_literals;

TEST(Keyboard, AutoRepeatIsNoPressAndNoKeySticksWhenFocusIsLost) {
    Keyboard keyboard;
    keyboard.press(Key::left);
    EXPECT_TRUE(keyboard.take().pressed.any());
    keyboard.press(Key::left);
    const Keys repeated = keyboard.take();
    EXPECT_TRUE(repeated.held.any() && repeated.pressed.none());
    keyboard.release_all();
    const Keys unfocused = keyboard.take();
    EXPECT_TRUE(unfocused.held.none() && unfocused.released.any());
}

TEST(Pacer, KeepsThirtyStepsASecondAndCatchesUpThreeAtMost) {
    Pacer::Clock::time_point now;
    Pacer pacer(now);
    int steps = 0;
    for (int frame = 0; frame < 1428; ++frame, now += 7ms) steps += pacer.steps_due(now);
    EXPECT_EQ(steps, 300);
    EXPECT_EQ(pacer.steps_due(now + 5s), 3);
    EXPECT_EQ(pacer.steps_due(now + 5s + 1ms), 0);
}

TEST(Voices, ARepeatJoinsWithoutAGapAndALoudSumDoesNotWrap) {
    using enum SoundChange::Type;
    const auto tune = id_of<Sound>("tune");
    const auto bang = id_of<Sound>("bang");
    Voices voices;
    voices.start(tune, std::make_shared<std::vector<std::int16_t>>(std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_FALSE(voices.take({tune, repeat}));
    std::vector<std::int16_t> out(8);
    voices.mix(out);
    EXPECT_EQ(out, (std::vector<std::int16_t>{1, 2, 3, 1, 2, 3, 0, 0}));
    EXPECT_TRUE(voices.take({tune, repeat}));

    for (int i = 0; i < 3; ++i) voices.start(bang, std::make_shared<std::vector<std::int16_t>>(100, 30000));
    voices.mix(out);
    EXPECT_GT(out[0], 30000);
    EXPECT_FALSE(voices.take({bang, stop}));
    std::vector<std::int16_t> fading(Voices::fade_samples);
    voices.mix(fading);
    voices.mix(out);
    EXPECT_EQ(out[0], 0);
}

/// The game's steps and the device's samples, each at its own pace.
struct Playback {
    static constexpr std::size_t in_step = 22050 / steps_per_second;
    static constexpr int steps = 3;
    const Sound tune = id_of<Sound>("tune");
    Samples samples = [] {
        auto wave = std::make_shared<std::vector<std::int16_t>>(steps * in_step);
        // Never quiet, so that even the first samples of a fade are heard to be quieter.
        for (std::size_t i = 0; i < wave->size(); ++i) (*wave)[i] = static_cast<std::int16_t>(i % 251 + 1000);
        return wave;
    }();
    SoundDesk desk;
    Voices voices;
    std::vector<std::int16_t> heard;
    int rounds_asked = 0;

    void step(std::size_t device_samples) {
        for (const SoundChange change : desk.finish_step()) {
            if (change.type == SoundChange::Type::start || change.type == SoundChange::Type::repeat)
                ++rounds_asked;
            if (voices.take(change)) voices.start(change.sound, samples);
        }
        std::vector<std::int16_t> out(device_samples);
        voices.mix(out);
        heard.insert(heard.end(), out.begin(), out.end());
    }
    struct Heard {
        std::size_t seamless = 0;
        std::size_t faded = 0;
    };
    /// What was heard is the tune going round without a seam; then, where it was cut off, the tune
    /// fading out; and then silence.
    Heard heard_through() const {
        const auto tune_at = [&](std::size_t i) { return (*samples)[i % samples->size()]; };
        Heard through;
        while (through.seamless < heard.size() && heard[through.seamless] == tune_at(through.seamless))
            ++through.seamless;
        for (std::size_t& faded = through.faded; faded < Voices::fade_samples; ++faded) {
            const std::size_t i = through.seamless + faded;
            const int gain = Voices::fade_samples - 1 - static_cast<int>(faded);
            if (i == heard.size() || heard[i] != tune_at(i) * gain / Voices::fade_samples) break;
        }
        const auto silence = heard.begin() + static_cast<std::ptrdiff_t>(through.seamless + through.faded);
        EXPECT_TRUE(std::all_of(silence, heard.end(), [](std::int16_t sample) { return sample == 0; }))
            << "a seam at sample " << through.seamless << ", after a fade of " << through.faded;
        return through;
    }
};

TEST(Voices, AHeldLoopGoesRoundWhateverTheStepsDoAndEndsWhenLetGoOrStopped) {
    // Samples that the device takes in one step of the game: behind it, with it, ahead, far ahead.
    for (const std::size_t device :
         {Playback::in_step - 35, Playback::in_step, Playback::in_step + 65, 2 * Playback::in_step}) {
        SCOPED_TRACE(device);
        Playback held;
        for (int step = 0; step < 40; ++step) {
            held.desk.keep_playing(held.tune, Playback::steps);
            held.step(device);
        }
        EXPECT_EQ(held.heard_through().seamless, held.heard.size());
        // Let go, it finishes the rounds the game asked for, and a round begun before it asked is cut off.
        const std::size_t length = held.samples->size();
        const std::size_t rounds_begun = (held.heard.size() + length - 1) / length;
        for (int step = 0; step < 2 * Playback::steps; ++step) held.step(device);
        EXPECT_FALSE(held.desk.playing(held.tune));
        const Playback::Heard heard = held.heard_through();
        const auto rounds_asked = static_cast<std::size_t>(held.rounds_asked);
        if (rounds_begun > rounds_asked) {
            EXPECT_EQ(heard.faded, Voices::fade_samples);
            EXPECT_LT(heard.seamless, rounds_begun * length);
        } else {
            // Where the device never ran ahead, every round the game asked for is heard to its end.
            EXPECT_EQ(heard.seamless, rounds_asked * length);
            EXPECT_EQ(heard.faded, 0);
        }

        Playback stopped;
        for (int step = 0; step < 10; ++step) {
            stopped.desk.keep_playing(stopped.tune, Playback::steps);
            stopped.step(device);
        }
        stopped.desk.stop(stopped.tune);
        stopped.step(device);
        EXPECT_EQ(stopped.heard_through().seamless, 10 * device);
        EXPECT_EQ(stopped.heard_through().faded, Voices::fade_samples);
    }
}

}  // namespace
}  // namespace mossbay
