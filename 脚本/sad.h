// Sad: shoots its health at the first proud emotion, else at a random positive one.
#pragma once
#include "脚本/EmotionKind.h"

class sad : public EmotionKind {
public:
    void Act(Emotion& self) const override;
};
