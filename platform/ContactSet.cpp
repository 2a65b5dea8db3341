// Linear probing in a table at most half full; no live entity packs to 0, so 0 marks free.
#include "platform/ContactSet.h"

#include <bit>

void ContactSet::Reset(std::size_t expected) {
    // A power-of-two size lets probing wrap with a mask. The spare slots give each probe a free
    // one to end on: 3 expected keys make 8 slots, 0 make 2.
    const std::size_t size = std::bit_ceil(2 * expected + 2);
    m_slots.assign(size, ContactKey{});
}

std::size_t ContactSet::SlotOf(const ContactKey& key) const {
    std::uint64_t h = key.a * 0x9e3779b97f4a7c15u;
    h ^= (key.b + static_cast<std::uint64_t>(key.ia) * 0x632be59bd9b4e019u) * 0xc2b2ae3d27d4eb4fu;
    h ^= static_cast<std::uint64_t>(key.ib) * 0x165667b19e3779f9u;
    return static_cast<std::size_t>(h ^ (h >> 29)) & (m_slots.size() - 1);
}

// Needs a Reset first, sized for at least the number of distinct keys to come. A duplicate changes
// nothing.
void ContactSet::Insert(const ContactKey& key) {
    for (std::size_t i = SlotOf(key);; i = (i + 1) & (m_slots.size() - 1)) {
        if (m_slots[i] == key) return;
        if (m_slots[i].a == 0) {
            m_slots[i] = key;
            return;
        }
    }
}

bool ContactSet::Contains(const ContactKey& key) const {
    // Before the first Reset there is no slot to probe.
    if (m_slots.empty()) return false;
    for (std::size_t i = SlotOf(key);; i = (i + 1) & (m_slots.size() - 1)) {
        if (m_slots[i] == key) return true;
        if (m_slots[i].a == 0) return false;
    }
}
