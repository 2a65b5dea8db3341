// Runs in the real window under a virtual X server record themselves into the state folder:
// one played with real clicks replays headless to the same state, and one that crashes leaves
// a report beside its recording, which the next start names.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/app/Process.h"
#include "tests/app/VirtualDisplay.h"

namespace {

using Json = nlohmann::json;

class WindowRecording : public WindowTestBase {
protected:
    // The files in the state folder whose names end with `suffix`, in name order.
    std::vector<std::string> Saved(const std::string& suffix) {
        std::vector<std::string> found;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir / "state/moodweek", ec))
            if (e.path().string().ends_with(suffix)) found.push_back(e.path().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    void Xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), xdotool);
        ProcessResult r = RunProcess(args, env);
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
};

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

TEST_F(WindowRecording, PlayedWithRealClicksReplaysHeadlessToTheSameState) {
    Child game({MOODWEEK_BIN, "--scene", "1", "--max-seconds", "15", "--dump", dir / "window.json", "--settings",
                dir / "settings"},
               env);
    std::string id = WindowOf(game, env);
    ASSERT_NE(id, "") << "no window appeared";
    // The tutorial's start button, the first desk event's first option, then a card of the
    // hand dragged up onto the field (wherever the game is by then: a slow machine may lag).
    Sleep(3);
    Xdotool({"mousemove", "--window", id, "640", "570", "click", "1"});
    Sleep(4);
    Xdotool({"mousemove", "--window", id, "492", "461", "click", "1"});
    Sleep(4);
    Xdotool({"mousemove", "--window", id, "640", "690", "mousedown", "1"});
    for (int y = 660; y >= 300; y -= 60) Xdotool({"mousemove", "--window", id, "640", std::to_string(y)});
    Xdotool({"mouseup", "1"});
    ProcessResult run = game.Wait();
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::vector<std::string> recordings = Saved(".txt");
    ASSERT_EQ(recordings.size(), 1u);
    EXPECT_NE(ReadFile(recordings[0]).find("\ndown\n"), std::string::npos) << "the press was not recorded";
    ProcessResult replay =
        RunProcess({MOODWEEK_BIN, "--headless", "--script", recordings[0], "--dump", dir / "replay.json"});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;

    Json window = Json::parse(ReadFile(dir / "window.json")), replayed = Json::parse(ReadFile(dir / "replay.json"));
    EXPECT_EQ(window["scene"], 1);
    EXPECT_EQ(replayed["frame"], window["frame"]);
    EXPECT_EQ(replayed["time"], window["time"]);
    // The log differs only in the window's own lines (its renderer, its sound device).
    EXPECT_TRUE(replayed["entities"] == window["entities"]) << "the replay ended in another state";
}

TEST_F(WindowRecording, ACrashLeavesAReportBesideItAndTheNextStartNamesBoth) {
    WriteFile(dir / "crash.txt", "wait 1\ncrash exception\n");
    ProcessResult crashed =
        RunProcess({MOODWEEK_BIN, "--script", dir / "crash.txt", "--settings", dir / "settings"}, env, dir.path);
    EXPECT_NE(crashed.exitCode, 0);
    std::vector<std::string> reports = Saved("-crash.txt"), recordings = Saved(".txt");
    ASSERT_EQ(reports.size(), 1u) << crashed.err;
    std::string recording = reports[0].substr(0, reports[0].size() - std::string("-crash.txt").size()) + ".txt";
    EXPECT_NE(crashed.err.find("report: " + reports[0] + "; recording: " + recording), std::string::npos)
        << crashed.err;
    std::string report = ReadFile(reports[0]);
    for (const char* part : {"an uncaught exception: a crash asked for by a script", "\nseed ", "\ngame time ",
                             "last log lines:\n  ", "backtrace"})
        EXPECT_NE(report.find(part), std::string::npos) << part << " is missing from:\n" << report;

    ProcessResult next = RunProcess(
        {MOODWEEK_BIN, "--max-seconds", "0.5", "--dump", dir / "next.json", "--settings", dir / "settings"}, env);
    ASSERT_EQ(next.exitCode, 0) << next.err;
    std::string said =
        "the last run ended unexpectedly; its recording is " + recording + " and its crash report " + reports[0];
    EXPECT_NE(next.err.find(said), std::string::npos) << next.err;
    EXPECT_NE(ReadFile(dir / "next.json").find(said), std::string::npos) << "the main menu's log does not say it";
}

}  // namespace
