// Excited: bursts, shooting its health at its living negative neighbours (at every living
// negative emotion with super excited), and leaves the field.
#pragma once
#include "脚本/EmotionKind.h"

class excited : public EmotionKind {
public:
    void Act(Emotion& self) const override;
    /// The shots of the burst, with its particle and sound; the emotion stays where it is.
    static void Fire(Emotion& self);
};
