// What a back end provides: input, the screen's size, presenting a draw list, screenshots,
// sound and the real clock. The SDL window and the headless runner implement it.
#pragma once
#include <string>

#include "platform/Audio.h"
#include "platform/DrawList.h"
#include "platform/Input.h"

class Backend {
public:
    virtual ~Backend() = default;
    /// Reads this frame's events into `input`; false when the user closed the window.
    virtual bool Poll(InputState& input) = 0;
    /// Real seconds this frame lasts (headless: a fixed 1/60).
    virtual float FrameSeconds() = 0;
    virtual Vec2 screenSize() const = 0;
    virtual void Present(const DrawList& list) = 0;
    /// False when Present would show nothing (headless): frames then build no draw list.
    virtual bool showsFrames() const { return true; }
    /// Draws the list off screen and writes a PNG; false (with a log warning) on failure.
    virtual bool Screenshot(const DrawList& list, const std::string& path) = 0;
    /// nullptr: run silent.
    virtual AudioDevice* audio() = 0;
    virtual void SetCursorVisible(bool visible) = 0;
    /// Another scene was built in place of the last one, whose pictures and sounds may go.
    virtual void SceneChanged() {}
};
