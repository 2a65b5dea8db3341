// Engine-internal: overlap of the enabled trigger areas on active entities, tested at each
// fixed step and reported as enter, stay and leave to the behaviours of both entities.
//
// What the tuning buys (the x-scan a block of eight spans at a time, the touching pairs sorted
// by counting): on the game scene, whose few dozen areas rarely meet, nothing measurable: a
// plain scan with std::sort runs its enemy phase and its rest in the same time. Where many
// areas crowd the field, as in the 200 wandering areas of bench_FrameRate, the plain scan's
// unpredictable branches cost about a quarter of the frame (22 µs a frame against 30 µs,
// and 26 µs with only the sort made plain), so both are kept.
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
    /// One fixed step's detection and reports over `listed`, the entities with trigger areas in tree order.
    void Step(const std::vector<Entity*>& listed);

    /// An area in world space for this step. The area pointer is good while the entity
    /// lives (components are never taken off an entity); the entity is named by its id too,
    /// for the next step, when it may be gone.
    struct Area {
        Entity* entity;
        EntityId id;
        const TriggerArea* area;
        int index;  // among the entity's trigger areas
        bool circle;
        geometry::Box box;
        geometry::Circle round;
    };

private:
    /// Where in m_inputs an area's inputs lie: the values it was placed from.
    struct Placing {
        std::uint32_t begin, end;
    };
    void Gather(const std::vector<Entity*>& listed);
    /// The inputs of `now` (in m_inputs) equal to the bit those of `before` (in m_previousInputs).
    bool SameInputs(Placing now, Placing before) const;
    void SortByX();
    void Sweep();
    /// The sweep's pairs found again from the last step's, where few areas moved since: false
    /// (and nothing found) when it does not pay or the areas are not the same.
    bool SweepMoved();
    /// The same areas in the same order as in the last step.
    bool SameAreasAsBefore() const;
    // Kept between steps so that a step allocates nothing once the scene has settled.
    std::vector<Area> m_areas, m_previousAreas;  // in tree order
    std::vector<geometry::Bounds> m_bounds, m_previousBounds;  // m_areas' bounds, apart for a quick sort
    std::vector<float> m_inputs, m_previousInputs;            // what the areas were placed from
    std::vector<Placing> m_placings, m_previousPlacings;      // by area, where kept
    bool m_keepInputs = false;                                // few areas moved in the last step
    std::vector<int> m_placedAnew;                            // the areas whose placing was not taken over
    struct Span {
        float left, right, bottom, top;
        int area;
    };
    std::vector<Span> m_byX;                        // the areas' bounds, by left edge;
                                                    // kept in order between steps
    std::vector<std::uint64_t> m_touching;          // area pairs, earlier area high
    std::vector<std::uint64_t> m_previousTouching;  // last step's pairs, as m_touching
    std::vector<std::uint64_t> m_sortScratch;       // for sorting the pairs
    std::vector<std::uint32_t> m_sortCounts;
    std::vector<int> m_moved;               // areas whose place changed since the last step
    std::vector<unsigned char> m_isMoved;   // by area
    ContactSet m_set, m_previousSet;  // when the areas changed between steps
};
