// Dump-only views of field types the field visitor does not know: the ids of running tweens
// and the coordinates of point lists.
#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/Tween.h"

inline std::vector<int> TweenIds(const std::vector<Tween>& tweens) {
    std::vector<int> ids;
    for (const Tween& t : tweens)
        if (t.IsActive()) ids.push_back(static_cast<int>(t.id()));
    return ids;
}

inline std::vector<float> Coordinates(const std::vector<Vec2>& points) {
    std::vector<float> xy;
    for (Vec2 p : points) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    return xy;
}
