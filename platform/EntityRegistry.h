// Engine-internal: the slots behind EntityId. A slot's generation changes when its entity is
// released, so old ids resolve to nothing instead of to whatever reuses the slot.
#pragma once
#include "platform/Ref.h"

namespace detail {
EntityId RegisterEntity(Entity* entity);
void ReleaseEntity(EntityId id);
}  // namespace detail
