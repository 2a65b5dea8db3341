// Guilty: does nothing when told; dying by day unlocked, it gives every negative emotion 2.
#pragma once
#include "脚本/EmotionKind.h"

class guilty : public EmotionKind {
public:
    void OnDeath(Emotion& self, bool byDay) const override;
};
