// The enchantment that an enchantment card carries, and the change it makes to the card
// composed at night. The flags it sets act later: on play (CardEffect), at the hand's discard
// and at the draw pile's refill.
#pragma once
#include "platform/Behaviour.h"
#include "脚本/GameTypes.h"

class CardBase;

class CardEnchantment : public Behaviour {
    MW_BEHAVIOUR(CardEnchantment)
public:
    ::enchantment enchantment = ::enchantment::easy;

    void Describe(Fields& f) override;

    /// Changes the composed card's numbers and flags by this enchantment. `recall` changes
    /// nothing here: its extra copy of the card is the composition's to make.
    void Apply(CardBase& card) const;
};
