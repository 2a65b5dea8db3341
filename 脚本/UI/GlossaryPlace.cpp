#include "脚本/UI/GlossaryPlace.h"

#include <algorithm>

bool Rect::Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
}

bool Rect::Inside(const Rect& o) const {
    return min.x >= o.min.x && min.y >= o.min.y && max.x <= o.max.x && max.y <= o.max.y;
}

namespace {

float Covered(const Rect& column, const std::vector<Rect>& avoid) {
    float area = 0;
    for (const Rect& r : avoid) {
        const float w = std::min(column.max.x, r.max.x) - std::max(column.min.x, r.min.x);
        const float h = std::min(column.max.y, r.max.y) - std::max(column.min.y, r.min.y);
        if (w > 0 && h > 0) area += w * h;
    }
    return area;
}

// Slides a column into the screen along the side it stands on, so it keeps its side.
Rect Column(const Rect& screen, Vec2 at, Vec2 size) {
    at.x = std::clamp(at.x, screen.min.x, std::max(screen.min.x, screen.max.x - size.x));
    at.y = std::clamp(at.y, screen.min.y, std::max(screen.min.y, screen.max.y - size.y));
    return {at, at + size};
}

}  // namespace

std::vector<Rect> PlaceBoxes(const Rect& screen, const std::vector<Rect>& avoid, Vec2 size, int count, float gap) {
    if (count <= 0) return {};
    const Vec2 column{size.x, count * size.y + (count - 1) * gap};
    struct Candidate {
        Vec2 at;
        bool sideways;  // beside the rectangle: its x must hold, its y may slide, and the other way round
    };
    std::vector<Candidate> candidates;
    for (const Rect& r : avoid) {
        const float top = r.max.y - column.y, centre = (r.min.x + r.max.x - column.x) / 2;
        candidates.push_back({{r.max.x + gap, top}, true});
        candidates.push_back({{r.min.x - gap - column.x, top}, true});
        candidates.push_back({{centre, r.min.y - gap - column.y}, false});
        candidates.push_back({{centre, r.max.y + gap}, false});
    }
    if (candidates.empty()) candidates.push_back({screen.min, true});
    Rect best{};
    float bestCover = -1;
    for (const Candidate& c : candidates) {
        const Rect placed = Column(screen, c.at, column);
        const bool keepsSide = c.sideways ? placed.min.x == c.at.x : placed.min.y == c.at.y;
        // A column pushed off its side lands on the rectangle it stood beside: the last resort.
        const float cover = Covered(placed, avoid) + (keepsSide ? 0 : 1e6f);
        if (bestCover < 0 || cover < bestCover) {
            best = placed;
            bestCover = cover;
        }
        if (cover == 0) break;
    }
    std::vector<Rect> boxes;
    for (int i = 0; i < count; ++i) {
        const float top = best.max.y - i * (size.y + gap);
        boxes.push_back({{best.min.x, top - size.y}, {best.min.x + size.x, top}});
    }
    return boxes;
}
