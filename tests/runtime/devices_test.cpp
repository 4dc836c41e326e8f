#include <gtest/gtest.h>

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
    const auto tune = id_of<Sound>("tune");
    const auto bang = id_of<Sound>("bang");
    Voices voices;
    voices.start(tune, std::make_shared<std::vector<std::int16_t>>(std::vector<std::int16_t>{1, 2, 3}), 1);
    EXPECT_TRUE(voices.repeat(tune));
    std::vector<std::int16_t> out(8);
    voices.mix(out);
    EXPECT_EQ(out, (std::vector<std::int16_t>{0, 1, 2, 3, 1, 2, 3, 0}));
    EXPECT_FALSE(voices.repeat(tune));

    for (int i = 0; i < 3; ++i)
        voices.start(bang, std::make_shared<std::vector<std::int16_t>>(100, 30000), 0);
    voices.mix(out);
    EXPECT_GT(out[0], 30000);
    voices.stop(bang);
    voices.mix(out);
    EXPECT_EQ(out[0], 0);
}

}  // namespace
}  // namespace mossbay
