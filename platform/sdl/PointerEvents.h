// Turns SDL's mouse and touch events into the one pointer the game reads: the mouse, or the
// first finger down (later fingers, and the events SDL makes of one from the other, are ignored).
// Positions are in the renderer's output pixels, which differ from window points on high-DPI.
// A mouse press that lands where the game has not yet seen the pointer waits a few frames: the
// game learns what lies under the pointer only at its next fixed step, and a press before that
// (a flick and click within a frame) would meet a button that does not know it is hovered. The
// pointer stays where it went down until that press has landed, so a quick drag presses its start.
#pragma once
#include <SDL.h>

#include <optional>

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
    bool m_releaseDue = false;       // a press and release in one frame: released in the next
    Vec2 m_seen{};                   // the position the game was given last frame
    int m_pressWait = 0;             // frames a held-back press still waits
    bool m_releaseWaits = false;     // the held-back press was already released
    std::optional<Vec2> m_heldMove;  // where the mouse went while its press waited
};
