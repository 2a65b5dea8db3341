// The effect code of a card: runs the effects its CardBase numbers choose.
#pragma once
#include "platform/Behaviour.h"

class CardEffect : public Behaviour {
    MW_BEHAVIOUR(CardEffect)
public:
    /// Runs the card's main effect, its extra effect and its enchantments.
    void UseEffect();
};
