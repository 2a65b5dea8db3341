// Brave: eats the first weaker negative neighbour in tile order and takes its tile.
#pragma once
#include "脚本/EmotionKind.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"

class brave : public EmotionKind {
public:
    void Act(Emotion& self) const override;
    static Sequence BraveMove(Ref<Emotion> self, Ref<Entity> _target);
};
