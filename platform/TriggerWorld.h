// Engine-internal: overlap of the enabled trigger areas on active entities, tested at each
// fixed step and reported as enter, stay and leave to the behaviours of both entities.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/ContactSet.h"
#include "platform/Geometry.h"
#include "platform/Ref.h"

class TriggerArea;

class TriggerWorld {
public:
    /// One fixed step's detection and reports; `tree` is every entity in tree order.
    void Step(const std::vector<Entity*>& tree);

    /// An area in world space for this step.
    struct Area {
        Entity* entity;
        const TriggerArea* area;
        int index;  // among the entity's trigger areas
        bool circle;
        geometry::Box box;
        geometry::Circle round;
        geometry::Bounds bounds;
    };
    /// One side of a contact. The area pointer is good while the entity lives: components
    /// are never taken off an entity.
    struct Side {
        EntityId entity;
        int index = 0;
        const TriggerArea* area = nullptr;
    };
    struct Contact {
        Side a, b;
    };
private:
    void Gather(const std::vector<Entity*>& tree);
    void SortByX();
    void Sweep();
    // Kept between steps so that a step allocates nothing once the scene has settled.
    std::vector<Area> m_areas;                          // in tree order
    struct Span {
        float left, right, bottom, top;
        int area;
    };
    std::vector<Span> m_byX;                            // the areas' bounds, by left edge;
                                                        // kept in order between steps
    std::vector<std::uint64_t> m_touching;              // area pairs, earlier area high
    std::vector<Contact> m_contacts, m_previous;        // in report order
    std::vector<std::uint64_t> m_previousTouching;      // last step's pairs, as m_touching
    std::vector<std::pair<std::uint64_t, int>> m_layout, m_previousLayout;  // each area's entity and index
    ContactSet m_set, m_previousSet;                    // when the areas changed between steps
};
