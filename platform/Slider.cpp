// A slider dragged by the pointer.
#include <algorithm>

#include "platform/Components.h"
#include "platform/Entity.h"
#include "platform/Geometry.h"
#include "platform/Input.h"

// Turns the pointer's place along the box into a value between minValue and maxValue. A press must
// begin inside the box, but the drag then goes on outside it until the button is up.
void Slider::TrackPointer() {
    const Entity& e = entity();
    const Vec3 scale = e.lossyScale();
    const Vec2 half{size.x * 0.5f * scale.x, size.y * 0.5f * scale.y};
    const Vec2 pointer = Input::worldPosition().xy();
    if (Input::GetButtonDown() && geometry::Box::Make(e.position().xy(), half, e.rotation()).Contains(pointer))
        dragging = true;
    if (!Input::GetButton()) dragging = false;
    if (!dragging) return;
    const float along = e.WorldToLocal(pointer).x;  // local units, the box is size wide
    const float t = size.x > 0 ? std::clamp(along / size.x + 0.5f, 0.f, 1.f) : 0;
    // With size.x 4, along 1 gives t 0.75, so a range of 0 to 10 yields 7.5. minValue may be the
    // larger, hence the ordered bounds.
    value =
        std::clamp(minValue + (maxValue - minValue) * t, std::min(minValue, maxValue), std::max(minValue, maxValue));
}
