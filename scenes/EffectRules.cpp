#include "scenes/EffectRules.h"

#include <array>


namespace {
using T = EffectTarget;
using N = CardNumber;
using K = emotionType;
constexpr std::nullopt_t no = std::nullopt;

const std::array<EffectRule, kEffectCount> kRules = {{
    {T::emptyTile, N::InsHealth, true, K::happy},     // 1
    {T::emptyTile, N::InsHealth, true, K::excited},   // 2
    {T::emptyTile, N::InsHealth, true, K::brave},     // 3
    {T::emptyTile, N::InsHealth, true, K::proud},     // 4
    {T::none, N::buff1, true, no},                    // 5 a random positive kind
    {T::none, N::InsHealth1, true, no},               // 6 one of each positive kind
    {T::emotion, N::damage, false, no},               // 7
    {T::emotion, N::buff, false, no},                 // 8
    {T::none, N::buff1, false, no},                   // 9
    {T::emotion, N::damage, false, no},               // 10
    {T::none, N::damage1, false, no},                 // 11
    {T::none, N::buff1, false, no},                   // 12
    {T::emotion, no, false, no},                      // 13
    {T::none, no, false, no},                         // 14
    {T::none, no, false, no},                         // 15
    {T::none, no, false, no},                         // 16
    {T::none, no, false, no},                         // 17
    {T::none, no, false, no},                         // 18
    {T::emotion, no, false, no},                      // 19
    {T::emotion, N::debuff, false, no},               // 20
    {T::none, N::debuff1, false, no},                 // 21
    {T::none, no, false, no},                         // 22
    {T::none, no, false, no},                         // 23
    {T::emotion, no, false, no},                      // 24
    {T::none, N::buff1, false, no},                   // 25
    {T::emptyTile, no, true, K::bored},               // 26
    {T::emptyTile, N::InsHealth, true, K::proud},     // 27
    {T::emptyTile, N::InsHealth, true, K::excited},   // 28
    {T::none, N::InsHealth1, true, K::happy},         // 29
    {T::none, N::InsHealth1, true, K::excited},       // 30
    {T::emptyTile, no, true, K::brave},               // 31
    {T::emptyTile, N::InsHealth, true, K::proud},     // 32
    {T::none, no, false, no},                         // 33
}};
}  // namespace

const EffectRule& RuleOf(int cardNum) { return kRules.at(static_cast<std::size_t>(cardNum - 1)); }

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

int CardData::*MemberOf(CardNumber number) {
    static constexpr int CardData::*members[] = {&CardData::buff,  &CardData::debuff,  &CardData::damage,
                                                 &CardData::InsHealth, &CardData::buff1, &CardData::debuff1,
                                                 &CardData::damage1, &CardData::InsHealth1};
    return members[static_cast<int>(number)];
}

int NumberOf(const CardData& card, CardNumber number) { return card.*MemberOf(number); }

const char* NameOf(CardNumber number) {
    static constexpr const char* names[] = {"buff", "debuff", "damage", "InsHealth",
                                            "buff1", "debuff1", "damage1", "InsHealth1"};
    return names[static_cast<int>(number)];
}

const char* PlaceholderOf(CardNumber number) {
    static constexpr const char* names[] = {"{buff}",  "{debuff}",  "{damage}",  "{health}",
                                            "{buff1}", "{debuff1}", "{damage1}", "{health1}"};
    return names[static_cast<int>(number)];
}
