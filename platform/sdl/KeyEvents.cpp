/*
 * Folds a frame's key events into one mask of held keys. BeginFrame runs first, then Handle for
 * each event, and then the mask can be read. A key-up in the same frame as its key-down is only
 * noted, and the next BeginFrame clears the bit.
 */
#include "platform/sdl/KeyEvents.h"

#include <optional>

namespace {
std::optional<Key> GameKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_e: return Key::E;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_1:
        case SDLK_KP_1: return Key::Num1;
        case SDLK_2:
        case SDLK_KP_2: return Key::Num2;
        default: return std::nullopt;
    }
}
}  // namespace

void KeyEvents::BeginFrame() {
    m_held &= ~m_releaseDue;
    m_releaseDue = 0;
    m_pressedThisFrame = 0;
}

bool KeyEvents::Handle(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
    std::optional<Key> key = GameKey(e.key.keysym.sym);
    if (!key) return false;
    // A Key's value must stay below 32, the width of the mask.
    const std::uint32_t bit = 1u << static_cast<unsigned>(*key);
    if (e.type == SDL_KEYDOWN) {
        // Still reported as handled, so the caller does not offer it elsewhere.
        if (e.key.repeat) return true;
        m_held |= bit;
        m_pressedThisFrame |= bit;
    } else if (m_pressedThisFrame & bit) {
        m_releaseDue |= bit;
    } else {
        m_held &= ~bit;
    }
    return true;
}
