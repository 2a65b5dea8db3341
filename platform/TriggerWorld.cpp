// Trigger detection: gather the areas in world space, sort-and-sweep on x for candidate
// pairs, exact tests for boxes and circles, then compare with the last step's contacts.
#include "platform/TriggerWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/Behaviour.h"
#include "platform/FrameKinds.h"

namespace {
using Area = TriggerWorld::Area;

/// Places `a` in world space, with its bounds; false when the area is scaled to nothing (the
/// buttons of a panel closed to scale 0), which touches nothing, though a zero-sized box would
/// still contain the single point at its centre.
bool Place(Area& a, geometry::Bounds& bounds, Entity& e, const TriggerArea& t, int index) {
    a.entity = &e;
    a.id = e.id();
    a.area = &t;
    a.index = index;
    a.circle = t.shape == TriggerShape::Circle;
    const Vec3 scale = e.lossyScale();
    const float radius = t.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    const Vec2 half{t.size.x * 0.5f * scale.x, t.size.y * 0.5f * scale.y};
    if (a.circle ? !(radius > 0) : half.x == 0 || half.y == 0) return false;
    // A root's unshifted area sits at its own position: no world matrix, so no sine and cosine.
    const bool atRoot = !e.parent() && t.offset == Vec2{};
    const Vec2 centre = atRoot ? e.localPosition.xy() : e.LocalToWorld(t.offset);
    if (a.circle) {
        a.round = {centre, radius};
        bounds = geometry::BoundsOf(a.round);
    } else {
        a.box = geometry::Box::Make(centre, half, e.rotation());
        bounds = geometry::BoundsOf(a.box);
    }
    return true;
}

/// Appends the values Place reads to place `t`: its shape, then the local place, turn and size
/// of its entity and of each parent. The same values, to the bit, place it the same.
void AppendInputs(const Entity& e, const TriggerArea& t, std::vector<float>& out) {
    std::size_t depth = 0;
    for (const Entity* p = &e; p; p = p->parent()) ++depth;
    const std::size_t begin = out.size();
    out.resize(begin + 6 + 5 * depth);
    float* in = out.data() + begin;
    *in++ = t.shape == TriggerShape::Circle ? 1.f : 0.f;
    *in++ = t.radius;
    *in++ = t.size.x;
    *in++ = t.size.y;
    *in++ = t.offset.x;
    *in++ = t.offset.y;
    for (const Entity* p = &e; p; p = p->parent()) {
        *in++ = p->localPosition.x;
        *in++ = p->localPosition.y;
        *in++ = p->localRotation;
        *in++ = p->localScale.x;
        *in++ = p->localScale.y;
    }
}

bool Overlap(const Area& a, const Area& b) {
    if (a.circle && b.circle) return geometry::Overlap(a.round, b.round);
    if (a.circle) return geometry::Overlap(a.round, b.box);
    if (b.circle) return geometry::Overlap(b.round, a.box);
    return geometry::Overlap(a.box, b.box);
}

/// The same shape in the same place, to the bit: its overlaps come out as they did.
bool SamePlace(const Area& a, const Area& b) {
    return a.circle == b.circle && std::memcmp(&a.box, &b.box, sizeof a.box) == 0 &&
           std::memcmp(&a.round, &b.round, sizeof a.round) == 0;
}

bool Finite(const geometry::Bounds& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y);
}

/// The sweep's test of two bounds: the one that comes first by left edge (then by index)
/// reaches the other's left edge, and they meet in y.
bool Meet(const geometry::Bounds& p, int i, const geometry::Bounds& q, int j) {
    const bool pFirst = p.min.x < q.min.x || (p.min.x == q.min.x && i < j);
    const geometry::Bounds& a = pFirst ? p : q;
    const geometry::Bounds& o = pFirst ? q : p;
    return o.min.x <= a.max.x && !(o.max.y < a.min.y) && !(a.max.y < o.min.y);
}

/// Sorts pairs of area indices below `areas` by counting, low half then high half: a
/// comparison sort's branches are as good as random on them.
void SortPairs(std::vector<std::uint64_t>& pairs, std::size_t areas, std::vector<std::uint64_t>& scratch,
               std::vector<std::uint32_t>& counts) {
    scratch.resize(pairs.size());
    for (const int shift : {0, 32}) {
        counts.assign(areas + 1, 0);
        for (std::uint64_t p : pairs) ++counts[(p >> shift & 0xffffffffu) + 1];
        for (std::size_t i = 1; i <= areas; ++i) counts[i] += counts[i - 1];
        for (std::uint64_t p : pairs) scratch[counts[p >> shift & 0xffffffffu]++] = p;
        pairs.swap(scratch);
    }
}

/// Two areas by index, the earlier in tree order in the high half, so pairs sort in report order.
std::uint64_t PairOf(int x, int y) {
    const auto [first, second] = std::minmax(x, y);
    return std::uint64_t{static_cast<std::uint32_t>(first)} << 32 | static_cast<std::uint32_t>(second);
}

std::uint64_t Pack(EntityId id) { return std::uint64_t{id.slot} << 32 | id.generation; }

/// One side of a contact, as a step's area list names it.
struct Side {
    EntityId entity;
    int index;
    const TriggerArea* area;
};
struct Contact {
    Side a, b;
};

Contact ContactOf(const std::vector<Area>& areas, std::uint64_t pair) {
    const auto side = [&](std::uint64_t i) {
        const Area& a = areas[static_cast<std::size_t>(i)];
        return Side{a.id, a.index, a.area};
    };
    return {side(pair >> 32), side(pair & 0xffffffffu)};
}

ContactKey KeyOf(const Contact& c) { return {Pack(c.a.entity), Pack(c.b.entity), c.a.index, c.b.index}; }

/// The side's entity, if it lives, is active and its area is still enabled.
Entity* Reporting(const Side& s) {
    Entity* e = detail::Resolve(s.entity);
    return e && s.area->enabled && e->activeInHierarchy() ? e : nullptr;
}

enum class Report { Enter, Stay, Exit };

constexpr unsigned HookOf(Report what) {
    switch (what) {
        case Report::Enter: return hook::TriggerEnter;
        case Report::Stay: return hook::TriggerStay;
        case Report::Exit: return hook::TriggerExit;
    }
    return 0;
}

/// Tells the behaviours of `to` that override the report; true when any was told.
bool TellEach(Entity& to, Entity& other, Report what) {
    const unsigned hook = HookOf(what);
    // Up to the count at the start: a callback may add behaviours to the entity.
    const auto& behaviours = to.behaviours();
    const std::size_t count = behaviours.size();
    bool told = false;
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours[i];
        if (!b->enabled || !(b->hooks() & hook)) continue;
        told = true;
        switch (what) {
            case Report::Enter: b->OnTriggerEnter(other); break;
            case Report::Stay: b->OnTriggerStay(other); break;
            case Report::Exit: b->OnTriggerExit(other); break;
        }
    }
    return told;
}

/// Whether either entity of a pair of this step's areas has a behaviour for the report; their
/// entities are there until the frame ends, so this needs no look-up.
bool Listens(const std::vector<Area>& areas, std::uint64_t pair, Report what) {
    const Entity& a = *areas[static_cast<std::size_t>(pair >> 32)].entity;
    const Entity& b = *areas[static_cast<std::size_t>(pair & 0xffffffffu)].entity;
    return (a.frameKinds() | b.frameKinds()) & HookOf(what);
}

// Each report re-checks both areas after a callback: it may have switched one off.
void Tell(const Contact& c, Report what) {
    Entity* a = Reporting(c.a);
    Entity* b = a ? Reporting(c.b) : nullptr;
    if (!b) return;
    const unsigned hook = HookOf(what);
    if ((a->frameKinds() & hook) && TellEach(*a, *b, what) && !(Reporting(c.a) && Reporting(c.b))) return;
    if (b->frameKinds() & hook) TellEach(*b, *a, what);
}
}  // namespace

void TriggerWorld::Gather(const std::vector<Entity*>& listed) {
    m_areas.clear();
    m_bounds.clear();
    m_inputs.clear();
    m_placings.clear();
    m_placedAnew.clear();
    // Where few areas moved in the last step, most stand where they stood, in the same order:
    // the inputs are kept, and where the last step's next area is this one with the same
    // inputs, its placing is taken over instead of worked out. Where many move, keeping the
    // inputs would cost more than it saves.
    const bool keep = m_keepInputs, takeOver = keep && m_previousPlacings.size() == m_previousAreas.size();
    std::size_t next = 0;
    for (Entity* e : listed) {
        if (!(e->frameKinds() & framekind::bit<TriggerArea>) || !e->activeInHierarchy()) continue;
        int index = 0;
        e->EachOf<const TriggerArea>([&](const TriggerArea& t) {
            if (t.enabled) {
                const auto begin = static_cast<std::uint32_t>(m_inputs.size());
                if (keep) AppendInputs(*e, t, m_inputs);
                const Placing placing{begin, static_cast<std::uint32_t>(m_inputs.size())};
                const bool same = takeOver && next < m_previousAreas.size() && m_previousAreas[next].id == e->id() &&
                                  m_previousAreas[next].index == index && m_previousAreas[next].area == &t;
                if (same && SameInputs(placing, m_previousPlacings[next])) {
                    m_areas.push_back(m_previousAreas[next]);
                    m_bounds.push_back(m_previousBounds[next]);
                    m_placings.push_back(placing);
                } else if (Place(m_areas.emplace_back(), m_bounds.emplace_back(), *e, t, index)) {
                    m_placedAnew.push_back(static_cast<int>(m_areas.size() - 1));
                    if (keep) m_placings.push_back(placing);
                } else {
                    m_areas.pop_back();
                    m_bounds.pop_back();
                    m_inputs.resize(begin);
                }
                if (same) ++next;
            }
            ++index;
        });
    }
}

bool TriggerWorld::SameInputs(Placing now, Placing before) const {
    const std::size_t count = now.end - now.begin;
    return count == before.end - before.begin &&
           std::memcmp(&m_inputs[now.begin], &m_previousInputs[before.begin], count * sizeof(float)) == 0;
}

void TriggerWorld::SortByX() {
    const auto before = [](const Span& x, const Span& y) {
        return x.left < y.left || (x.left == y.left && x.area < y.area);
    };
    const bool sameAreas = m_byX.size() == m_areas.size();
    if (!sameAreas) {
        m_byX.resize(m_areas.size());
        for (std::size_t i = 0; i < m_byX.size(); ++i) m_byX[i].area = static_cast<int>(i);
    }
    for (Span& s : m_byX) {
        const geometry::Bounds& b = m_bounds[static_cast<std::size_t>(s.area)];
        s = {b.min.x, b.max.x, b.min.y, b.max.y, s.area};
    }
    if (!sameAreas) {
        std::sort(m_byX.begin(), m_byX.end(), before);
        return;
    }
    // Areas move little in a step, so the last step's order is nearly sorted: insertion sort
    // finishes it in about linear time. The order is total, so the result is the same.
    for (std::size_t i = 1; i < m_byX.size(); ++i) {
        const Span s = m_byX[i];
        std::size_t j = i;
        for (; j > 0 && before(s, m_byX[j - 1]); --j) m_byX[j] = m_byX[j - 1];
        m_byX[j] = s;
    }
}

void TriggerWorld::Sweep() {
    SortByX();
    m_touching.clear();
    // Spans are looked at a block at a time, without a branch per span: which areas a scan
    // meets is as good as random, and a wrong guess costs more than the look. Past the last
    // area, a block of spans that start nowhere and so meet nothing end every scan.
    constexpr std::size_t Block = 8;
    const std::size_t count = m_byX.size();
    m_byX.resize(count + Block, {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0});
    for (std::size_t i = 0; i < count; ++i) {
        const Span& a = m_byX[i];
        const Area& x = m_areas[static_cast<std::size_t>(a.area)];
        // Everything that starts before this one ends; those that start later come after.
        for (std::size_t j = i + 1;; j += Block) {
            unsigned meets = 0;  // bit k: span j + k starts before `a` ends and meets it in y
            for (std::size_t k = 0; k < Block; ++k) {
                const Span& o = m_byX[j + k];
                const bool meet = (o.left <= a.right) & !(o.top < a.bottom) & !(a.top < o.bottom);
                meets |= static_cast<unsigned>(meet) << k;
            }
            for (; meets; meets &= meets - 1) {
                const int other = m_byX[j + static_cast<std::size_t>(std::countr_zero(meets))].area;
                const Area& y = m_areas[static_cast<std::size_t>(other)];
                if (x.entity != y.entity && Overlap(x, y)) m_touching.push_back(PairOf(a.area, other));
            }
            if (!(m_byX[j + Block - 1].left <= a.right)) break;  // nor does any later one start in time
        }
    }
    m_byX.resize(count);
    SortPairs(m_touching, count, m_sortScratch, m_sortCounts);
}

bool TriggerWorld::SweepMoved() {
    const std::size_t count = m_areas.size();
    m_moved.clear();
    for (std::size_t i = 0; i < count; ++i)
        if (!Finite(m_bounds[i])) return false;  // the sweep's order has no place for them
    // An area whose placing was taken over is where it was, to the bit.
    for (int i : m_placedAnew)
        if (!SamePlace(m_areas[static_cast<std::size_t>(i)], m_previousAreas[static_cast<std::size_t>(i)]))
            m_moved.push_back(i);
    if (m_moved.size() * 4 > count) return false;
    if (m_moved.empty()) {
        m_touching = m_previousTouching;
        return true;
    }
    m_isMoved.assign(count, 0);
    for (int i : m_moved) m_isMoved[static_cast<std::size_t>(i)] = 1;
    m_touching.clear();
    for (std::uint64_t pair : m_previousTouching)
        if (!m_isMoved[pair >> 32] && !m_isMoved[pair & 0xffffffffu]) m_touching.push_back(pair);
    const std::size_t kept = m_touching.size();  // in order already
    for (int i : m_moved) {
        const Area& x = m_areas[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < count; ++k) {
            const int j = static_cast<int>(k);
            if (j == i || (m_isMoved[k] && j < i)) continue;  // a pair of two moved areas once
            const Area& y = m_areas[k];
            if (x.entity != y.entity && Meet(m_bounds[static_cast<std::size_t>(i)], i, m_bounds[k], j) && Overlap(x, y))
                m_touching.push_back(PairOf(i, j));
        }
    }
    const auto found = m_touching.begin() + static_cast<std::ptrdiff_t>(kept);
    std::sort(found, m_touching.end());
    m_sortScratch.resize(m_touching.size());
    std::merge(m_touching.begin(), found, found, m_touching.end(), m_sortScratch.begin());
    m_touching.swap(m_sortScratch);
    return true;
}

bool TriggerWorld::SameAreasAsBefore() const {
    return std::equal(m_areas.begin(), m_areas.end(), m_previousAreas.begin(), m_previousAreas.end(),
                      [](const Area& x, const Area& y) { return x.id == y.id && x.index == y.index; });
}

void TriggerWorld::Step(const std::vector<Entity*>& listed) {
    std::swap(m_previousAreas, m_areas);
    std::swap(m_previousBounds, m_bounds);
    std::swap(m_previousInputs, m_inputs);
    std::swap(m_previousPlacings, m_placings);
    std::swap(m_previousTouching, m_touching);
    Gather(listed);
    const bool sameAreas = SameAreasAsBefore();
    const bool carried = sameAreas && SweepMoved();
    if (!carried) Sweep();
    m_keepInputs = carried;
    const auto before = [&](std::uint64_t pair) { return ContactOf(m_previousAreas, pair); };
    const auto now = [&](std::uint64_t pair) { return ContactOf(m_areas, pair); };

    if (carried && m_moved.empty()) {
        // Nothing moved, so every contact stays: the walks below would find just that.
        for (std::uint64_t pair : m_touching)
            if (Listens(m_areas, pair, Report::Stay)) Tell(now(pair), Report::Stay);
        return;
    }
    if (sameAreas) {
        // A pair of indices names the same contact in both steps, and both lists are sorted,
        // so one walk over each tells them apart.
        std::size_t at = 0;
        for (std::uint64_t pair : m_previousTouching) {
            while (at < m_touching.size() && m_touching[at] < pair) ++at;
            if (at == m_touching.size() || m_touching[at] != pair) Tell(before(pair), Report::Exit);
        }
        at = 0;
        for (std::uint64_t pair : m_touching) {
            while (at < m_previousTouching.size() && m_previousTouching[at] < pair) ++at;
            const bool stays = at < m_previousTouching.size() && m_previousTouching[at] == pair;
            const Report what = stays ? Report::Stay : Report::Enter;
            if (Listens(m_areas, pair, what)) Tell(now(pair), what);
        }
        return;
    }
    m_set.Reset(m_touching.size());
    for (std::uint64_t pair : m_touching) m_set.Insert(KeyOf(now(pair)));
    m_previousSet.Reset(m_previousTouching.size());
    for (std::uint64_t pair : m_previousTouching) m_previousSet.Insert(KeyOf(before(pair)));
    for (std::uint64_t pair : m_previousTouching)
        if (const Contact c = before(pair); !m_set.Contains(KeyOf(c))) Tell(c, Report::Exit);
    for (std::uint64_t pair : m_touching) {
        const Contact c = now(pair);
        Tell(c, m_previousSet.Contains(KeyOf(c)) ? Report::Stay : Report::Enter);
    }
}
