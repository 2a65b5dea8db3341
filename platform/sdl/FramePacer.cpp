#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace {
Uint64 Period(double refresh) {
    return static_cast<Uint64>(refresh * static_cast<double>(SDL_GetPerformanceFrequency()));
}

// Sleeps until `due` (performance counter), woken early by input if `byInput`; the time then.
Uint64 SleepUntil(Uint64 due, bool byInput) {
    Uint64 now = SDL_GetPerformanceCounter();
    if (now >= due) return now;
    int ms = static_cast<int>(std::ceil(static_cast<double>(due - now) * 1000 / SDL_GetPerformanceFrequency()));
    if (byInput)
        SDL_WaitEventTimeout(nullptr, ms);
    else
        SDL_Delay(static_cast<Uint32>(ms));
    return SDL_GetPerformanceCounter();
}
}  // namespace

void FramePacer::WaitForFrame(double refresh) {
    // Where presenting does not wait, a frame after a drawn one waits before its present instead.
    m_period = Period(refresh);
    if (m_presentWaits || !m_drewLast) Schedule(SleepUntil(m_due, m_idle), m_period);
    m_idle = false;
}

void FramePacer::WaitToPresent() {
    if (m_presentWaits) return;
    Uint64 due = PresentDue();
    Schedule(due ? SleepUntil(due, false) : SDL_GetPerformanceCounter(), m_period);
}

Uint64 FramePacer::Schedule(Uint64 now, Uint64 period) {
    if (m_presentWaits)
        // The present's wait paces the frames; this only keeps a loop whose presents come back
        // at once (a hidden window) from spinning, and never delays one past the next refresh.
        m_due = now + period * 95 / 100;
    else
        // A wait wakes a little late; the grid keeps that from adding up. A frame that ran past
        // its whole refresh, or was woken early by input, starts a grid of its own.
        m_due = m_due && now >= m_due && now - m_due < period ? m_due + period : now + period;
    return m_due;
}

bool FramePacer::MustDraw(std::uint64_t hash, Vec2 screen) const {
    return m_stale || hash != m_hash || screen.x != m_screen.x || screen.y != m_screen.y;
}

void FramePacer::Presented(std::uint64_t hash, Vec2 screen, bool complete, double seconds) {
    if (m_presentWaits) {
        Uint64 waited = static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
        m_due -= std::min(waited, m_due);
    }
    m_hash = hash;
    m_screen = screen;
    m_stale = !complete;
    m_drewLast = true;
}
