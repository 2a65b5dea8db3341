/*
 * Puts a week's record into one line of text, the outcome first and the healths after sleep near
 * the end.
 */
#include "app/bot/WeekRecord.h"

#include <sstream>

std::string WeekRecord::Summary() const {
    std::ostringstream out;
    // An ending outranks a death when both flags are set.
    out << (ending  ? "ending"
            : death ? "death"
                    : "unfinished")
        << " on day " << lastDay << ", " << answered << " events, " << cardsPlayed << " cards, " << charactersPicked
        << " characters picked, " << nights << " nights, " << swaps << " swaps, " << seconds
        << " s; health after sleep:";
    for (int h : healthAfterSleep) out << ' ' << h;
    if (!stall.empty()) out << "; stalled: " << stall;
    return out.str();
}
