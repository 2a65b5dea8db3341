// Awkward: shoots 1 at every positive emotion.
#pragma once
#include "脚本/EmotionKind.h"

class awkward : public EmotionKind {
public:
    void Act(Emotion& self) const override;
};
