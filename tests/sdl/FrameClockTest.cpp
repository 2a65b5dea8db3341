// The window's frame lengths: whole ticks of the refresh, jitter absorbed, real time kept up
// with over many frames, and a stall cut to the longest frame without being paid back later.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/FrameClock.h"

namespace {
constexpr double tick = 1.0 / 60;
const float one = static_cast<float>(tick);

struct Case {
    const char* what;
    std::vector<double> measured;
    std::vector<float> given;
};

class Frames : public ::testing::TestWithParam<Case> {};

TEST_P(Frames, LastWholeTicks) {
    FrameClock clock;
    std::vector<float> given;
    for (double seconds : GetParam().measured) given.push_back(clock.Next(seconds, tick, 0.1));
    EXPECT_EQ(given, GetParam().given);
}

INSTANTIATE_TEST_SUITE_P(Table, Frames,
                         ::testing::Values(Case{"jitter", {0.0160, 0.0174, 0.0163, 0.0170}, {one, one, one, one}},
                                           Case{"fast frames wait a frame", {0.01, 0.01, 0.01}, {one, 0, one}},
                                           Case{"a slow one", {0.034, 0.016}, {2 * one, one}},
                                           Case{"a stall", {2.0, 0.0167}, {static_cast<float>(6 * tick), one}}),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (*c != ' ') name += *c;
                             return name;
                         });

TEST(FrameClock, KeepsUpWithRealTime) {
    FrameClock clock;
    double real = 0, game = 0;
    for (int i = 0; i < 10000; ++i) {
        double seconds = 0.012 + 0.001 * (i % 9);  // 12 to 20 ms
        real += seconds;
        game += clock.Next(seconds, tick, 0.1);
    }
    EXPECT_NEAR(game, real, tick);
}
}  // namespace
