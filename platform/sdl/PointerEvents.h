// Turns SDL's mouse and touch events into the one pointer the game reads: the mouse, or the
// first finger down (later fingers, and the events SDL makes of one from the other, are ignored).
// Positions are in the renderer's output pixels, which differ from window points on high-DPI.
#pragma once
#include <SDL.h>

#include "platform/Input.h"

class PointerEvents {
public:
    /// Starts the events of a new frame.
    void BeginFrame();
    /// `window`: the window's size in points; `output`: its size in drawn pixels.
    void Handle(const SDL_Event& event, Vec2 window, Vec2 output);
    const InputState& state() const { return m_state; }

private:
    void Press(Vec2 at, bool touch);
    void Release();

    InputState m_state;
    SDL_FingerID m_finger = 0;
    bool m_fingerDown = false;
    bool m_pressedThisFrame = false;
    bool m_releaseDue = false;  // a press and release in one frame: released in the next
};
