/*
 * Scales the camera's view by the tighter axis and centres it: with half height 5 and aspect 16:9,
 * a 1280 by 800 screen gives min(72, 80) = 72 pixels per unit and a top of 40.
 */
#include "platform/draw/Viewport.h"

#include <algorithm>

Viewport Viewport::Fit(const DrawList& list, Vec2 screen) {
    Viewport v;
    float viewHeight = 2 * list.halfHeight, viewWidth = viewHeight * list.aspect;
    v.pixelsPerUnit = std::min(screen.x / viewWidth, screen.y / viewHeight);
    v.width = viewWidth * v.pixelsPerUnit;
    v.height = viewHeight * v.pixelsPerUnit;
    v.left = (screen.x - v.width) / 2;
    v.top = (screen.y - v.height) / 2;
    v.centre = list.cameraPosition;
    return v;
}

Vec2 Viewport::ToScreen(Vec2 world) const {
    Vec2 d = (world - centre) * pixelsPerUnit;
    return {left + width / 2 + d.x, top + height / 2 - d.y};
}
