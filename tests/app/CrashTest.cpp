// Each way of crashing leaves its report beside the run's recording and one line naming both,
// and ends the run with a non-zero code; and the state folder keeps the last five runs and
// tells a run that ended unexpectedly from one that quit or still runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/RunFolder.h"
#include "tests/app/Process.h"

namespace {

struct Way {
    const char* how;
    const char* cause;  // as the report names it
};

class Crash : public ::testing::TestWithParam<Way> {};

TEST_P(Crash, LeavesAReportBesideTheRecordingAndALineNamingBoth) {
#ifdef NDEBUG
    if (std::string(GetParam().how) == "check") GTEST_SKIP() << "checks are off in this build";
#endif
    TempDir dir;
    WriteFile(dir / "crash.txt", std::string("wait 0.2\nclick 1 1\ncrash ") + GetParam().how + "\n");
    ProcessResult r = RunProcess({MOODWEEK_BIN, "--headless", "--seed", "8", "--script", dir / "crash.txt", "--record",
                                  dir / "run.txt", "--settings", dir / "settings"},
                                 {}, dir.path);  // a core dump, where the system makes one, stays in the folder
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("report: " + dir / "run-crash.txt" + "; recording: " + dir / "run.txt"), std::string::npos)
        << r.err;
    std::string report = ReadFile(dir / "run-crash.txt");
    for (std::string part :
         {std::string("crashed: ") + GetParam().cause, std::string("\nseed 8\n"), std::string("game time 0.2")})
        EXPECT_NE(report.find(part), std::string::npos) << part << " is missing from:\n" << report;
    EXPECT_EQ(ReadFile(dir / "run.txt").find("quit"), std::string::npos) << "a crashed run's recording ends in quit";
}

INSTANTIATE_TEST_SUITE_P(Table, Crash,
                         ::testing::Values(Way{"signal", "SIGSEGV"}, Way{"exception", "an uncaught exception"},
                                           Way{"check", "SIGABRT, a failed check"}),
                         [](const auto& info) { return std::string(info.param.how); });

TEST(RunFolder, KeepsTheLastFiveRunsWithTheirReports) {
    TempDir dir;
    for (int i = 0; i < 7; ++i) {
        std::string name = dir / ("run-20260101-00000" + std::to_string(i) + ".000-1.txt");
        WriteFile(name, "quit\n");
        WriteFile(ReportBeside(name), "report\n");
    }
    std::string error;
    std::optional<RunFiles> run = NewRun(dir.path, 5, error);
    ASSERT_TRUE(run) << error;
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    ASSERT_EQ(left.size(), 8u);  // four runs and their reports: the new run makes five
    EXPECT_EQ(left.front(), "run-20260101-000003.000-1-crash.txt");
    EXPECT_EQ(run->report, ReportBeside(run->recording));
    EXPECT_GT(std::filesystem::path(run->recording).filename().string(), left.back());
}

struct Ending {
    const char* what;
    std::string text;
    bool running;  // its process still runs
    bool unexpected;
};

class LastRun : public ::testing::TestWithParam<Ending> {};

TEST_P(LastRun, EndedUnexpectedlyOnlyWithoutQuitAndWithItsProcessGone) {
    TempDir dir;
    // The test's parent runs on; a number above the largest pid never does.
    std::string pid = GetParam().running ? std::to_string(getppid()) : "2147483000";
    WriteFile(dir / "run-20260101-000000.000-1.txt", "quit\n");
    WriteFile(dir / ("run-20260102-000000.000-" + pid + ".txt"), GetParam().text);
    std::optional<std::string> said = LastRunEndedUnexpectedly(dir.path);
    EXPECT_EQ(said.has_value(), GetParam().unexpected) << said.value_or("");
    if (said) {
        EXPECT_NE(said->find("run-20260102-000000.000-" + pid + ".txt"), std::string::npos) << *said;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LastRun,
                         ::testing::Values(Ending{"Quit", "frames 3\nquit\n", false, false},
                                           Ending{"CutShort", "frames 3\ntrail 1 2", false, true},
                                           Ending{"Empty", "", false, true},
                                           Ending{"StillRunning", "frames 3\n", true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
