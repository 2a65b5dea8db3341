// What each numbered card effect needs from its card: what it is aimed at, which of the
// card's numbers it reads and which emotion it places. The content is checked against it.
#pragma once
#include <optional>

#include "脚本/GameTypes.h"

#include "scenes/Content.h"

constexpr int kEffectCount = 33;

/// What the aimed tile must hold for the effect.
enum class EffectTarget { none, emptyTile, emotion };

/// The numbers of a card, by field.
enum class CardNumber { buff, debuff, damage, InsHealth, buff1, debuff1, damage1, InsHealth1 };

struct EffectRule {
    EffectTarget target = EffectTarget::none;
    std::optional<CardNumber> reads;
    bool places = false;              ///< places at least one emotion
    std::optional<emotionType> kind;  ///< the kind placed, when it is always the same
};

/// The rule of effect `cardNum` (1 … kEffectCount).
const EffectRule& RuleOf(int cardNum);
/// Whether an aimed card of this target may carry the arrow type.
bool ArrowFits(EffectTarget target, ArrowType arrowType);
/// The card field that holds the number.
int CardData::*MemberOf(CardNumber number);
int NumberOf(const CardData& card, CardNumber number);
const char* NameOf(CardNumber number);
/// The description placeholder filled with that number ("{health}" for InsHealth).
const char* PlaceholderOf(CardNumber number);
constexpr CardNumber kAllNumbers[] = {CardNumber::buff,      CardNumber::debuff,    CardNumber::damage,
                                      CardNumber::InsHealth, CardNumber::buff1,     CardNumber::debuff1,
                                      CardNumber::damage1,   CardNumber::InsHealth1};
