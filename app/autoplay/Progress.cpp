/*
 * Redraws one line on standard error at the start and after each week, estimating the time left
 * from the average so far.
 */
#include "app/autoplay/Progress.h"

#include <cstdio>
#include <string>

namespace {
constexpr int kWidth = 30;
}

Progress::Progress(int total) : m_total(total), m_start(std::chrono::steady_clock::now()) { Draw(); }

void Progress::Add(bool win) {
    ++m_done;
    m_wins += win;
    Draw();
}

void Progress::Draw() {
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    // Rounds down: 7 of 20 weeks fill 210 / 20 = 10 places. A total of 0 shows a full bar.
    const int filled = m_total ? m_done * kWidth / m_total : kWidth;
    const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '.');
    std::string left = "--:--";
    if (m_done) {
        // 3 of 12 weeks in 60 seconds leave 20 * 9 = 180, shown as 3:00.
        const int seconds = static_cast<int>(elapsed / m_done * (m_total - m_done) + 0.5);
        char text[16];
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
        left = text;
    }
    std::fprintf(stderr, "\r[%s] %d/%d weeks, %d wins, %s left ", bar.c_str(), m_done, m_total, m_wins, left.c_str());
    std::fflush(stderr);
}

void Progress::Done() { std::fputc('\n', stderr); }
