// Fear: does nothing when told; after surviving a hit it flees to the first free neighbour,
// or dissipates when there is none.
#pragma once
#include "脚本/EmotionKind.h"

class fear : public EmotionKind {
public:
    /// The escape after a hit; the lock stops it.
    static void ChangePos(Emotion& self);
};
