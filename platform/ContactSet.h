// Engine-internal: the trigger contacts of one fixed step as a set, so that telling enter
// from stay and finding leaves costs a hash probe per contact, not a sort.
#pragma once
#include <cstdint>
#include <vector>

/// Both areas of a contact: each an entity (slot and generation packed) and an area index.
struct ContactKey {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    int ia = 0, ib = 0;
    bool operator==(const ContactKey&) const = default;
};

class ContactSet {
public:
    /// Empties the set, sized for `expected` keys; keeps its memory.
    void Reset(std::size_t expected);
    void Insert(const ContactKey& key);
    bool Contains(const ContactKey& key) const;

private:
    std::size_t SlotOf(const ContactKey& key) const;
    std::vector<ContactKey> m_slots;  // open addressing; a == 0 marks a free slot
};
