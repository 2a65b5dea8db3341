// Anxious: calls up three negative emotions and moves to a free neighbour; strikes the player
// for 999; its death plays the ending and returns to the main menu.
#pragma once
#include "脚本/EmotionKind.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"

class anxious : public EmotionKind {
public:
    void Act(Emotion& self) const override;
    void Leave(Emotion& self) const override;
    int PlayerDamage(const Emotion& self) const override;
    static Sequence _anxiousIns(Ref<Emotion> self);
    static Sequence AnixousDie(Ref<Emotion> self);
    static Sequence ContinueRotate(Ref<Emotion> self);
    static Sequence OverPanel(Ref<Emotion> self);
};
