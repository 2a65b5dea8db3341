// The card effects, one row each: the handler that runs it, what its card is aimed at, which
// of the card's numbers it reads and which emotion it places. CardEffect dispatches through it;
// the content loader checks every card against it.
#pragma once
#include <optional>

#include "脚本/GameTypes.h"

class CardEffect;

constexpr int kEffectCount = 33;

/// What the aimed tile must hold for the effect.
enum class EffectTarget { none, emptyTile, emotion };

/// The numbers of a card, by field.
enum class CardNumber { buff, debuff, damage, InsHealth, buff1, debuff1, damage1, InsHealth1 };

struct EffectRule {
    void (CardEffect::*handler)();
    EffectTarget target = EffectTarget::none;
    std::optional<CardNumber> reads;
    bool places = false;              ///< places at least one emotion
    std::optional<emotionType> kind;  ///< the kind placed, when it is always the same
};

/// The rule of effect `cardNum` (1 … kEffectCount), or null for any other number.
const EffectRule* FindRule(int cardNum);
