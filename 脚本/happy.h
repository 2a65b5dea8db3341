// Happy: shoots its health at a random negative emotion (twice with super happy).
#pragma once
#include "脚本/EmotionKind.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"

class happy : public EmotionKind {
public:
    void Act(Emotion& self) const override;
    static Sequence _happy(Ref<Emotion> self);
    /// One shot at a random negative emotion, or a shake when there is none.
    static void Shot(Emotion& self);
};
