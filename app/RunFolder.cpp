// Runs are told apart and ordered by their names, which begin with the time they started.
#include "app/RunFolder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A crash report's name ends in ".txt" too, so a test for the suffix alone would take reports for
// recordings; reportSuffix is there to tell them apart.
constexpr std::string_view prefix = "run-", suffix = ".txt", reportSuffix = "-crash.txt";

// The recordings in `folder`, oldest first.
std::vector<fs::path> Recordings(const std::string& folder) {
    // A folder that is missing or can't be opened leaves `ec` set and the loop empty, so the
    // caller gets no runs rather than an exception.
    std::vector<fs::path> runs;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(suffix) && !name.ends_with(reportSuffix))
            runs.push_back(entry.path());
    }
    // All paths share one folder, so this compares file names, and their fixed-width time stamps
    // make alphabetical order the order of time.
    std::sort(runs.begin(), runs.end());
    return runs;
}

// UTC keeps the names in order when the local clock is shifted for summer time.
std::string Stamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    // Adding 1000 and dropping the first digit pads to three places: 7 becomes "1007", then "007".
    // Without the padding, names from the same second would sort wrongly.
    std::string thousandths = std::to_string(1000 + ms).substr(1);
    return std::string(text) + "." + thousandths;
}

// Trailing line ends and spaces are dropped first. The newline in the pattern makes `quit` a line
// of its own, not the tail of a longer one.
bool EndsInQuit(const fs::path& recording) {
    std::ifstream file(recording, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text.ends_with("\nquit");
}

// The process a run's name ends with is still running (perhaps a second window).
bool StillRunning(const fs::path& recording) {
    // stem() takes off just ".txt", so the dot before the milliseconds does no harm, and the
    // digits after the last '-' are the process number.
    std::string stem = recording.stem().string();
    long pid = std::strtol(stem.substr(stem.rfind('-') + 1).c_str(), nullptr, 10);
    // Signal 0 sends nothing and just asks whether the process exists; EPERM means it does but
    // belongs to someone else. Numbers of 0 or less must stay out, since kill() reads them as
    // groups of processes.
    return pid > 0 && pid != getpid() && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}
}  // namespace

std::string StateFolder() {
    // A variable that is set but empty counts as unset; with neither variable the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg) return std::string(xdg) + "/moodweek";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/state/moodweek";
    return "moodweek-state";
}

std::string ReportBeside(const std::string& recording) {
    std::string base = recording.ends_with(suffix) ? recording.substr(0, recording.size() - suffix.size()) : recording;
    return base + std::string(reportSuffix);
}

std::optional<RunFiles> NewRun(const std::string& folder, int keep, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the folder '" + folder + "': " + ec.message();
        return std::nullopt;
    }
    std::vector<fs::path> runs = Recordings(folder);
    // `keep` counts the run about to start: with 7 recordings and `keep` 5, indexes 0 to 2 go, and
    // 4 old ones stay beside the new one.
    for (std::size_t i = 0; i + static_cast<std::size_t>(keep - 1) < runs.size(); ++i) {
        // Failures to remove are ignored, as an old file left behind is no reason to refuse a new
        // run; many runs have no report at all.
        fs::remove(runs[i], ec);
        fs::remove(ReportBeside(runs[i].string()), ec);
    }
    std::string recording =
        folder + "/" + std::string(prefix) + Stamp() + "-" + std::to_string(getpid()) + std::string(suffix);
    return RunFiles{recording, ReportBeside(recording)};
}

std::optional<std::string> LastRunEndedUnexpectedly(const std::string& folder) {
    std::vector<fs::path> runs = Recordings(folder);
    // The test for an empty list must come first, because back() needs an element. Ask before this
    // run writes its own recording, which would otherwise be the newest and have no `quit` yet.
    if (runs.empty() || EndsInQuit(runs.back()) || StillRunning(runs.back())) return std::nullopt;
    std::string recording = runs.back().string(), report = ReportBeside(recording),
                line = "the last run ended unexpectedly; its recording is " + recording;
    std::error_code ec;
    if (fs::exists(report, ec)) line += " and its crash report " + report;
    return line + " (replay it with: moodweek --headless --script " + recording + ")";
}
