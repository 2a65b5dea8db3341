// Loneliness: shoots 3 at every positive emotion, unless a positive one is its neighbour.
#pragma once
#include "脚本/EmotionKind.h"

class loneliness : public EmotionKind {
public:
    void Act(Emotion& self) const override;
};
