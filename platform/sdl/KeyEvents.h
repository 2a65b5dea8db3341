// Turns SDL's key events into the keys the game reads. Held auto-repeats are ignored, and a
// key pressed and let go within one frame still shows the game one held frame.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/Input.h"

class KeyEvents {
public:
    /// Starts the events of a new frame.
    void BeginFrame();
    /// False when the event is no key the game reads.
    bool Handle(const SDL_Event& event);
    /// The held keys, one bit per Key (as in InputState).
    std::uint32_t keys() const { return m_held; }

private:
    std::uint32_t m_held = 0;
    std::uint32_t m_pressedThisFrame = 0;
    std::uint32_t m_releaseDue = 0;
};
