/*
 * Binds effect numbers to their handlers and to the facts other code checks about them. The number
 * is the row's position plus one and is stored nowhere in the row, so FindRule turns it into an
 * index and hands back a pointer into the constant table. The pointer stays valid for the whole
 * run, and a caller must test it for null before using it.
 */
#include "脚本/CardEffectTable.h"

#include <array>

#include "脚本/CardEffect.h"

namespace {
using T = EffectTarget;
using N = CardNumber;
using K = emotionType;
// One nullopt serves both optional columns, the number read and the kind placed.
constexpr std::nullopt_t no = std::nullopt;

// Rows must stay in number order: one inserted in the middle shifts the effect of each card number
// after it. A surplus row does not compile, but a missing one does and leaves a null handler at
// the end.
const std::array<EffectRule, kEffectCount> kRules = {{
    {&CardEffect::Effect1, T::emptyTile, N::InsHealth, true, K::happy},
    {&CardEffect::Effect2, T::emptyTile, N::InsHealth, true, K::excited},
    {&CardEffect::Effect3, T::emptyTile, N::InsHealth, true, K::brave},
    {&CardEffect::Effect4, T::emptyTile, N::InsHealth, true, K::proud},
    {&CardEffect::Effect5, T::none, N::buff1, true, no},       // a random positive kind
    {&CardEffect::Effect6, T::none, N::InsHealth1, true, no},  // one of each positive kind
    {&CardEffect::Effect7, T::emotion, N::damage, false, no},
    {&CardEffect::Effect8, T::emotion, N::buff, false, no},
    {&CardEffect::Effect9, T::none, N::buff1, false, no},
    {&CardEffect::Effect10, T::emotion, N::damage, false, no},
    {&CardEffect::Effect11, T::none, N::damage1, false, no},
    {&CardEffect::Effect12, T::none, N::buff1, false, no},
    {&CardEffect::Effect13, T::emotion, no, false, no},
    {&CardEffect::Effect14, T::none, no, false, no},
    {&CardEffect::Effect15, T::none, no, false, no},
    {&CardEffect::Effect16, T::none, no, false, no},
    {&CardEffect::Effect17, T::none, no, false, no},
    {&CardEffect::Effect18, T::none, no, false, no},
    {&CardEffect::Effect19, T::emotion, no, false, no},
    {&CardEffect::Effect20, T::emotion, N::debuff, false, no},
    {&CardEffect::Effect21, T::none, N::debuff1, false, no},
    {&CardEffect::Effect22, T::none, no, false, no},
    {&CardEffect::Effect23, T::none, no, false, no},
    {&CardEffect::Effect24, T::emotion, no, false, no},
    {&CardEffect::Effect25, T::none, N::buff1, false, no},
    {&CardEffect::Effect26, T::emptyTile, no, true, K::bored},
    {&CardEffect::Effect27, T::emptyTile, N::InsHealth, true, K::proud},
    {&CardEffect::Effect28, T::emptyTile, N::InsHealth, true, K::excited},
    {&CardEffect::Effect29, T::none, N::InsHealth1, true, K::happy},
    {&CardEffect::Effect30, T::none, N::InsHealth1, true, K::excited},
    {&CardEffect::Effect31, T::emptyTile, no, true, K::brave},
    {&CardEffect::Effect32, T::emptyTile, N::InsHealth, true, K::proud},
    {&CardEffect::Effect33, T::none, no, false, no},
}};
}  // namespace

// 1 gives row 0 and 33 gives row 32; 0, which a card uses for "no extra effect", and 34 give null.
const EffectRule* FindRule(int cardNum) {
    return cardNum >= 1 && cardNum <= kEffectCount ? &kRules[static_cast<std::size_t>(cardNum - 1)] : nullptr;
}
