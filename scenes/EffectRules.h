// The content loader's view of the effect table (脚本/CardEffectTable): a card's rule, whether
// its arrow fits, and its numbers by name and placeholder.
#pragma once
#include <optional>

#include "脚本/CardEffectTable.h"
#include "脚本/GameTypes.h"

#include "scenes/Content.h"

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
