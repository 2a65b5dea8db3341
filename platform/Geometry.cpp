// Separating-axis tests for oriented boxes; closest-point tests for circles.
#include "platform/Geometry.h"

#include <algorithm>

namespace geometry {
Box Box::Make(Vec2 centre, Vec2 half, float degrees) {
    Box b;
    b.centre = centre;
    b.half = {std::fabs(half.x), std::fabs(half.y)};
    b.axisX = math::Rotate({1, 0}, degrees);
    b.axisY = {-b.axisX.y, b.axisX.x};
    return b;
}

bool Box::Contains(Vec2 point) const {
    const Vec2 d = point - centre;
    return std::fabs(d.Dot(axisX)) <= half.x && std::fabs(d.Dot(axisY)) <= half.y;
}

Bounds BoundsOf(const Box& b) {
    const Vec2 e{std::fabs(b.axisX.x) * b.half.x + std::fabs(b.axisY.x) * b.half.y,
                 std::fabs(b.axisX.y) * b.half.x + std::fabs(b.axisY.y) * b.half.y};
    return {b.centre - e, b.centre + e};
}

Bounds BoundsOf(const Circle& c) {
    const Vec2 e{c.radius, c.radius};
    return {c.centre - e, c.centre + e};
}

namespace {
float Radius(const Box& b, Vec2 axis) {
    return b.half.x * std::fabs(b.axisX.Dot(axis)) + b.half.y * std::fabs(b.axisY.Dot(axis));
}
}  // namespace

bool Overlap(const Box& a, const Box& b) {
    const Vec2 d = b.centre - a.centre;
    for (Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::fabs(d.Dot(axis)) > Radius(a, axis) + Radius(b, axis)) return false;
    return true;
}

bool Overlap(const Circle& a, const Box& b) {
    const Vec2 d = a.centre - b.centre;
    const Vec2 local{std::clamp(d.Dot(b.axisX), -b.half.x, b.half.x), std::clamp(d.Dot(b.axisY), -b.half.y, b.half.y)};
    const Vec2 closest = b.centre + b.axisX * local.x + b.axisY * local.y;
    const Vec2 gap = a.centre - closest;
    return gap.Dot(gap) <= a.radius * a.radius;
}

bool Overlap(const Circle& a, const Circle& b) {
    const Vec2 d = a.centre - b.centre;
    const float r = a.radius + b.radius;
    return d.Dot(d) <= r * r;
}
}  // namespace geometry
