// The input of this frame: the mouse's primary button or the first touch, and the keys the
// game reads.
#pragma once
#include <cstdint>

#include "platform/Key.h"
#include "platform/Math.h"

struct InputState {
    Vec2 screen{};           ///< position in window pixels, origin top left
    bool held = false;       ///< primary button or finger down
    bool touch = false;      ///< came from a touch
    std::uint32_t keys = 0;  ///< the keys held, one bit per Key

    bool Holds(Key key) const { return keys >> static_cast<unsigned>(key) & 1u; }
    void SetKey(Key key, bool down) {
        const std::uint32_t bit = 1u << static_cast<unsigned>(key);
        keys = down ? keys | bit : keys & ~bit;
    }
};

class Input {
public:
    /// The world point under the input position, through the main camera (z = 0).
    static Vec3 worldPosition();
    static bool GetButton();      ///< held
    static bool GetButtonDown();  ///< pressed this frame
    /// Released this frame. In touch mode a press reads as held until a fixed step has run
    /// after its first frame (a few frames at most), so that a tap meets what lies under it.
    static bool GetButtonUp();
    static bool isTouch();        ///< this frame's input came from a touch
    /// True for the first caller during a press (or in the frame it ends), false after: one
    /// press gives at most one click however many things the pointer meets while it lasts.
    static bool ClaimPress();
    /// Presses begun so far, the one under way included: a number for "this press".
    static int pressCount();
    static bool GetKey(Key key);      ///< held
    static bool GetKeyDown(Key key);  ///< pressed this frame
    /// The game's pointer goes to the input only while it is held (a touch, or the touch mode
    /// played with a mouse).
    static void SetTouchMode(bool on);
    static void SetCursorVisible(bool visible);
    static bool cursorVisible();

    /// Engine side: the new state of this frame and the size of the screen it is measured on.
    static void BeginFrame(const InputState& state, Vec2 screenSize);
    static Vec2 screenSize();
    /// Engine side: nothing held, cursor shown (a new engine).
    static void Reset();
};
