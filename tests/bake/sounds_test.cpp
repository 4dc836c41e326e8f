/*
 * Bakes sound recipes and tunes from text and measures the samples that come out. The source is
 * written to a scratch folder, planned, and the first planned sound is rendered at once. Most
 * tests then compare peaks over short spans given in seconds, which tells where a sound starts,
 * how loud it is and whether silence lies between.
 */
#include "bake/sounds/sounds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bake/core/files.hpp"
#include "bake/sounds/signal.hpp"

namespace mossbay::bake {
namespace {

/// Bakes the one sound of a source file.
Samples bake(const std::string& file, const std::string& text) {
    // The folder has to outlive the render call below, which may still read from it.
    const ScratchFolder assets;
    write_file(assets.path() / file, text);
    // `at(0)` throws if nothing was planned, and `std::get` throws if the first plan holds
    // something other than a `RenderSound`. The palette is empty, as no colours are needed here.
    return std::get<RenderSound>(plan_sounds({assets.path(), Palette({})}).at(0).render)();
}

Samples bake_recipe(const std::string& text) { return bake("sounds/test.sfx", text); }

/// Two seconds to a bar; the voices begin at line 7.
std::string tune(const std::string& sound_class, const std::string& voices) {
    return "X:1\n%%bake " + sound_class + " msc_test\nM:4/4\nL:1/4\nQ:1/4=120\nK:D\n" + voices;
}

// Times are in seconds and must lie within the samples, since they are turned straight into
// iterators.
double peak_between(const Samples& samples, double from, double to) {
    return audio::peak(
        {samples.begin() + std::lround(from * sample_rate), samples.begin() + std::lround(to * sample_rate)});
}

TEST(Sounds, LayersFallWhereTheyArePutAndAtTheirGain) {
    const Samples sound = bake_recipe(
        "effect snd_test\n"
        "  tone sine 1000 0.2 times 2 every 0.8\n"
        "  tone sine 1000 0.2 at 0.4 gain -6\n");
    // The second repeat starts at 0.8 s and lasts 0.2 s, so the sound ends near 1 s.
    EXPECT_NEAR(sound.size(), sample_rate, 200);
    const double full = peak_between(sound, 0.05, 0.15);
    // The square root of 2 is the ratio of a sine's peak to its RMS level: -14 dB is about 0.2, so
    // the peak is about 0.28. The layer at -6 dB should reach half of that.
    EXPECT_NEAR(full, audio::from_decibels(-14) * std::sqrt(2), 0.02);
    EXPECT_LT(peak_between(sound, 0.25, 0.35), 0.001);
    EXPECT_NEAR(peak_between(sound, 0.45, 0.55), full / 2, 0.01);
    EXPECT_NEAR(peak_between(sound, 0.85, 0.95), full, 0.01);
}

TEST(Sounds, ALoopLastsWholeStepsAndHasNoSeam) {
    const Samples hum = bake_recipe("ambience amb_test loop 1.01\n  tone sine 200 throughout | lowpass 900");
    // The 1.01 s asked for come to 30 whole steps of 735 samples.
    ASSERT_EQ(hum.size(), 30u * 735);
    const double level = peak_between(hum, 0.5, 0.6);
    // The spans at 0.0 and 0.99 touch the two ends, where a fade would show as a dip.
    for (const double start : {0.0, 0.1, 0.19, 0.99}) {
        EXPECT_NEAR(peak_between(hum, start, start + 0.01), level, level / 20) << start;
    }
    // In a loop the first sample follows the last, so a large jump between them would be heard as
    // a click.
    EXPECT_LT(std::abs(hum.front() - hum.back()), level / 10);
}

TEST(Sounds, NoGainMakesASoundClip) {
    const double peak = audio::peak(bake_recipe("effect snd_test gain 30\n  crackle 50 0.3"));
    EXPECT_LE(peak, audio::from_decibels(-5));
    EXPECT_GT(peak, audio::from_decibels(-6));
}

TEST(Sounds, BakingIsRepeatable) {
    const std::string recipe =
        "effect snd_test | reverb 40\n"
        "  sample punch 0.3 times 3 every 0.1 vary 0.2\n"
        "  voice ah 200>150 0.3\n"
        "  note tubular-bells C4,F#4 0.3\n";
    // The samples are compared for exact equality, so the variation asked for by `vary` must come
    // out the same in both bakes.
    EXPECT_EQ(bake_recipe(recipe), bake_recipe(recipe));
}

TEST(Sounds, MusicFoldsItsTailOntoItsStartAndAStingerDoesNot) {
    // At two seconds to a bar, the rests put D at 3.5 s and the tune ends at 4 s. The bell rings
    // on past that: the loop stays 4 s long and carries the tail at its start, while the stinger
    // grows longer and is silent up to the note.
    const std::string voices = "%%play tubular-bells\nz4 | z3 D |\n";
    const Samples loop = bake("music/test.abc", tune("music", voices));
    EXPECT_EQ(loop.size(), 4u * sample_rate);
    EXPECT_GT(peak_between(loop, 0, 0.2), 0.005);
    const Samples stinger = bake("music/test.abc", tune("stinger", voices));
    EXPECT_GT(stinger.size(), loop.size());
    EXPECT_LT(peak_between(stinger, 0, 3.4), 0.001);
}

TEST(Sounds, AShortVoiceRepeatsToFillTheTune) {
    // The flute is nearly silent and lasts two bars; the drum bar is one. Its stroke on the third
    // beat falls at 1 s and must return at 3 s.
    const Samples loop = bake(
        "music/test.abc", tune("music", "%%play flute gain -60\nD4 | D4 |\n%%drums standard\nz2 c z |\n"));
    EXPECT_NEAR(peak_between(loop, 3, 3.2) / peak_between(loop, 1, 1.2), 1, 0.2);
}

TEST(Sounds, MistakesNameTheirLine) {
    struct Mistake {
        std::string file, text, place;
    };
    const std::string good = "effect snd_test\n  noise pink 0.1\n";
    const Mistake mistakes[] = {
        {"sounds/a.sfx", good + "  noise pink 0.1 loudly", "a.sfx:3: 'loudly'"},
        {"sounds/a.sfx", good + "  tone sine 400>0 0.1", "a.sfx:3: '0'"},
        {"sounds/a.sfx", good + "  noise pink throughout", "a.sfx:3: only a loop"},
        {"sounds/a.sfx", good + "  sample kazoo 0.1", "a.sfx:3: there is no instrument"},
        {"sounds/a.sfx", good + "  sample punch 0.1 skip 3", "a.sfx:3: this makes no sound"},
        {"sounds/a.sfx", good + "  noise pink 0.1 | lowpass $(true)", "a.sfx:3: sox"},
        {"sounds/a.sfx", good + "effect snd_empty", "a.sfx:3: snd_empty has no layers"},
        {"music/a.abc", tune("music", "%%play flute\nD4 |\n% short:\nD3 | D4 |\nD4 |"), "a.abc:10: abc2midi"},
        {"music/a.abc", tune("music", "%%play flute\nD4 | D4 | D4 |\n%%play oboe\nD4 | D4 |"),
         "a.abc:9: this voice"},
    };
    for (const auto& [file, text, place] : mistakes) {
        try {
            bake(file, text);
            ADD_FAILURE() << "baked without complaint: " << text;
        } catch (const SourceError& error) {
            EXPECT_NE(std::string(error.what()).find(place), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace mossbay::bake
