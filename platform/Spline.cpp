// Cubic Bézier segments between knots, evaluated by arc length (t = 0.5 is half way along).
#include <algorithm>
#include <array>

#include "platform/Components.h"

namespace {
// Evaluates a chain of cubic curves by distance travelled instead of by raw curve parameter.
// Locate measures the chain as short chords and turns a fraction of the total into a segment and
// its local parameter; the position, tangent and up queries each start from that place. The table
// is rebuilt at every query, so changed knots need no refresh.
constexpr int SamplesPerSegment = 32;

struct Segment {
    std::array<Vec3, 4> p;
    Vec3 At(float u) const {
        const float v = 1 - u;
        return p[0] * (v * v * v) + p[1] * (3 * v * v * u) + p[2] * (3 * v * u * u) + p[3] * (u * u * u);
    }
    Vec3 Derivative(float u) const {
        const float v = 1 - u;
        return (p[1] - p[0]) * (3 * v * v) + (p[2] - p[1]) * (6 * v * u) + (p[3] - p[2]) * (3 * u * u);
    }
};

// Tangents are offsets from their own knot, not points in space.
Segment SegmentOf(const Spline::Knot& a, const Spline::Knot& b) {
    return {{a.position, a.position + a.tangentOut, b.position + b.tangentIn, b.position}};
}

/// Where a fraction of the whole length falls: segment index and the parameter within it.
struct Place {
    int segment;
    float u;
};

Place Locate(const std::vector<Spline::Knot>& knots, float t) {
    const int segments = static_cast<int>(knots.size()) - 1;
    // Cumulative length at each sample of each segment.
    std::vector<float> lengths{0};
    for (int s = 0; s < segments; ++s) {
        const Segment seg = SegmentOf(knots[s], knots[s + 1]);
        Vec3 last = seg.At(0);
        for (int i = 1; i <= SamplesPerSegment; ++i) {
            const Vec3 next = seg.At(static_cast<float>(i) / SamplesPerSegment);
            lengths.push_back(lengths.back() + (next - last).Length());
            last = next;
        }
    }
    const float total = lengths.back();
    // Knots that all coincide have no length to divide; this also keeps the search below from a
    // zero total.
    if (total <= 0) return {0, std::clamp(t, 0.f, 1.f)};
    const float want = std::clamp(t, 0.f, 1.f) * total;
    // Starting at the second entry keeps sample at 1 or more, so lengths[sample - 1] exists even
    // for t = 0.
    const auto it = std::lower_bound(lengths.begin() + 1, lengths.end(), want);
    const int sample = std::min(static_cast<int>(it - lengths.begin()), static_cast<int>(lengths.size()) - 1);
    const float a = lengths[sample - 1], b = lengths[sample];
    const float within = b > a ? (want - a) / (b - a) : 0;
    // Neighbouring segments share one entry at their joint: sample 32 is the end of segment 0,
    // sample 33 the first chord of segment 1, with u from 0 to 1/32.
    const int segment = (sample - 1) / SamplesPerSegment;
    const float u = ((sample - 1) % SamplesPerSegment + within) / SamplesPerSegment;
    return {segment, u};
}
}  // namespace

Vec3 Spline::EvaluatePosition(float t) const {
    if (knots.empty()) return {};
    if (knots.size() == 1) return knots[0].position;
    const Place p = Locate(knots, t);
    return SegmentOf(knots[p.segment], knots[p.segment + 1]).At(p.u);
}

Vec3 Spline::EvaluateTangent(float t) const {
    if (knots.size() < 2) return {};
    const Place p = Locate(knots, t);
    return SegmentOf(knots[p.segment], knots[p.segment + 1]).Derivative(p.u).Normalized();
}

Vec3 Spline::EvaluateUp(float t) const {
    if (knots.empty()) return {0, 0, -1};
    if (knots.size() == 1) return knots[0].up.Normalized();
    const Place p = Locate(knots, t);
    // Up is blended by the curve parameter between the two knots, not by distance.
    return math::Lerp(knots[p.segment].up, knots[p.segment + 1].up, p.u).Normalized();
}
