// Confused: does nothing; its health reads "?" while it is not locked.
#pragma once
#include "脚本/EmotionKind.h"

class confused : public EmotionKind {
public:
    std::string Label(const Emotion& self) const override;
};
