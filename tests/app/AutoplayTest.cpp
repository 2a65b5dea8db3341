// --autoplay on the real binary: weeks played across processes come back as a summary on
// stdout, a progress bar on stderr, one record per seed in the report and a chart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "tests/app/Process.h"

namespace {

// The seeds count up from the given one: three weeks from seed 7 are 7, 8 and 9, shared between
// two jobs.
TEST(Autoplay, PlaysEachSeedOnceAcrossProcessesAndWritesTheSummaryReportAndChart) {
    TempDir dir;
    ProcessResult r = RunProcess({MOODWEEK_BIN, "--autoplay", "3", "--seed", "7", "--jobs", "2", "--bot", "planner",
                                  "--lang", "en", "--report", dir / "weeks.json", "--chart", dir / "chart.png"});
    // A failed run ends the test here, showing its stderr, before files it may not have written
    // are read.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("bot planner, 3 weeks, seeds 7-9"), std::string::npos) << r.out;
    for (const char* row :
         {"wins", "Monday", "Friday", "cards played", "events answered", "characters picked", "game time"})
        EXPECT_NE(r.out.find(row), std::string::npos) << row << "\n" << r.out;
    EXPECT_NE(r.err.find("3/3 weeks"), std::string::npos) << r.err;

    const nlohmann::json report = nlohmann::json::parse(ReadFile(dir / "weeks.json"));
    // Collecting the seeds in a set makes the comparison independent of the order of the records.
    std::set<int> seeds;
    for (const nlohmann::json& week : report["weeks"]) {
        seeds.insert(week["seed"].get<int>());
        EXPECT_EQ(week["bot"], "planner");
        EXPECT_EQ(week["stall"], "");
        // The two fields must differ, so a week with the same value for both fails and is printed.
        EXPECT_NE(week["ending"], week["death"]) << week;
        EXPECT_TRUE(week["backToMenu"].get<bool>()) << week;
    }
    EXPECT_EQ(seeds, (std::set<int>{7, 8, 9}));
    // With position 0, rfind can match only at the very start, where the PNG signature belongs.
    EXPECT_EQ(ReadFile(dir / "chart.png").rfind("\x89PNG\r\n\x1a\n", 0), 0u);
}

// The report's folder does not exist, so the run must exit with 1 and name the path on stderr.
TEST(Autoplay, AnOutputThatCannotBeWrittenFailsTheRun) {
    ProcessResult r =
        RunProcess({MOODWEEK_BIN, "--autoplay", "1", "--jobs", "1", "--report", "/nonexistent/dir/r.json"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("/nonexistent/dir/r.json"), std::string::npos) << r.err;
}

}  // namespace
