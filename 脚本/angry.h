// Angry: does nothing when told; answers each hit by shooting the same damage back.
#pragma once
#include "脚本/EmotionKind.h"

class angry : public EmotionKind {
public:
    void OnHurt(Emotion& self, int damage) const override;
};
