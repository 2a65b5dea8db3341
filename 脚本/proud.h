// Proud: grows by 1 (its death damage too, with super proud); first target of sad and angry.
#pragma once
#include "脚本/EmotionKind.h"

class proud : public EmotionKind {
public:
    void Act(Emotion& self) const override;
};
