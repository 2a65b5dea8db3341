#include "platform/sdl/FrameClock.h"

#include <algorithm>
#include <cmath>

float FrameClock::Next(double measured, double tick, double longest) {
    double owed = m_carry + std::max(measured, 0.0);
    double ticks = std::floor(owed / tick + 0.5);
    double most = std::floor(longest / tick);
    if (ticks > most) {
        // Time lost to a stall is not paid back later.
        ticks = most;
        owed = most * tick;
    }
    m_carry = owed - ticks * tick;
    return static_cast<float>(ticks * tick);
}
