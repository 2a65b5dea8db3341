// Where the camera's 16:9 view lands in a window of any shape: the largest rectangle of the
// view's shape, centred, with black bars around it.
#pragma once
#include "platform/DrawList.h"

struct Viewport {
    float left = 0, top = 0, width = 0, height = 0;  ///< in window pixels
    float pixelsPerUnit = 1;
    Vec2 centre;  ///< world point at the middle
    static Viewport Fit(const DrawList& list, Vec2 screen);
    /// Window pixels (origin top left, y down) of a world point (y up).
    Vec2 ToScreen(Vec2 world) const;
};
