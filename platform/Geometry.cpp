// Separating-axis tests for oriented boxes; closest-point tests for circles.
#include "platform/Geometry.h"

#include <algorithm>

namespace geometry {
Box Box::Make(Vec2 centre, Vec2 half, float degrees) {
    Box b;
    b.centre = centre;
    b.half = {std::fabs(half.x), std::fabs(half.y)};
    if (degrees != 0) {  // most boxes are upright: spare them the sine and cosine
        b.axisX = math::Rotate({1, 0}, degrees);
        b.axisY = {-b.axisX.y, b.axisX.x};
    }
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

bool Overlap(const Box& a, const Box& b) {
    // Separating axes: the four box axes. A box's own axes are unit and at right angles, so
    // its extent along one of them is its half size; only the cross terms need the turn
    // between the boxes, the same four cosines for all four axes.
    const Vec2 d = b.centre - a.centre;
    const float xx = std::fabs(a.axisX.Dot(b.axisX)), xy = std::fabs(a.axisX.Dot(b.axisY));
    const float yx = std::fabs(a.axisY.Dot(b.axisX)), yy = std::fabs(a.axisY.Dot(b.axisY));
    return std::fabs(d.Dot(a.axisX)) <= a.half.x + b.half.x * xx + b.half.y * xy &&
           std::fabs(d.Dot(a.axisY)) <= a.half.y + b.half.x * yx + b.half.y * yy &&
           std::fabs(d.Dot(b.axisX)) <= b.half.x + a.half.x * xx + a.half.y * yx &&
           std::fabs(d.Dot(b.axisY)) <= b.half.y + a.half.x * xy + a.half.y * yy;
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
