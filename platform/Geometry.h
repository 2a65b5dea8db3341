// Engine-internal: oriented boxes and circles in world space, for trigger overlaps and
// on-screen click tests.
#pragma once
#include "platform/Math.h"

namespace geometry {
struct Box {
    Vec2 centre, half, axisX{1, 0}, axisY{0, 1};
    static Box Make(Vec2 centre, Vec2 half, float degrees);
    bool Contains(Vec2 point) const;
};
struct Circle {
    Vec2 centre;
    float radius = 0;
};
struct Bounds {
    Vec2 min, max;
};
Bounds BoundsOf(const Box& b);
Bounds BoundsOf(const Circle& c);
/// Touching counts as overlapping.
bool Overlap(const Box& a, const Box& b);
bool Overlap(const Circle& a, const Box& b);
bool Overlap(const Circle& a, const Circle& b);
}  // namespace geometry
