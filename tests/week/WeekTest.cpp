// Whole weeks played by the bot through the pointer, from Monday's opening to the main menu,
// with a few seeds, by mouse and by touch, in both languages.
#include <cstdlib>
#include <iostream>

#include "tests/week/WeekBot.h"

namespace {
struct Case {
    std::uint64_t seed;
    bool english, touch;
};

// A week costs about 25 s of a debug build: the suite plays two, and MOODWEEK_WEEKS=n plays
// n more seeds in every input and language (for balance runs).
std::vector<Case> Cases() {
    std::vector<Case> cases{{1, false, false}, {2, true, true}};
    const char* more = std::getenv("MOODWEEK_WEEKS");
    for (int seed = 3; more && seed < 3 + std::atoi(more); ++seed)
        for (bool english : {false, true})
            for (bool touch : {false, true}) cases.push_back({static_cast<std::uint64_t>(seed), english, touch});
    return cases;
}
}  // namespace

class WeekPlayed : public WeekBot, public testing::WithParamInterface<Case> {};

TEST_P(WeekPlayed, ReachesFridayAndEndsInTheEndingOrTheDeathPanelThenTheMenu) {
    const Case c = GetParam();
    OpenWeek(c.seed, c.english, c.touch);
    const WeekRecord week = PlayWeek();
    std::cout << week.Summary() << '\n';
    ASSERT_FALSE(HasFailure()) << week.Summary();
    EXPECT_NE(week.ending, week.death) << week.Summary();
    EXPECT_TRUE(week.backToMenu) << week.Summary();
    EXPECT_EQ(week.lastDay, 5) << week.Summary();
    for (const LogEntry& line : game.log())
        if (line.level == LogLevel::Warning) ADD_FAILURE() << "warning: " << line.text;
}

INSTANTIATE_TEST_SUITE_P(SeedsInputsAndLanguages, WeekPlayed, testing::ValuesIn(Cases()), [](const auto& info) {
    return "Seed" + std::to_string(info.param.seed) + (info.param.english ? "English" : "Chinese") +
           (info.param.touch ? "Touch" : "Mouse");
});
