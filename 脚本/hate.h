// Hate: locks every living positive emotion when it starts; dying, shortens their locks.
#pragma once
#include "脚本/EmotionKind.h"

class hate : public EmotionKind {
public:
    void OnStart(Emotion& self) const override;
    void OnDeath(Emotion& self, bool byDay) const override;
};
