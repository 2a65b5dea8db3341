// Decides for the window whether a frame is drawn and how long the loop waits before the
// next one. A frame whose draw list, textures and window are the same as the last presented
// one is not drawn again; the loop then sleeps until input arrives or the next frame is due,
// so game time (sequences, tweens, the enemy phase) runs on at the same pace, drawn or not.
// Where presenting waits for the screen's refresh, time spent presenting counts as waiting:
// the loop starts each frame as the last one is shown, and a frame that is slow to rasterize
// has the whole refresh for it. Where it does not, frames keep to a grid of refreshes of their
// own, so each lasts one tick of game time (see FrameClock), never none or two; there a drawn
// frame waits for its place on the grid just before it is presented, not before it starts, so
// frames quick and slow to draw are still shown a refresh apart.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/Math.h"

class FramePacer {
public:
    /// `presentWaits`: presenting waits for the screen's refresh.
    explicit FramePacer(bool presentWaits) : m_presentWaits(presentWaits) {}
    /// Waits until the next frame is due, a refresh of `refresh` seconds after the last: woken
    /// by input when the last frame showed nothing new, else only by the clock, so drawn frames
    /// stay evenly spaced.
    void WaitForFrame(double refresh);
    /// A frame starts at `now` (performance counter): when the next one is due, `period` later
    /// on the grid, or a little sooner where presenting waits and so paces the frames itself.
    Uint64 Schedule(Uint64 now, Uint64 period);
    /// Where presenting does not wait for the refresh, waits until this frame's place on the grid
    /// (none after a frame not drawn, which starts a grid of its own), then schedules the next.
    void WaitToPresent();
    /// The performance counter at which a frame drawn now is presented (0: at once).
    Uint64 PresentDue() const { return !m_presentWaits && m_drewLast ? m_due : 0; }
    /// Something outside the draw list changed what the window shows (exposed, resized, shown).
    void Invalidate() { m_stale = true; }
    /// Whether a frame of list `hash` on a target of `screen` pixels must be drawn.
    bool MustDraw(std::uint64_t hash, Vec2 screen) const;
    /// A frame was presented, which took `seconds`; `complete`: no texture stood in for one
    /// still to be painted.
    void Presented(std::uint64_t hash, Vec2 screen, bool complete, double seconds);
    /// A frame was not drawn (unchanged, or the window is hidden).
    void Skipped() { m_idle = true, m_drewLast = false; }

private:
    bool m_presentWaits;
    Uint64 m_due = 0;     // performance counter of the next frame
    Uint64 m_period = 0;  // of a refresh, in counter ticks, as this frame's wait was told
    std::uint64_t m_hash = 0;
    Vec2 m_screen;
    bool m_stale = true, m_idle = false;
    bool m_drewLast = false;  // the last frame was presented
};
