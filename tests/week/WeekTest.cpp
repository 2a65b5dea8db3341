// Whole weeks played by the autoplay bots through the pointer, from the main menu back to it,
// with a few seeds, by mouse and by touch, in both languages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "app/bot/WeekPlayer.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"

namespace {
struct Case {
    std::uint64_t seed;
    bool english, touch;
    const char* bot;
};

// A week costs a few seconds of a debug build: the suite plays three, and MOODWEEK_WEEKS=n
// plays n more seeds in every input and language with the greedy bot.
std::vector<Case> Cases() {
    std::vector<Case> cases{{1, false, false, "greedy"}, {2, true, true, "planner"}, {3, true, false, "random"}};
    const char* more = std::getenv("MOODWEEK_WEEKS");
    for (int seed = 4; more && seed < 4 + std::atoi(more); ++seed)
        for (bool english : {false, true})
            for (bool touch : {false, true})
                cases.push_back({static_cast<std::uint64_t>(seed), english, touch, "greedy"});
    return cases;
}
}  // namespace

class WeekPlayed : public testing::TestWithParam<Case> {};

TEST_P(WeekPlayed, EndsInTheEndingOrTheDeathPanelThenTheMenuWithoutAStall) {
    const Case c = GetParam();
    TestGame game(c.seed);
    ASSERT_TRUE(RegisterScenes({.english = c.english, .touch = c.touch}));
    game.LoadScene(0);
    std::unique_ptr<Bot> bot = MakeBot(c.bot, c.seed);
    const WeekRecord week = WeekPlayer(game.hands(), *bot, c.touch).Play();
    std::cout << week.Summary() << '\n';
    EXPECT_EQ(week.stall, "") << week.Summary();
    EXPECT_NE(week.ending, week.death) << week.Summary();
    EXPECT_TRUE(week.backToMenu) << week.Summary();
    EXPECT_EQ(week.healthAfterSleep.size(), static_cast<std::size_t>(week.lastDay) - week.ending) << week.Summary();
    for (const LogEntry& line : game.log())
        if (line.level == LogLevel::Warning) ADD_FAILURE() << "warning: " << line.text;
}

INSTANTIATE_TEST_SUITE_P(SeedsInputsLanguagesAndBots, WeekPlayed, testing::ValuesIn(Cases()), [](const auto& info) {
    return "Seed" + std::to_string(info.param.seed) + (info.param.english ? "English" : "Chinese") +
           (info.param.touch ? "Touch" : "Mouse") + info.param.bot;
});

TEST(WeekAtThreeTimes, PlaysWithoutAStallOrWarningInAboutAThirdOfTheFrames) {
    long long frames[2] = {};
    for (int speed : {1, 3}) {
        SCOPED_TRACE(speed);
        TestGame game(1);
        ASSERT_TRUE(RegisterScenes({}));
        game.LoadScene(0);
        Time::SetSpeed(static_cast<float>(speed));
        std::unique_ptr<Bot> bot = MakeBot("greedy", 1);
        const WeekRecord week = WeekPlayer(game.hands(), *bot, false).Play();
        EXPECT_EQ(week.stall, "") << week.Summary();
        EXPECT_TRUE(week.backToMenu) << week.Summary();
        for (const LogEntry& line : game.log())
            if (line.level == LogLevel::Warning) ADD_FAILURE() << "warning: " << line.text;
        frames[speed == 3] = Time::frameCount();
    }
    // The bot's own pointer moves take frames at any speed, so a little over a third.
    EXPECT_LT(frames[1], frames[0] / 2) << frames[0] << " frames at 1x, " << frames[1] << " at 3x";
}
