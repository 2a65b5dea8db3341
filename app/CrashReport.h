// A crash leaves a short report to send: on a fatal signal, an uncaught exception or a failed
// check the game writes the version, the seed, the game time, the last log lines and a
// backtrace beside the run's recording, prints one line naming both files, and ends with a
// non-zero code (the signal's own, so a core dump still happens where the system makes one).
#pragma once
#include <cstdint>
#include <string>

namespace CrashReport {
/// Installs the handlers. `report` empty: the report goes to standard error.
void Install(const std::string& report, const std::string& recording, std::uint64_t seed);
/// A crash on purpose, for tests: "signal", "exception" or "check". False for another word.
bool Force(const std::string& how);
}  // namespace CrashReport
