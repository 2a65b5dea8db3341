// Trigger detection: gather the areas in world space, sort-and-sweep on x for candidate
// pairs, exact tests for boxes and circles, then compare with the last step's contacts.
#include "platform/TriggerWorld.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Geometry.h"

namespace {
struct Area {
    Entity* entity;
    int index;  // among the entity's trigger areas
    int order;  // in tree order, for a stable report order
    bool circle;
    geometry::Box box;
    geometry::Circle round;
    geometry::Bounds bounds;
};

Area MakeArea(Entity& e, const TriggerArea& t, int index, int order) {
    Area a{&e, index, order, t.shape == TriggerShape::Circle, {}, {}, {}};
    const Vec3 scale = e.lossyScale();
    const Vec2 centre = e.LocalToWorld(t.offset);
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
bool HasExtent(const Entity& e, const TriggerArea& t) {
    const Vec3 scale = e.lossyScale();
    if (t.shape == TriggerShape::Circle) return t.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)) > 0;
    return t.size.x * scale.x != 0 && t.size.y * scale.y != 0;
}

bool Overlap(const Area& a, const Area& b) {
    if (a.circle && b.circle) return geometry::Overlap(a.round, b.round);
    if (a.circle) return geometry::Overlap(a.round, b.box);
    if (b.circle) return geometry::Overlap(b.round, a.box);
    return geometry::Overlap(a.box, b.box);
}

/// The index-th trigger area of a live entity, if it can still report.
const TriggerArea* Reporting(EntityId id, int index) {
    Entity* e = detail::Resolve(id);
    if (!e || !e->activeInHierarchy()) return nullptr;
    int n = 0;
    for (auto& c : e->components())
        if (auto* t = dynamic_cast<const TriggerArea*>(c.get()); t && n++ == index) return t->enabled ? t : nullptr;
    return nullptr;
}

enum class Report { Enter, Stay, Exit };

void Tell(Entity& to, Entity& other, Report what) {
    // Copy the list: a callback may add behaviours to the entity.
    std::vector<Behaviour*> behaviours;
    for (auto& c : to.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
    for (Behaviour* b : behaviours) {
        if (!b->enabled) continue;
        switch (what) {
            case Report::Enter: b->OnTriggerEnter(other); break;
            case Report::Stay: b->OnTriggerStay(other); break;
            case Report::Exit: b->OnTriggerExit(other); break;
        }
    }
}
}  // namespace

void TriggerWorld::Step(const std::vector<Entity*>& tree) {
    std::vector<Area> areas;
    for (Entity* e : tree) {
        if (!e->activeInHierarchy()) continue;
        int index = 0;
        for (auto& c : e->components()) {
            auto* t = dynamic_cast<const TriggerArea*>(c.get());
            if (!t) continue;
            if (t->enabled && HasExtent(*e, *t)) areas.push_back(MakeArea(*e, *t, index, static_cast<int>(areas.size())));
            ++index;
        }
    }

    std::vector<const Area*> byX;
    for (auto& a : areas) byX.push_back(&a);
    std::sort(byX.begin(), byX.end(), [](const Area* a, const Area* b) { return a->bounds.min.x < b->bounds.min.x; });
    std::vector<std::pair<const Area*, const Area*>> touching;
    std::vector<const Area*> open;
    for (const Area* a : byX) {
        std::erase_if(open, [&](const Area* o) { return o->bounds.max.x < a->bounds.min.x; });
        for (const Area* o : open) {
            if (o->entity == a->entity) continue;
            if (o->bounds.max.y < a->bounds.min.y || a->bounds.max.y < o->bounds.min.y) continue;
            if (!Overlap(*o, *a)) continue;
            touching.push_back(o->order < a->order ? std::pair{o, a} : std::pair{a, o});
        }
        open.push_back(a);
    }
    std::sort(touching.begin(), touching.end(), [](const auto& x, const auto& y) {
        return std::tie(x.first->order, x.second->order) < std::tie(y.first->order, y.second->order);
    });

    std::vector<Contact> now;
    now.reserve(touching.size());
    for (auto& [a, b] : touching) now.push_back({{a->entity->id(), a->index}, {b->entity->id(), b->index}});
    const std::vector<Contact> before = std::exchange(m_contacts, now);

    // Each report re-checks both areas: an earlier callback may have switched one off.
    auto report = [](const Contact& c, Report what) {
        if (!Reporting(c.a.entity, c.a.index) || !Reporting(c.b.entity, c.b.index)) return;
        Entity* a = detail::Resolve(c.a.entity);
        Entity* b = detail::Resolve(c.b.entity);
        Tell(*a, *b, what);
        if (Reporting(c.a.entity, c.a.index) && Reporting(c.b.entity, c.b.index)) Tell(*b, *a, what);
    };
    auto sorted = [](std::vector<Contact> list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    const std::vector<Contact> nowSorted = sorted(now), beforeSorted = sorted(before);
    for (const Contact& c : before)
        if (!std::binary_search(nowSorted.begin(), nowSorted.end(), c)) report(c, Report::Exit);
    for (const Contact& c : now)
        report(c, std::binary_search(beforeSorted.begin(), beforeSorted.end(), c) ? Report::Stay : Report::Enter);
}
