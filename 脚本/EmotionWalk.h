// Walking an emotion list by index from its end, as the turn flow's passes do: the list is
// read afresh at every step, because emotions leave it when they die during a wait.
#pragma once
#include <vector>

#include "platform/Entity.h"
#include "脚本/Emotion.h"

/// The emotion at `index`, or nullptr when the index has left the list or its entity is gone.
inline Emotion* EmotionAt(const std::vector<Ref<Entity>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    Entity* e = list[index].Get();
    return e ? e->Get<Emotion>() : nullptr;
}

inline int LastIndex(const std::vector<Ref<Entity>>& list) { return static_cast<int>(list.size()) - 1; }
