// Where the glossary boxes stand: one column beside what the pointer rests on, never over it
// and never off the screen. Plain geometry in world units, so it is tested without a scene.
#pragma once
#include <vector>

#include "platform/Math.h"

struct Rect {
    Vec2 min, max;
    bool Overlaps(const Rect& other) const;
    bool Inside(const Rect& other) const;
};

/// `count` boxes of `size` stacked `gap` apart, top first. The column goes to the right, left,
/// below or above the first rectangle of `avoid` that leaves room, then the next one, and
/// covers none of them; where nothing leaves room it keeps the least covered place on screen.
std::vector<Rect> PlaceBoxes(const Rect& screen, const std::vector<Rect>& avoid, Vec2 size, int count, float gap);
