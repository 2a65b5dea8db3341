// Whole weeks played by the autoplay bots through the pointer, from the main menu back to it,
// with a few seeds, by mouse and by touch, in both languages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

#include "app/bot/WeekPlayer.h"
#include "platform/Audio.h"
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

// A piece of music is a few megabytes: the window makes it on a worker thread ahead of its
// play and lets go of it once stopped. A piece played without being prepared since it was let
// go of would be made in the frame that plays it; more than the playing piece and the next one
// held at once is memory that climbs. The opening piece is made while the window opens.
std::string MusicFault(const RecordingAudioDevice& device) {
    std::set<int> music, held = {Audio::FindClip("sound.20")};
    for (int n = 18; n <= 23; ++n) music.insert(Audio::FindClip("sound." + std::to_string(n)));
    for (const RecordingAudioDevice::Call& call : device.calls()) {
        if (!music.count(call.clip)) continue;
        const std::string name = Audio::ClipName(call.clip);
        if (call.kind == RecordingAudioDevice::Call::prepare) held.insert(call.clip);
        if (call.kind == RecordingAudioDevice::Call::unload) held.erase(call.clip);
        if (call.kind == RecordingAudioDevice::Call::play && !held.count(call.clip))
            return name + " played without being prepared";
        if (held.size() > 2) return std::to_string(held.size()) + " pieces held at " + name;
    }
    return "";
}
}  // namespace

class WeekPlayed : public testing::TestWithParam<Case> {};

TEST_P(WeekPlayed, EndsInTheEndingOrTheDeathPanelThenTheMenuWithoutAStallEachPieceOfMusicPreparedAhead) {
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
    EXPECT_EQ(MusicFault(game.backend().recorder()), "") << week.Summary();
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
