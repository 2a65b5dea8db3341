// Trigger detection: gather the areas in world space, sort-and-sweep on x for candidate
// pairs, exact tests for boxes and circles, then compare with the last step's contacts.
#include "platform/TriggerWorld.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "platform/Behaviour.h"
#include "platform/FrameKinds.h"

namespace {
using Area = TriggerWorld::Area;

Area MakeArea(Entity& e, const TriggerArea& t, int index, Vec3 scale) {
    Area a{&e, &t, index, t.shape == TriggerShape::Circle, {}, {}, {}};
    // A root's unshifted area sits at its own position: no world matrix, so no sine and cosine.
    const bool atRoot = !e.parent() && t.offset == Vec2{};
    const Vec2 centre = atRoot ? e.localPosition.xy() : e.LocalToWorld(t.offset);
    if (a.circle) {
        a.round = {centre, t.radius * std::max(std::fabs(scale.x), std::fabs(scale.y))};
        a.bounds = geometry::BoundsOf(a.round);
    } else {
        a.box = geometry::Box::Make(centre, {t.size.x * 0.5f * scale.x, t.size.y * 0.5f * scale.y}, e.rotation());
        a.bounds = geometry::BoundsOf(a.box);
    }
    return a;
}

// An area scaled to nothing (the buttons of a panel closed to scale 0) touches nothing, though
// its zero-sized box would still contain the single point at its centre.
bool HasExtent(const TriggerArea& t, Vec3 scale) {
    if (t.shape == TriggerShape::Circle) return t.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)) > 0;
    return t.size.x * scale.x != 0 && t.size.y * scale.y != 0;
}

bool Overlap(const Area& a, const Area& b) {
    if (a.circle && b.circle) return geometry::Overlap(a.round, b.round);
    if (a.circle) return geometry::Overlap(a.round, b.box);
    if (b.circle) return geometry::Overlap(b.round, a.box);
    return geometry::Overlap(a.box, b.box);
}

/// Two areas by index, the earlier in tree order in the high half, so pairs sort in report order.
std::uint64_t PairOf(int x, int y) {
    const auto [first, second] = std::minmax(x, y);
    return std::uint64_t{static_cast<std::uint32_t>(first)} << 32 | static_cast<std::uint32_t>(second);
}

std::uint64_t Pack(EntityId id) { return std::uint64_t{id.slot} << 32 | id.generation; }

ContactKey KeyOf(const TriggerWorld::Contact& c) {
    return {Pack(c.a.entity), Pack(c.b.entity), c.a.index, c.b.index};
}

/// The side's entity, if it lives, is active and its area is still enabled.
Entity* Reporting(const TriggerWorld::Side& s) {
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
bool Tell(Entity& to, Entity& other, Report what) {
    const unsigned hook = HookOf(what);
    if (!(to.frameKinds() & hook)) return false;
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

// Each report re-checks both areas after a callback: it may have switched one off.
void Tell(const TriggerWorld::Contact& c, Report what) {
    Entity* a = Reporting(c.a);
    Entity* b = a ? Reporting(c.b) : nullptr;
    if (!b) return;
    if (Tell(*a, *b, what) && !(Reporting(c.a) && Reporting(c.b))) return;
    Tell(*b, *a, what);
}
}  // namespace

void TriggerWorld::Gather(const std::vector<Entity*>& tree) {
    m_areas.clear();
    for (Entity* e : tree) {
        if (!(e->frameKinds() & framekind::bit<TriggerArea>) || !e->activeInHierarchy()) continue;
        int index = 0;
        for (auto& c : e->components()) {
            auto* t = detail::As<const TriggerArea>(c.get());
            if (!t) continue;
            if (t->enabled) {
                const Vec3 scale = e->lossyScale();
                if (HasExtent(*t, scale)) m_areas.push_back(MakeArea(*e, *t, index, scale));
            }
            ++index;
        }
    }
}

void TriggerWorld::SortByX() {
    const auto before = [](const Span& x, const Span& y) { return std::tie(x.left, x.area) < std::tie(y.left, y.area); };
    const bool sameAreas = m_byX.size() == m_areas.size();
    if (!sameAreas) {
        m_byX.resize(m_areas.size());
        for (std::size_t i = 0; i < m_byX.size(); ++i) m_byX[i].area = static_cast<int>(i);
    }
    for (Span& s : m_byX) {
        const geometry::Bounds& b = m_areas[static_cast<std::size_t>(s.area)].bounds;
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
    // Past the last area, one that starts nowhere: every scan stops there without counting.
    m_byX.push_back({std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0});
    for (std::size_t i = 0; i + 1 < m_byX.size(); ++i) {
        const Span& a = m_byX[i];
        const Area& x = m_areas[static_cast<std::size_t>(a.area)];
        // Everything that starts before this one ends; those that start later come after.
        for (const Span* o = &a + 1; o->left <= a.right; ++o) {
            if (o->top < a.bottom || a.top < o->bottom) continue;
            const Area& y = m_areas[static_cast<std::size_t>(o->area)];
            if (x.entity != y.entity && Overlap(x, y)) m_touching.push_back(PairOf(a.area, o->area));
        }
    }
    m_byX.pop_back();
    std::sort(m_touching.begin(), m_touching.end());
}

void TriggerWorld::Step(const std::vector<Entity*>& tree) {
    std::swap(m_previousTouching, m_touching);
    std::swap(m_previousLayout, m_layout);
    Gather(tree);
    m_layout.clear();
    for (const Area& a : m_areas) m_layout.push_back({Pack(a.entity->id()), a.index});
    Sweep();

    std::swap(m_previous, m_contacts);
    m_contacts.clear();
    auto side = [&](std::uint64_t i) {
        const Area& a = m_areas[static_cast<std::size_t>(i)];
        return Side{a.entity->id(), a.index, a.area};
    };
    for (std::uint64_t pair : m_touching) m_contacts.push_back({side(pair >> 32), side(pair & 0xffffffffu)});

    if (m_layout == m_previousLayout) {
        // The same areas in the same order: a pair of indices names the same contact in both
        // steps, and both lists are sorted, so one walk over each tells them apart.
        std::size_t now = 0;
        for (std::size_t k = 0; k < m_previous.size(); ++k) {
            while (now < m_touching.size() && m_touching[now] < m_previousTouching[k]) ++now;
            if (now == m_touching.size() || m_touching[now] != m_previousTouching[k]) Tell(m_previous[k], Report::Exit);
        }
        std::size_t before = 0;
        for (std::size_t k = 0; k < m_contacts.size(); ++k) {
            while (before < m_previousTouching.size() && m_previousTouching[before] < m_touching[k]) ++before;
            const bool stays = before < m_previousTouching.size() && m_previousTouching[before] == m_touching[k];
            Tell(m_contacts[k], stays ? Report::Stay : Report::Enter);
        }
        return;
    }
    m_set.Reset(m_contacts.size());
    for (const Contact& c : m_contacts) m_set.Insert(KeyOf(c));
    m_previousSet.Reset(m_previous.size());
    for (const Contact& c : m_previous) m_previousSet.Insert(KeyOf(c));
    for (const Contact& c : m_previous)
        if (!m_set.Contains(KeyOf(c))) Tell(c, Report::Exit);
    for (const Contact& c : m_contacts) Tell(c, m_previousSet.Contains(KeyOf(c)) ? Report::Stay : Report::Enter);
}
