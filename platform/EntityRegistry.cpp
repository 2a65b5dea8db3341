// Slot + generation registry of live entities.
#include "platform/EntityRegistry.h"

#include <vector>

namespace {
struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};
// Slot 0 stays empty so that {0, 0} never resolves.
std::vector<Slot> g_slots(1);
std::vector<std::uint32_t> g_free;
}  // namespace

namespace detail {
Entity* Resolve(EntityId id) {
    if (id.slot == 0 || id.slot >= g_slots.size()) return nullptr;
    const Slot& s = g_slots[id.slot];
    return s.generation == id.generation ? s.entity : nullptr;
}

EntityId RegisterEntity(Entity* entity) {
    std::uint32_t slot;
    if (!g_free.empty()) {
        slot = g_free.back();
        g_free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(g_slots.size());
        g_slots.push_back({});
    }
    Slot& s = g_slots[slot];
    s.entity = entity;
    if (++s.generation == 0) s.generation = 1;  // 0 means "no entity"
    return {slot, s.generation};
}

void ReleaseEntity(EntityId id) {
    if (!Resolve(id)) return;
    Slot& s = g_slots[id.slot];
    s.entity = nullptr;
    if (++s.generation == 0) s.generation = 1;
    g_free.push_back(id.slot);
}
}  // namespace detail
