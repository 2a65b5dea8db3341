// A bot's week, recorded as the game records a run, is a script: the real binary replays it to
// the bot's own end, records that replay in turn, and the second recording replays to the same
// dump. The recording stays small for the length of the week.
#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "app/Dump.h"
#include "app/RecordingEncoder.h"
#include "app/bot/WeekPlayer.h"
#include "platform/Time.h"
#include "scenes/Scenes.h"
#include "tests/app/Process.h"
#include "tests/support/TestGame.h"

namespace {
// Bytes of recording a minute of play may cost at most: a few kilobytes.
constexpr double bytesPerMinute = 5 * 1024;

using Json = nlohmann::json;

// The dump without its log, whose first lines differ between the binary and a test.
Json WithoutLog(const std::string& dump) {
    Json state = Json::parse(dump);
    state.erase("log");
    return state;
}
}  // namespace

TEST(WeekRecorded, ReplaysToTheSameEndAndStaysSmall) {
    TestGame game(3);
    RecordingEncoder encoder({1280, 720});
    game.engine().SetFrameObserver([&encoder](const FrameInput& frame) { encoder.Add(frame); });
    game.hands().SetWholePixels(true);
    ASSERT_TRUE(RegisterScenes({.english = true, .touch = false}));
    game.LoadScene(0);
    std::unique_ptr<Bot> bot = MakeBot("greedy", 3);
    const WeekRecord week = WeekPlayer(game.hands(), *bot, false).Play();
    ASSERT_EQ(week.stall, "") << week.Summary();
    const std::string recording =
        "seed 3\nlang en\ninput mouse\nscene 0\nwindow 1280 720\nsettings\n" + encoder.Take() + "quit\n";
    const std::string botEnd = DumpState(game.scene());

    const double minutes = Time::realtime() / 60;
    std::cout << recording.size() << " bytes of recording for " << minutes << " minutes of play\n";
    EXPECT_LT(recording.size(), bytesPerMinute * minutes) << recording.size() << " bytes for " << minutes << " min";

    TempDir dir;
    WriteFile(dir / "week.txt", recording);
    auto replay = [&](const std::string& script, const std::string& name, std::vector<std::string> more = {}) {
        std::vector<std::string> argv = {MOODWEEK_BIN, "--headless", "--script",
                                         script,       "--dump",     dir / (name + ".json")};
        argv.insert(argv.end(), more.begin(), more.end());
        ProcessResult r = RunProcess(argv, {}, dir.path);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return ReadFile(dir / (name + ".json"));
    };
    const std::string first = replay(dir / "week.txt", "first", {"--record", dir / "again.txt"});
    const std::string second = replay(dir / "again.txt", "second");
    EXPECT_EQ(WithoutLog(first), WithoutLog(botEnd)) << "the binary did not replay the bot's week to its end";
    EXPECT_EQ(first, second) << "a replay of the replay's recording ended elsewhere";
}
