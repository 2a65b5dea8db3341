/*
 * Ties effect numbers, targets and CardNumber values to what a card holds. RuleOf and ArrowFits
 * answer for a card's effect and its aim, while the other functions lead from a CardNumber to the
 * field, its name or its placeholder. Those lookups use the enumerator's value as an unchecked
 * index, so their tables and the enum must keep the same order.
 */
#include "scenes/EffectRules.h"

#include <stdexcept>
#include <string>

using T = EffectTarget;

// A null from FindRule becomes an exception, so callers can use the reference without a check.
const EffectRule& RuleOf(int cardNum) {
    if (const EffectRule* rule = FindRule(cardNum)) return *rule;
    throw std::out_of_range("no card effect " + std::to_string(cardNum));
}

bool ArrowFits(EffectTarget target, ArrowType arrowType) {
    switch (target) {
        case T::none: return arrowType == ArrowType::none;
        case T::emptyTile: return arrowType == ArrowType::singleEmp;
        case T::emotion:
            return arrowType == ArrowType::singlePos || arrowType == ArrowType::singleNag ||
                   arrowType == ArrowType::singleEmo;
    }
    return false;
}

// Returns a pointer to member, not a value, so one answer serves to read or write that field on
// whichever card the caller holds.
int CardData::*MemberOf(CardNumber number) {
    static constexpr int CardData::*members[] = {&CardData::buff,      &CardData::debuff,    &CardData::damage,
                                                 &CardData::InsHealth, &CardData::buff1,     &CardData::debuff1,
                                                 &CardData::damage1,   &CardData::InsHealth1};
    return members[static_cast<int>(number)];
}

int NumberOf(const CardData& card, CardNumber number) { return card.*MemberOf(number); }

const char* NameOf(CardNumber number) {
    static constexpr const char* names[] = {"buff",  "debuff",  "damage",  "InsHealth",
                                            "buff1", "debuff1", "damage1", "InsHealth1"};
    return names[static_cast<int>(number)];
}

// Differs from NameOf in more than the braces: InsHealth and InsHealth1 appear in descriptions as
// "{health}" and "{health1}".
const char* PlaceholderOf(CardNumber number) {
    static constexpr const char* names[] = {"{buff}",  "{debuff}",  "{damage}",  "{health}",
                                            "{buff1}", "{debuff1}", "{damage1}", "{health1}"};
    return names[static_cast<int>(number)];
}
