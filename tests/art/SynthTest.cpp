// The synthesizer's joins: envelopes open and close at silence, notes ringing past the end
// of a loop go on at its start, and doubling the rate keeps a loop whole.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenes/art/Synth.h"

namespace {
TEST(Synth, EveryWaveOpensAndClosesAtSilenceWithinFullScale) {
    for (Wave wave : {Wave::sine, Wave::warm, Wave::bell, Wave::pluck, Wave::noise}) {
        Tone tone{0, 0.2, 440, 0, wave, 0.5, 0.01, 0.05, 0, 1};
        std::vector<float> s = RenderTone(tone, 44100);
        ASSERT_EQ(int(s.size()), SampleCount(0.25, 44100));
        EXPECT_EQ(s.front(), 0.0f);
        EXPECT_LT(std::abs(s.back()), 0.01f);
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.1f) << int(wave);
        EXPECT_LE(peak, 1.0f) << int(wave);
    }
}

TEST(Synth, ANoteRingingPastTheEndOfALoopGoesOnAtItsStart) {
    const std::vector<float> note(30, 1.0f);
    std::vector<float> loop(100, 0.0f), once(100, 0.0f);
    MixAt(loop, note, 80, true);
    MixAt(once, note, 80, false);
    for (int i = 0; i < 100; ++i) {
        const bool sounding = i >= 80 || i < 10;
        EXPECT_EQ(loop[i], sounding ? 1.0f : 0.0f) << i;
        EXPECT_EQ(once[i], i >= 80 ? 1.0f : 0.0f) << i;
    }
}

TEST(Synth, DoublingTheRateInterpolatesAcrossTheLoopJoin) {
    const std::vector<float> half = {0.0f, 1.0f, 0.5f, -1.0f};
    const std::vector<float> full = Upsample(half);
    const std::vector<float> expected = {0.0f, 0.5f, 1.0f, 0.75f, 0.5f, -0.25f, -1.0f, -0.5f};
    EXPECT_EQ(full, expected);
}

TEST(Synth, AGlideEndsAtItsTargetPitch) {
    // Count zero crossings in the first and last 50 ms of a one-octave sine glide.
    Tone tone{0, 1.0, 220, 440, Wave::sine, 0.5, 0.001, 0.001, 0, 1};
    std::vector<float> s = RenderTone(tone, 44100);
    auto crossings = [&](int from, int to) {
        int n = 0;
        for (int i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
        return n;
    };
    const int window = 2205;
    EXPECT_NEAR(crossings(100, 100 + window), 2 * 220 * 0.05, 3);
    EXPECT_NEAR(crossings(44100 - window - 100, 44100 - 100), 2 * 440 * 0.05, 3);
}
}  // namespace
