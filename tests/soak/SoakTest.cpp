// Soak tests on the real scenes: random input never faults and always leaves a way on, a
// player who keeps taking the way on gets through a day and its night without ever waiting
// long for the turn or the day to change, and input timed around the screens' changes finds
// nothing broken over thousands of seconds. MOODWEEK_SOAK_SCALE=10 plays ten times as long.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/soak/Monkey.h"
#include "脚本/RoundCtrl.h"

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
            FAIL() << "stuck at " << from << "; the screen is in " << stem
                   << ".png, the state in .json, the last acts in .trail";
        }
        monkey.Play();
        ASSERT_EQ(monkey.Faults(), "") << "at " << monkey.Progress();
    }
}

std::string RunName(const testing::TestParamInfo<MonkeyRun>& info) {
    const MonkeyRun& run = info.param;
    return "Seed" + std::to_string(run.seed) + (run.english ? "En" : "Zh") + (run.touch ? "Touch" : "Mouse") +
           (run.scene == 0 ? "FromTheMenu" : "FromTheGame") + (run.speed > 1 ? "ThreeTimes" : "");
}

struct RandomInput : testing::TestWithParam<MonkeyRun> {};
struct PlayingOn : testing::TestWithParam<MonkeyRun> {};
struct AroundChanges : testing::TestWithParam<MonkeyRun> {};
}  // namespace

TEST_P(RandomInput, NeverFaultsAndAlwaysLeavesAWayOn) {
    Monkey monkey(GetParam());
    const double end = Scaled(60);
    for (int act = 0; monkey.seconds() < end; ++act) {
        // Every other act takes the way on, so that the fooling reaches the later screens.
        if (act % 2 == 0)
            monkey.Fool();
        else
            monkey.Play();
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
    // A careless player may lose the week on its first day: the menu coming back is an end too.
    bool secondDayOrEnd = false, inWeek = false;
    while (monkey.seconds() < end && !HasFatalFailure()) {
        ExpectProgress(monkey, GetParam().seed);
        const bool nowInWeek = monkey.Day() > 0;
        secondDayOrEnd = secondDayOrEnd || monkey.Day() >= 2 || (inWeek && !nowInWeek);
        inWeek = nowInWeek;
    }
    EXPECT_TRUE(secondDayOrEnd) << "the first night or the week is over by now; at " << monkey.Progress();
}

// The way on through the tutorial is its next page, then its start button. Paged to and fro
// instead, one soak run stood most of a minute in the tutorial and was taken for a week that
// stood still in the first day's opening, which takes a few seconds more.
TEST(PlayingOnTheTutorial, PagesForwardToTheFirstDay) {
    for (std::uint32_t seed : {1u, 3u, 5u, 7u, 9u, 11u, 13u, 15u}) {
        Monkey monkey({seed, seed % 4 == 1, seed % 8 >= 5, 1});
        while (!RoundCtrl::Instance()->isInSwitch && monkey.seconds() < 8) monkey.Play();
        EXPECT_TRUE(RoundCtrl::Instance()->isInSwitch) << "seed " << seed << " still in the tutorial";
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, PlayingOn, testing::Values(MonkeyRun{7, true, false, 1}, MonkeyRun{8, false, true, 0}),
                         RunName);

TEST_P(AroundChanges, InputTimedAtEveryChangeBreaksNothing) {
    Monkey monkey(GetParam());
    const double end = Scaled(1000);
    int daysBegun = 0, day = monkey.Day();
    for (int act = 0; monkey.seconds() < end; ++act) {
        daysBegun += monkey.Day() > day;
        day = monkey.Day();
        if (act % 3 == 2)
            monkey.Play();
        else
            monkey.Provoke();
        ASSERT_EQ(monkey.Faults(), "") << "at " << monkey.Progress();
        // Now and then the player presses the way on until the week moves.
        if (act % 25 == 24) ExpectProgress(monkey, GetParam().seed);
        if (HasFatalFailure()) return;
    }
    // How far the runs got, for the XML report of a long run.
    RecordProperty("daysBegun", daysBegun);
}

/// Four runs, or MOODWEEK_SOAK_RUNS of them on seeds from MOODWEEK_SOAK_FIRST (100 unless
/// set) on, through every pairing of language, input and game speed.
std::vector<MonkeyRun> ChangeRuns() {
    const char* runs = std::getenv("MOODWEEK_SOAK_RUNS");
    if (!runs)
        return {{11, true, false, 1}, {12, false, true, 1, 3}, {13, false, false, 0, 3}, {14, true, true, 0}};
    const char* first = std::getenv("MOODWEEK_SOAK_FIRST");
    const std::uint32_t from = first ? static_cast<std::uint32_t>(std::atoi(first)) : 100;
    std::vector<MonkeyRun> all;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(std::atoi(runs)); ++i)
        all.push_back({from + i, i % 2 == 0, i % 4 >= 2, static_cast<int>(i % 3 == 0 ? 0 : 1), i % 8 >= 4 ? 3.f : 1.f});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Soak, AroundChanges, testing::ValuesIn(ChangeRuns()), RunName);
