// Screen and world points through a letterboxed orthographic view.
#include <algorithm>

#include "platform/Components.h"
#include "platform/Entity.h"

namespace {
/// Pixels per world unit of the largest view of the camera's shape that fits the screen.
float PixelsPerUnit(const Camera& c, Vec2 screen) {
    const float h = 2 * c.halfHeight, w = h * c.aspect;
    return std::max(1e-6f, std::min(screen.x / w, screen.y / h));
}
}  // namespace

Vec2 Camera::ScreenToWorld(Vec2 pixel, Vec2 screen) const {
    const float ppu = PixelsPerUnit(*this, screen);
    const Vec2 centre = entity().position().xy();
    return {centre.x + (pixel.x - screen.x / 2) / ppu, centre.y + (screen.y / 2 - pixel.y) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screen) const {
    const float ppu = PixelsPerUnit(*this, screen);
    const Vec2 d = world - entity().position().xy();
    return {screen.x / 2 + d.x * ppu, screen.y / 2 - d.y * ppu};
}
