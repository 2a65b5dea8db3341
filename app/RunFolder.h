// The folder where every window run keeps its recording, and a crashed run its report:
// $XDG_STATE_HOME/moodweek/ (by default ~/.local/state/moodweek/). A run's recording is
// run-DATE-TIME-PID.txt, its crash report run-DATE-TIME-PID-crash.txt; the last five runs stay.
#pragma once
#include <optional>
#include <string>

struct RunFiles {
    std::string recording, report;
};

/// The folder, from the environment.
std::string StateFolder();
/// The crash report that belongs beside a recording: "x.txt" gives "x-crash.txt".
std::string ReportBeside(const std::string& recording);
/// A new run's files in `folder` (made when missing), once the runs before the newest
/// `keep - 1` are removed; nullopt with `error` set when the folder cannot be made.
std::optional<RunFiles> NewRun(const std::string& folder, int keep, std::string& error);
/// When the newest run in `folder` ended unexpectedly (its recording has no `quit` at its
/// end, and its process is gone): a line saying so and naming its files.
std::optional<std::string> LastRunEndedUnexpectedly(const std::string& folder);
