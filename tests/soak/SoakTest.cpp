// Soak tests on the real scenes: random input never faults and always leaves a way on, and a
// player who keeps taking the way on gets through a day and its night without ever waiting
// long for the turn or the day to change. MOODWEEK_SOAK_SCALE=10 plays ten times as long.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/soak/Monkey.h"

namespace {
/// Game time the week may stand still while the player keeps taking the way on: a turn's
/// enemy phase over a full grid, its desk event and the typing of its result fit well within it.
constexpr double kLongestStill = 60;

double Scaled(double seconds) {
    const char* scale = std::getenv("MOODWEEK_SOAK_SCALE");
    return scale ? seconds * std::atof(scale) : seconds;
}

/// Lets the player play on until the week moves; fails when it stands still too long.
void ExpectProgress(Monkey& monkey, std::uint32_t seed) {
    const std::string from = monkey.Progress();
    const double since = monkey.seconds();
    while (monkey.Progress() == from) {
        if (monkey.seconds() - since >= kLongestStill) {
            const std::string stem = testing::TempDir() + "stuck-" + std::to_string(seed);
            monkey.Keep(stem);
            FAIL() << "stuck at " << from << "; the screen is in " << stem << ".png, the state in .json";
        }
        monkey.Play();
        ASSERT_EQ(monkey.Faults(), "") << "at " << monkey.Progress();
    }
}

std::string RunName(const testing::TestParamInfo<MonkeyRun>& info) {
    const MonkeyRun& run = info.param;
    return "Seed" + std::to_string(run.seed) + (run.english ? "En" : "Zh") + (run.touch ? "Touch" : "Mouse") +
           (run.scene == 0 ? "FromTheMenu" : "FromTheGame");
}

struct RandomInput : testing::TestWithParam<MonkeyRun> {};
struct PlayingOn : testing::TestWithParam<MonkeyRun> {};
}  // namespace

TEST_P(RandomInput, NeverFaultsAndAlwaysLeavesAWayOn) {
    Monkey monkey(GetParam());
    const double end = Scaled(60);
    for (int act = 0; monkey.seconds() < end; ++act) {
        // Every other act takes the way on, so that the fooling reaches the later screens.
        if (act % 2 == 0) monkey.Fool();
        else monkey.Play();
        ASSERT_EQ(monkey.Faults(), "") << "at " << monkey.Progress();
    }
    ExpectProgress(monkey, GetParam().seed);
}

INSTANTIATE_TEST_SUITE_P(Soak, RandomInput,
                         testing::Values(MonkeyRun{1, true, false, 0}, MonkeyRun{2, false, true, 0},
                                         MonkeyRun{3, false, false, 1}, MonkeyRun{4, true, true, 1},
                                         MonkeyRun{5, true, false, 1}, MonkeyRun{6, false, true, 1}),
                         RunName);

TEST_P(PlayingOn, TheWeekNeverStandsStillForLong) {
    Monkey monkey(GetParam());
    const double end = Scaled(300);
    bool secondDay = false;
    while (monkey.seconds() < end && !HasFatalFailure()) {
        ExpectProgress(monkey, GetParam().seed);
        secondDay = secondDay || monkey.Progress().find("day 2") != std::string::npos;
    }
    EXPECT_TRUE(secondDay) << "the first night is over by now";
}

INSTANTIATE_TEST_SUITE_P(Soak, PlayingOn,
                         testing::Values(MonkeyRun{7, true, false, 1}, MonkeyRun{8, false, true, 0}), RunName);
