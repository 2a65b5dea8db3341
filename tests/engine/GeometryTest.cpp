// Overlap of turned boxes and circles: chosen cases where the bounding boxes meet but the
// shapes do not, and random pairs checked against the boxes' corners and edges.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "platform/Geometry.h"

namespace {
using geometry::Box;

// Checks geometry::Overlap against a table of chosen pairs and against a second, slower answer for
// random pairs. That answer comes from ByOutline, which tests corners with Contains and edges with
// SegmentsCross. Grown shrinks and swells both boxes first, so that pairs too close to touching to
// be judged in floats can be dropped.
struct Case {
    const char* name;
    Box a, b;
    bool overlap;
};

// Goes round the outline, so corners i and (i + 1) % 4 are the ends of one edge; ByOutline relies
// on this order.
std::array<Vec2, 4> Corners(const Box& b) {
    const Vec2 x = b.axisX * b.half.x, y = b.axisY * b.half.y;
    return {b.centre - x - y, b.centre + x - y, b.centre + x + y, b.centre - x + y};
}

// Positive when q lies to the left of the line from o to p, negative to the right, zero on it. For
// (0,0), (1,0), (0,1) it is 1 * 1 - 0 * 0 = 1.
float Cross(Vec2 o, Vec2 p, Vec2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); }

// The ends of each segment must lie strictly on opposite sides of the other. A mere touch gives a
// product of 0 and does not count.
bool SegmentsCross(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    return Cross(p1, p2, q1) * Cross(p1, p2, q2) < 0 && Cross(q1, q2, p1) * Cross(q1, q2, p2) < 0;
}

/// Two convex outlines meet when a corner of one lies in the other or two edges cross.
bool ByOutline(const Box& a, const Box& b) {
    const auto ca = Corners(a), cb = Corners(b);
    for (Vec2 p : ca)
        if (b.Contains(p)) return true;
    for (Vec2 p : cb)
        if (a.Contains(p)) return true;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (SegmentsCross(ca[i], ca[(i + 1) % 4], cb[j], cb[(j + 1) % 4])) return true;
    return false;
}

Box Grown(Box b, float by) {
    b.half = b.half + Vec2{by, by};
    return b;
}
}  // namespace

TEST(Geometry, TurnedBoxesOverlapOnlyWhereTheyReallyMeet) {
    // The diamond holds points with |x| + |y| up to about 0.707. A box centred at 0.9 has its near
    // corner at (0.4, 0.4), sum 0.8, so it is clear; at 0.7 the corner is (0.2, 0.2), sum 0.4,
    // which is inside. The parallel bars are 0.3 apart across their length, more than the 0.1 +
    // 0.1 of their half widths.
    const Case cases[] = {
        {"upright, edges touching", Box::Make({0, 0}, {0.5f, 0.5f}, 0), Box::Make({1, 0}, {0.5f, 0.5f}, 0), true},
        {"upright, a hair apart", Box::Make({0, 0}, {0.5f, 0.5f}, 0), Box::Make({1.01f, 0}, {0.5f, 0.5f}, 0), false},
        {"diamond beside a corner", Box::Make({0, 0}, {0.5f, 0.5f}, 45), Box::Make({0.9f, 0.9f}, {0.5f, 0.5f}, 0),
         false},
        {"diamond into a corner", Box::Make({0, 0}, {0.5f, 0.5f}, 45), Box::Make({0.7f, 0.7f}, {0.5f, 0.5f}, 0), true},
        {"long bars crossed", Box::Make({0, 0}, {3, 0.1f}, 30), Box::Make({0, 0}, {3, 0.1f}, -60), true},
        {"parallel turned bars", Box::Make({0, 0}, {3, 0.1f}, 30), Box::Make({-0.15f, 0.26f}, {3, 0.1f}, 30), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(geometry::Overlap(c.a, c.b), c.overlap) << c.name;
        // The answer must not depend on which box is asked about first.
        EXPECT_EQ(geometry::Overlap(c.b, c.a), c.overlap) << c.name << ", the other way round";
    }
}

TEST(Geometry, RandomTurnedBoxesAgreeWithTheirOutlines) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> place(-2, 2), size(0.05f, 1.5f), turn(-180, 180);
    constexpr float margin = 1e-3f;  // pairs this close to touching are left out
    int meeting = 0, apart = 0;
    for (int i = 0; i < 4000; ++i) {
        const Box a = Box::Make({place(rng), place(rng)}, {size(rng), size(rng)}, turn(rng));
        const Box b = Box::Make({place(rng), place(rng)}, {size(rng), size(rng)}, turn(rng));
        const bool surely = ByOutline(Grown(a, -margin), Grown(b, -margin));
        const bool maybe = ByOutline(Grown(a, margin), Grown(b, margin));
        // The shrunken and the swollen pair disagree, so the real pair is within the margin of
        // touching and either answer could be rounding.
        if (surely != maybe) continue;
        EXPECT_EQ(geometry::Overlap(a, b), surely) << "pair " << i;
        (surely ? meeting : apart)++;
    }
    // Guards the test itself: if nearly all pairs were skipped or fell on one side, the loop would
    // prove little.
    EXPECT_GT(meeting, 500);
    EXPECT_GT(apart, 500);
}
