// Enchantments: what the flags of a played card do after the play, the marks of a consumed
// card on the deck, and the change each enchantment makes to a composed card.
#include <vector>

#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "tests/effects/PlayCase.h"
#include "脚本/CardEnchantment.h"

namespace {

// Number 0 runs no catalogue effect, so whatever happens after the play comes from the card's
// flags or the player's.
constexpr int kNoEffect = 0;

// Puts the negatives in row 0, with the index as x. NegativeHealths reads them back in the same
// order, so both need lists of the same length.
void NegativesOf(EffectBoard& b, std::vector<int> healths) {
    for (int i = 0; i < static_cast<int>(healths.size()); ++i) b.Put(K::bored, healths[i], i, 0);
}

Check NegativeHealths(double at, std::vector<int> healths) {
    return {at, [=](EffectBoard& b) {
                for (int i = 0; i < static_cast<int>(healths.size()); ++i)
                    EXPECT_EQ(Health(b.On(i, 0)), healths[i]) << "tile " << i;
            }};
}

// clang-format off
const EffectCase kCases[] = {
    {"RestrainKillsNegativesOfThreeOrLessHalfASecondIn", kNoEffect, A::none,
     [](EffectBoard& b, CardBase& c) {
         c.isDamage = true;
         // The row includes the limit itself, 3. All are unhurt at 0.45 s and dead at 0.55 s.
         NegativesOf(b, {3, 2, 1});
     },
     0, 0,
     {NegativeHealths(0.45, {3, 2, 1}), {0.55, [](EffectBoard& b) {
                                             for (int x = 0; x < 3; ++x) EXPECT_TRUE(Dead(b.On(x, 0)));
                                         }}}},
    {"InferenceDrawsThreeHalfASecondIn", kNoEffect, A::none,
     [](EffectBoard& b, CardBase& c) {
         c.isDraw = true;
         b.FillDeck(10);
     },
     0, 0,
     {{0.45, [](EffectBoard& b) { EXPECT_EQ(b.Drawn(), 0); }}, {1.6, [](EffectBoard& b) { EXPECT_EQ(b.Drawn(), 3); }}}},
    {"CardDamageHurtsByTwoAt07ForAPrintedCostOfZero", kNoEffect, A::none,
     [](EffectBoard& b, CardBase&) {
         // Deal prints a cost of 0 by default, which is what this damage asks for. Each negative
         // loses 2: 10 to 8 and 5 to 3.
         b.player().haveCardDamage = true;
         NegativesOf(b, {10, 5});
     },
     0, 0, {NegativeHealths(0.65, {10, 5}), NegativeHealths(0.75, {8, 3})}},
    {"CardDamageSparesACardPlayedFreeThatPrintsACost", kNoEffect, A::none,
     [](EffectBoard& b, CardBase& c) {
         // The card prints 1 but costs nothing because of freeCard, so the energy stays at 10. The
         // negative keeps its 10 as well, which shows that the printed cost decides and not the
         // price paid.
         c.energy = 1;
         b.player().haveCardDamage = true;
         b.player().freeCard = true;
         NegativesOf(b, {10});
     },
     0, 0,
     {{0, [](EffectBoard& b) { EXPECT_EQ(b.player().energy, 10); }}, NegativeHealths(1.0, {10})}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Enchantments, PlayedCard, ::testing::ValuesIn(kCases), CaseName);

class Consumption : public EffectBoard {
protected:
    /// A parked deck card: a copy of the card template at the off-screen point.
    CardBase& DeckCard(int cardNum, int extraCardNum, bool isConsume) {
        // Each deck card is its own instance, unlike the repeated template reference of FillDeck,
        // because the test reads a separate _isConsume mark on each.
        Entity& card = *Behaviour::Instantiate(*game.scene().FindTemplate("card"), Vec3{99, 99, 0});
        auto& base = *card.Get<CardBase>();
        base.cardNum = cardNum;
        base.extraCardNum = extraCardNum;
        base.isConsume = isConsume;
        player().deck.push_back(card.ref());
        // deckNum has to be kept in step with the deck by hand, as nothing updates it on this
        // board.
        player().deckNum = static_cast<int>(player().deck.size());
        return base;
    }
};

TEST_F(Consumption, AConsumedCardAndItsCopiesAreLeftOutOfTheNextRefill) {
    CardBase& copy1 = DeckCard(17, 0, true);
    CardBase& copy2 = DeckCard(17, 0, true);
    // This card differs from the played one only in isConsume, and the next only in its extra
    // number. Both must stay unmarked, so a copy has to match in all three.
    CardBase& kept = DeckCard(17, 0, false);
    CardBase& otherExtra = DeckCard(17, 5, true);
    CardBase& played = Deal(17);
    played.isConsume = true;
    Play(played);
    // The marks are set between 0.45 s and 0.55 s after the play, not at the release.
    Until(0.45);
    EXPECT_FALSE(copy1._isConsume);
    Until(0.55);
    EXPECT_TRUE(played._isConsume);
    EXPECT_TRUE(copy1._isConsume);
    EXPECT_TRUE(copy2._isConsume);
    EXPECT_FALSE(kept._isConsume);
    EXPECT_FALSE(otherExtra._isConsume);

    player().ResetDeck();
    game.Seconds(0.5f);
    // Of the four deck cards the two marked copies drop out, and the others keep their deck order.
    // The played card was dealt straight to the hand and was never in the deck.
    std::vector<Ref<Entity>> expected{kept.entity().ref(), otherExtra.entity().ref()};
    EXPECT_EQ(player().haveCard, expected);
}

struct Change {
    enchantment value;
    CardBase before, after;
};

CardBase Numbers(int energy, int buff, int buff1, int damage, int damage1, int debuff, int debuff1, int health,
                 int health1) {
    CardBase c;
    c.energy = energy;
    c.buff = buff;
    c.buff1 = buff1;
    c.damage = damage;
    c.damage1 = damage1;
    c.debuff = debuff;
    c.debuff1 = debuff1;
    c.InsHealth = health;
    c.InsHealth1 = health1;
    return c;
}

// The card is taken by value, so the flag is set on a copy and the argument of the caller stays as
// it was.
CardBase With(CardBase c, bool CardBase::*flag) {
    c.*flag = true;
    return c;
}

// Holds a mix of used numbers and zeros, so a row can show that a zero stays zero, for example
// InsHealth under cheerUp while InsHealth1 goes from 2 to 5.
CardBase Plain() { return Numbers(2, 1, 2, 3, 4, 0, 2, 0, 2); }

TEST(ComposedCard, EachEnchantmentChangesItsNumbersAndFlags) {
    // The first row shows that the cost is not clamped: easy takes 0 to -1. Matching doubles the
    // damages and debuffs, 3 to 6, 4 to 8 and 2 to 4, and belief doubles buff1, 3 to 6, but leaves
    // damage and debuff at 1.
    const Change changes[] = {
        {enchantment::easy, Numbers(0, 0, 0, 0, 0, 0, 0, 0, 0), Numbers(-1, 0, 0, 0, 0, 0, 0, 0, 0)},
        {enchantment::easy, Plain(), Numbers(1, 1, 2, 3, 4, 0, 2, 0, 2)},
        {enchantment::inspiration, Plain(), With(Numbers(0, 1, 2, 3, 4, 0, 2, 0, 2), &CardBase::isConsume)},
        {enchantment::recall, Plain(), Plain()},
        {enchantment::restrain, Plain(), With(Plain(), &CardBase::isDamage)},
        {enchantment::insist, Plain(), With(Plain(), &CardBase::isInsist)},
        {enchantment::cheerUp, Plain(), Numbers(2, 1, 2, 3, 4, 0, 2, 0, 5)},
        {enchantment::cheerUp, Numbers(0, 0, 0, 0, 0, 0, 0, 1, 0), Numbers(0, 0, 0, 0, 0, 0, 0, 4, 0)},
        {enchantment::matching, Plain(), Numbers(2, 1, 2, 6, 8, 0, 4, 0, 2)},
        {enchantment::belief, Numbers(0, 0, 3, 1, 0, 1, 0, 0, 0), Numbers(0, 0, 6, 1, 0, 1, 0, 0, 0)},
        {enchantment::inference, Plain(), With(Plain(), &CardBase::isDraw)},
    };
    for (const Change& change : changes) {
        // All rows share the same EXPECT lines, so the trace names the enchantment that failed.
        SCOPED_TRACE(EnumNames(change.value)[static_cast<int>(change.value)]);
        CardEnchantment enchanting;
        enchanting.enchantment = change.value;
        CardBase card = change.before;
        enchanting.Apply(card);
        const CardBase& want = change.after;
        // Every number and flag is compared, including those the enchantment should leave alone,
        // so an unwanted side change fails too.
        EXPECT_EQ(card.energy, want.energy);
        EXPECT_EQ(card.buff, want.buff);
        EXPECT_EQ(card.buff1, want.buff1);
        EXPECT_EQ(card.damage, want.damage);
        EXPECT_EQ(card.damage1, want.damage1);
        EXPECT_EQ(card.debuff, want.debuff);
        EXPECT_EQ(card.debuff1, want.debuff1);
        EXPECT_EQ(card.InsHealth, want.InsHealth);
        EXPECT_EQ(card.InsHealth1, want.InsHealth1);
        EXPECT_EQ(card.isConsume, want.isConsume);
        EXPECT_EQ(card.isDamage, want.isDamage);
        EXPECT_EQ(card.isInsist, want.isInsist);
        EXPECT_EQ(card.isDraw, want.isDraw);
    }
}

}  // namespace
