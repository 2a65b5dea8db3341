// The autoplay's progress bar on standard error, redrawn in place as each week comes in:
// weeks done, wins, and the time left at the pace so far.
#pragma once
#include <chrono>

class Progress {
public:
    explicit Progress(int total);
    void Add(bool win);
    /// Ends the bar's line.
    void Done();

private:
    void Draw();
    int m_total, m_done = 0, m_wins = 0;
    std::chrono::steady_clock::time_point m_start;
};
