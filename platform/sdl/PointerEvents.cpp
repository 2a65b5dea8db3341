#include "platform/sdl/PointerEvents.h"

namespace {
// Two frames hold more than one 0.02 s fixed step at any refresh rate up to 100 Hz; three
// cover faster displays.
constexpr int pressWaitFrames = 3;
}  // namespace

void PointerEvents::BeginFrame() {
    if (m_releaseDue) m_state.held = false;
    m_releaseDue = false;
    m_pressedThisFrame = false;
    // The moves held back behind a press follow it one frame after it landed.
    if (m_heldMove && m_pressWait == 0) {
        m_state.screen = *m_heldMove;
        m_heldMove.reset();
    }
    if (m_pressWait > 0 && --m_pressWait == 0) {
        m_state.held = true;
        m_pressedThisFrame = true;
        m_releaseDue = m_releaseWaits;
        m_releaseWaits = false;
    }
    m_seen = m_state.screen;
}

void PointerEvents::Press(Vec2 at, bool touch) {
    // A finger shows the game where it is only while it is down, so a touch cannot wait.
    bool unseen = !touch && (at.x != m_seen.x || at.y != m_seen.y || m_state.touch);
    m_state.screen = at;
    m_state.touch = touch;
    if (unseen) {
        m_pressWait = pressWaitFrames;
        m_releaseWaits = false;
        return;
    }
    m_state.held = true;
    m_pressedThisFrame = true;
}

void PointerEvents::Release() {
    // A click shorter than a frame still shows the game a held frame.
    if (m_pressWait > 0)
        m_releaseWaits = true;
    else if (m_pressedThisFrame)
        m_releaseDue = true;
    else
        m_state.held = false;
}

void PointerEvents::Handle(const SDL_Event& e, Vec2 window, Vec2 output) {
    Vec2 perPoint{window.x > 0 ? output.x / window.x : 1, window.y > 0 ? output.y / window.y : 1};
    auto mouseAt = [&](int x, int y) { return Vec2{x * perPoint.x, y * perPoint.y}; };
    auto fingerAt = [&](const SDL_TouchFingerEvent& f) { return Vec2{f.x * output.x, f.y * output.y}; };
    bool fingerFromMouse = (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP) &&
                           e.tfinger.touchId == SDL_MOUSE_TOUCHID;
    if (fingerFromMouse) return;  // the mouse itself is read already
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || m_fingerDown) break;
            // A press still waiting lands where the button went down, not where a drag has gone since.
            if (m_pressWait > 0 || m_heldMove) {
                m_heldMove = mouseAt(e.motion.x, e.motion.y);
                break;
            }
            m_state.screen = mouseAt(e.motion.x, e.motion.y);
            m_state.touch = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && !m_fingerDown && e.button.button == SDL_BUTTON_LEFT)
                Press(mouseAt(e.button.x, e.button.y), false);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && !m_fingerDown && e.button.button == SDL_BUTTON_LEFT) Release();
            break;
        case SDL_FINGERDOWN:
            if (m_fingerDown) break;
            m_fingerDown = true;
            m_finger = e.tfinger.fingerId;
            Press(fingerAt(e.tfinger), true);
            break;
        case SDL_FINGERMOTION:
            if (m_fingerDown && e.tfinger.fingerId == m_finger) m_state.screen = fingerAt(e.tfinger);
            break;
        case SDL_FINGERUP:
            if (!m_fingerDown || e.tfinger.fingerId != m_finger) break;
            m_fingerDown = false;
            m_state.screen = fingerAt(e.tfinger);
            Release();
            break;
        default: break;
    }
}
