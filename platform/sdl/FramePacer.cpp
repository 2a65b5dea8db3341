#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <cmath>

void FramePacer::WaitForFrame(double shortestFrame) {
    Uint64 now = SDL_GetPerformanceCounter(), frequency = SDL_GetPerformanceFrequency();
    if (now < m_due) {
        int ms = static_cast<int>(std::ceil(static_cast<double>(m_due - now) * 1000 / frequency));
        if (m_idle)
            SDL_WaitEventTimeout(nullptr, ms);
        else
            SDL_Delay(static_cast<Uint32>(ms));
        now = SDL_GetPerformanceCounter();
    }
    m_due = now + static_cast<Uint64>(shortestFrame * frequency);
    m_idle = false;
}

bool FramePacer::MustDraw(std::uint64_t hash, Vec2 screen) const {
    return m_stale || hash != m_hash || screen.x != m_screen.x || screen.y != m_screen.y;
}

void FramePacer::Presented(std::uint64_t hash, Vec2 screen, bool complete, double seconds) {
    Uint64 waited = static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    m_due -= std::min(waited, m_due);
    m_hash = hash;
    m_screen = screen;
    m_stale = !complete;
}
