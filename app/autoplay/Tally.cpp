/*
 * Condenses the week records into totals and quartiles, then prints them as a text table. The
 * constructor does all the counting in one pass, collecting values in lists that QuartilesOf sorts
 * and reduces. Table only reads the finished figures. Days count from 1 in the death figures but
 * from 0 in the sleep figures, so code that uses both shifts by one.
 */
#include "app/autoplay/Tally.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {
// The empty first name lets days 1 to 5 index the table directly.
constexpr const char* kDayNames[] = {"", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};

// `sorted` must be in ascending order and not empty, since size() - 1 would wrap around;
// QuartilesOf sees to both.
double At(const std::vector<double>& sorted, double fraction) {
    // Linear between the nearest ranks.
    const double rank = fraction * static_cast<double>(sorted.size() - 1);
    // For 10, 20, 30, 40 and fraction 0.25 the rank is 0.75, giving 10 + 10 * 0.75 = 17.5.
    const auto below = static_cast<std::size_t>(rank);
    // At the last rank there is no value above, so the last one stands for both.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (rank - static_cast<double>(below));
}

// Whole values lose their decimals: 12 prints as "12", 17.5 as "17.5".
std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value == static_cast<long long>(value) ? "%.0f" : "%.1f", value);
    return text;
}

std::string Spread(const Quartiles& q) { return Figure(q.median) + " (" + Figure(q.low) + "-" + Figure(q.high) + ")"; }

std::string Percent(int part, int whole) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", whole ? 100.0 * part / whole : 0.0);
    return text;
}
}  // namespace

// Taken by value, so sorting leaves the caller's list in its order.
Quartiles QuartilesOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    return {At(values, 0.25), At(values, 0.5), At(values, 0.75)};
}

Tally::Tally(const std::vector<WeekRecord>& records) : weeks(static_cast<int>(records.size())) {
    std::array<std::vector<double>, kDays> health;
    std::vector<double> cardCounts, eventCounts, picks, durations;
    for (const WeekRecord& w : records) {
        wins += w.ending;
        stalls += !w.stall.empty();
        warnings += w.warnings;
        // The range check keeps the index inside the array; a death on another day still counts in
        // `weeks` but on no day.
        if (w.death && w.lastDay >= 1 && w.lastDay <= kDays) ++deathsByDay[w.lastDay];
        // Entry i is the week's sleep number i + 1. A week cut short has fewer entries, so the
        // later days' lists hold fewer values.
        for (std::size_t i = 0; i < w.healthAfterSleep.size() && i < kDays; ++i)
            health[i].push_back(w.healthAfterSleep[i]);
        cardCounts.push_back(w.cardsPlayed);
        eventCounts.push_back(w.answered);
        picks.push_back(w.charactersPicked);
        durations.push_back(w.seconds / 60);
        longestMinutes = std::max(longestMinutes, w.seconds / 60);
    }
    aliveAfterDay[0] = weeks;
    // 10 weeks with 2 deaths on Monday, 1 on Wednesday and 4 on Friday give 8, 8, 7, 7, 3; 3 wins
    // then bring Friday to 0.
    for (int day = 1; day <= kDays; ++day) aliveAfterDay[day] = aliveAfterDay[day - 1] - deathsByDay[day];
    aliveAfterDay[kDays] -= wins;  // a won week ends on Friday too, without its sleep
    for (int i = 0; i < kDays; ++i) {
        sleeps[i] = static_cast<int>(health[i].size());
        healthAfterSleep[i] = QuartilesOf(health[i]);
    }
    cards = QuartilesOf(cardCounts);
    events = QuartilesOf(eventCounts);
    characters = QuartilesOf(picks);
    minutes = QuartilesOf(durations);
}

std::string Tally::Table(const std::string& title) const {
    std::ostringstream out;
    int deaths = 0, early = 0;
    for (int day = 1; day <= kDays; ++day) deaths += deathsByDay[day];
    // Stops short of Friday. With 8 deaths, 2 of them on Friday, the table says 6 and 75.0%, a
    // share of the deaths and not of the weeks.
    for (int day = 1; day < kDays; ++day) early += deathsByDay[day];
    int byWednesday = 0;
    for (int day = 1; day <= 3; ++day) byWednesday += deathsByDay[day];
    out << title << "\n";
    out << "  wins                      " << wins << " of " << weeks << " (" << Percent(wins, weeks) << ")\n";
    out << "  deaths                    " << deaths << ", before Friday " << early << " (" << Percent(early, deaths)
        << " of deaths)\n";
    out << "  weeks over by Wednesday   " << byWednesday << " (" << Percent(byWednesday, weeks) << ")\n";
    out << "  stalls                    " << stalls << "\n";
    out << "  day        deaths   health after sleep: median (quartiles), weeks\n";
    for (int day = 1; day <= kDays; ++day) {
        std::string row = "  " + std::string(kDayNames[day]);
        // Padding to fixed widths lines up the columns; the longest name, Wednesday, takes 11 of
        // the 13 places with its indent.
        row.resize(13, ' ');
        std::string dead = std::to_string(deathsByDay[day]);
        dead.resize(9, ' ');
        out << row << dead
            << (sleeps[day - 1] ? Spread(healthAfterSleep[day - 1]) + ", " + std::to_string(sleeps[day - 1]) : "-")
            << "\n";
    }
    out << "  per week: median (quartiles)\n";
    out << "    cards played            " << Spread(cards) << "\n";
    out << "    events answered         " << Spread(events) << "\n";
    out << "    characters picked       " << Spread(characters) << "\n";
    out << "    game time, minutes      " << Spread(minutes) << ", longest " << Figure(longestMinutes) << "\n";
    if (warnings) out << "  warnings logged           " << warnings << "\n";
    return out.str();
}
