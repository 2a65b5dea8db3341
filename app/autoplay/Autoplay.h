// --autoplay: N weeks played headless by a bot, seeds S, S+1, …, spread over J processes (each
// plays every J-th week and sends its records up a pipe), with a progress bar on standard
// error, a summary table on standard output, and the optional JSON report and chart.
#pragma once
#include "app/CommandLine.h"
#include "app/bot/WeekRecord.h"

/// The exit code: 0, or 1 when a week stalled, a process failed or a file could not be written.
int RunAutoplay(const Options& options);

/// One week on a fresh headless engine, from the main menu back to it.
WeekRecord AutoplayWeek(const Options& options, std::uint64_t seed);
