// The figures of many autoplayed weeks: wins, deaths by day, health after each sleep as
// quartiles, and the counts per week; the summary table prints them and the chart draws them.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/bot/WeekRecord.h"

/// The lower quartile, median and upper quartile of some values (zeros when there are none).
struct Quartiles {
    double low = 0, median = 0, high = 0;
};
Quartiles QuartilesOf(std::vector<double> values);

struct Tally {
    static constexpr int kDays = 5;
    int weeks = 0;
    int wins = 0;
    int stalls = 0;
    std::array<int, kDays + 1> deathsByDay{};    ///< index 1 … 5
    std::array<int, kDays + 1> aliveAfterDay{};  ///< weeks still going after that day's sleep (index 0: all)
    std::array<Quartiles, kDays> healthAfterSleep{};
    std::array<int, kDays> sleeps{};  ///< weeks that reached each sleep
    Quartiles cards, events, characters, minutes;
    double longestMinutes = 0;
    int warnings = 0;

    explicit Tally(const std::vector<WeekRecord>& records);
    /// The table printed after an autoplay run.
    std::string Table(const std::string& title) const;
};
