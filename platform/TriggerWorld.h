// Engine-internal: overlap of the enabled trigger areas on active entities, tested at each
// fixed step and reported as enter, stay and leave to the behaviours of both entities.
#pragma once
#include <tuple>
#include <vector>

#include "platform/Ref.h"

class TriggerWorld {
public:
    /// One fixed step's detection and reports; `tree` is every entity in tree order.
    void Step(const std::vector<Entity*>& tree);

private:
    /// An area is its entity and its index among that entity's trigger areas.
    struct AreaKey {
        EntityId entity;
        int index = 0;
        auto Tie() const { return std::tie(entity.slot, entity.generation, index); }
    };
    struct Contact {
        AreaKey a, b;
        bool operator<(const Contact& o) const {
            return std::tuple_cat(a.Tie(), b.Tie()) < std::tuple_cat(o.a.Tie(), o.b.Tie());
        }
    };
    std::vector<Contact> m_contacts;  // in report order
};
