// Where a card's parts sit, shared by the painted frame and the templates that lay text and
// pictures on it: world units at hand size, centre origin, y up. Sized so that a hovered card
// (one and a half times this) shows its description at a readable size in a 1280×720 window.
#pragma once
#include "platform/Math.h"

namespace cardlayout {

struct Area {
    Vec2 centre, size;
    float top() const { return centre.y + size.y / 2; }
    float bottom() const { return centre.y - size.y / 2; }
};

inline constexpr Vec2 size{2.2f, 3.0f};
inline constexpr Area titleBand{{0, 1.19f}, {1.76f, 0.38f}};
inline constexpr Area pictureWell{{0, 0.58f}, {2.0f, 0.78f}};
inline constexpr Area descriptionArea{{0, -0.62f}, {1.92f, 1.48f}};
inline constexpr Vec2 pictureSize{1.9f, 0.7f};
inline constexpr Vec2 badgeAt{-1.0f, 1.42f};
inline constexpr float badgeSize = 0.52f;
/// The description's smallest line height: capitals 14 px tall on a hovered card at 1280×720.
inline constexpr float descriptionFloor = 0.266f;

}  // namespace cardlayout
