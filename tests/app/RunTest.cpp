// Whole runs of the real binary without a window: what it writes at exit, how a script's
// outputs repeat byte for byte, how a script stops on an entity it cannot find, and how a
// signal ends a run.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <nlohmann/json.hpp>

#include "tests/app/Process.h"

namespace {

using Json = nlohmann::json;

// rfind with position 0 can match only at the very start, so this is a prefix test. The empty text
// of a missing file fails it.
bool IsPng(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

TEST(HeadlessRun, WritesADumpOfTheSceneAndAScreenshotAtExit) {
    TempDir dir;
    ProcessResult r = RunProcess({MOODWEEK_BIN, "--headless", "--max-seconds", "3", "--seed", "5", "--dump",
                                  dir / "s.json", "--screenshot", dir / "s.png", "--settings", dir / "settings"});
    // Checked first, with stderr as the message, because after a failed run the parsing below
    // would only throw on an empty file.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(IsPng(ReadFile(dir / "s.png")));
    Json dump = Json::parse(ReadFile(dir / "s.json"));
    EXPECT_EQ(dump["scene"], 0);
    // Game time moves in frames of 1/60 s, so 3 s is 180 frames. The margins allow for the run
    // stopping a frame early or late through float sums.
    EXPECT_NEAR(dump["time"].get<double>(), 3.0, 1.0 / 60);
    EXPECT_NEAR(dump["frame"].get<double>(), 180, 2);
    ASSERT_TRUE(dump["log"].is_array());
    for (const Json& line : dump["log"]) {
        EXPECT_TRUE(line["level"] == "info" || line["level"] == "warning") << line;
        EXPECT_TRUE(line["text"].is_string()) << line;
    }
    ASSERT_TRUE(dump["entities"].is_array());
    ASSERT_FALSE(dump["entities"].empty());
    for (const Json& e : dump["entities"]) {
        EXPECT_TRUE(e["path"].is_string()) << e;
        EXPECT_TRUE(e["tag"].is_string()) << e;
        EXPECT_TRUE(e["active"].is_boolean()) << e;
        EXPECT_EQ(e["position"].size(), 3u) << e;
        EXPECT_TRUE(e["rotation"].is_number()) << e;
        EXPECT_EQ(e["scale"].size(), 3u) << e;
        EXPECT_TRUE(e["behaviours"].is_object()) << e;
    }
}

TEST(HeadlessRun, SameSeedAndScriptGiveTheSameDumps) {
    TempDir dir;
    // The outputs named in the script are relative paths, so they land in the folder each run is
    // started in and the two runs do not overwrite each other.
    WriteFile(dir / "play.txt",
              "wait 0.5\nclick 0 0\nmove 2 1\npress\nframes 3\nrelease\ndrag 0 -5 0 0 0.3\n"
              "touch 1 1\nlift\ndump mid.json\nwait 1\nscreenshot mid.png\n");
    std::string dumps[2];
    for (int run = 0; run < 2; ++run) {
        std::string sub = dir / std::to_string(run);
        // Must exist before the run, which starts in it and writes its files there.
        std::filesystem::create_directory(sub);
        ProcessResult r = RunProcess({MOODWEEK_BIN, "--headless", "--seed", "11", "--scene", "1", "--script",
                                      dir / "play.txt", "--dump", sub + "/end.json", "--settings", sub + "/settings"},
                                     {}, sub);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(IsPng(ReadFile(sub + "/mid.png")));
        dumps[run] = ReadFile(sub + "/mid.json") + ReadFile(sub + "/end.json");
        EXPECT_EQ(Json::parse(ReadFile(sub + "/end.json"))["scene"], 1);
    }
    // Compared as text and not as parsed JSON, so a change in key order or number format between
    // the runs also fails.
    EXPECT_EQ(dumps[0], dumps[1]);
}

struct StopCase {
    std::vector<std::string> args;
    std::string script;  // empty: no script
    int frames;          // the frame the dump at exit reports
};

class HeadlessStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(HeadlessStops, AtTheFirstOfScriptEndMaxSecondsOrOneFrame) {
    TempDir dir;
    std::vector<std::string> argv = {MOODWEEK_BIN,   "--headless", "--dump",
                                     dir / "s.json", "--settings", dir / "settings"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    if (!GetParam().script.empty()) {
        WriteFile(dir / "s.txt", GetParam().script);
        argv.insert(argv.end(), {"--script", dir / "s.txt"});
    }
    ProcessResult r = RunProcess(argv);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Json::parse(ReadFile(dir / "s.json"))["frame"], GetParam().frames);
}

// Without limits a single frame runs. 0.5 s is 30 frames, and 0.1 s is 6, which cuts off a script
// of 100. A script that simply runs out after 10 frames reports 11, while an explicit quit after 4
// reports exactly 4.
INSTANTIATE_TEST_SUITE_P(Table, HeadlessStops,
                         ::testing::Values(StopCase{{}, "", 1}, StopCase{{"--max-seconds", "0.5"}, "", 30},
                                           StopCase{{"--max-seconds", "0.1"}, "frames 100\n", 6},
                                           StopCase{{"--max-seconds", "9"}, "frames 10\n", 11},
                                           StopCase{{}, "frames 4\nquit\nframes 100\n", 4}));

TEST(HeadlessRun, ClickEntityWithNoMatchStopsNamingThePath) {
    TempDir dir;
    WriteFile(dir / "lost.txt", "wait 0.1\n\nclick-entity Nowhere/*/按钮\nquit\n");
    ProcessResult r =
        RunProcess({MOODWEEK_BIN, "--headless", "--script", dir / "lost.txt", "--settings", dir / "settings"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("lost.txt:3:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Nowhere/*/按钮"), std::string::npos) << r.err;
}

struct HeadlessSignal : testing::TestWithParam<int> {};

TEST_P(HeadlessSignal, EndsTheRunAsQuittingDoesWritingItsRecordingAndDump) {
    TempDir dir;
    // The time limit is far beyond what the test waits, so the signal is what ends the run. If an
    // assertion returns early, the destructor kills the child, and `dir`, declared before it, is
    // removed only afterwards.
    Child game({MOODWEEK_BIN, "--headless", "--scene", "1", "--seed", "3", "--max-seconds", "1000000", "--record",
                dir / "run.txt", "--dump", dir / "s.json", "--settings", dir / "settings"});
    // Frames are under way once the recording has more than its header.
    for (int i = 0; i < 3000 && ReadFile(dir / "run.txt").size() < 2000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above gives up after 3000 waits of 10 ms, about 30 s, and the signal is sent
    // regardless. The pid still belongs to the child even if it has already ended, because only
    // Wait collects it.
    ASSERT_EQ(kill(game.pid(), GetParam()), 0);
    // A run that ignores the signal is killed after 60 s and shows up as exit code -1.
    ProcessResult r = game.Wait(60);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The closing quit makes the recording a complete script that stops where the run did, and
    // shows that the text was written out to its end.
    EXPECT_TRUE(ReadFile(dir / "run.txt").ends_with("\nquit\n"));
    EXPECT_GT(Json::parse(ReadFile(dir / "s.json"))["time"].get<double>(), 0);
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, HeadlessSignal, testing::Values(SIGTERM, SIGINT));

// SDL is given the name of a video driver it does not have, so opening a window fails even on a
// machine with a screen. The message has to point the user to --headless.
TEST(WindowRun, NoDisplayPrintsTheBackEndsErrorAndExitsWithOne) {
    TempDir dir;
    ProcessResult r =
        RunProcess({MOODWEEK_BIN, "--settings", dir / "settings"}, {"SDL_VIDEODRIVER=none-such", "DISPLAY="});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

}  // namespace
