// Slot + generation registry of live entities.
#include "platform/EntityRegistry.h"

#include <vector>

namespace {
std::vector<std::uint32_t> g_free;
}  // namespace

namespace detail {
// Starts with one filler slot, so the first entity registered gets slot 1 and slot 0 is never
// handed out.
std::vector<EntitySlot> g_entitySlots(1);

EntityId RegisterEntity(Entity* entity) {
    std::uint32_t slot;
    if (!g_free.empty()) {
        slot = g_free.back();
        g_free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(g_entitySlots.size());
        g_entitySlots.push_back({});
    }
    EntitySlot& s = g_entitySlots[slot];
    s.entity = entity;
    if (++s.generation == 0) s.generation = 1;  // 0 means "no entity"
    return {slot, s.generation};
}

void ReleaseEntity(EntityId id) {
    // A second release of the same id must stop here, or the slot would enter g_free twice and two
    // entities would share it.
    if (!Resolve(id)) return;
    EntitySlot& s = g_entitySlots[id.slot];
    s.entity = nullptr;
    if (++s.generation == 0) s.generation = 1;
    g_free.push_back(id.slot);
}
}  // namespace detail
