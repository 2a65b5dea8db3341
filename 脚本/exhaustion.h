// Exhaustion: gives every negative emotion 1 health, itself included.
#pragma once
#include "脚本/EmotionKind.h"

class exhaustion : public EmotionKind {
public:
    void Act(Emotion& self) const override;
};
