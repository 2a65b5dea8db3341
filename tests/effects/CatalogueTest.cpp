// Every numbered effect played through the pointer on a board that shows what it must do,
// checked at the moments that matter after the play.
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/effects/PlayCase.h"
#include "脚本/CardEffect.h"

namespace {

/// The emotion placed on the aimed tile (2, 1): kind and health, first in its list.
Check PlacedOnTarget(K kind, int health, double at = 0.1) {
    // The ASSERT leaves the lambda when the tile is empty, so the lines after it can dereference e
    // without a null check.
    return {at, [=](EffectBoard& b) {
                Emotion* e = b.On(2, 1);
                ASSERT_TRUE(e);
                EXPECT_EQ(e->emoType, kind);
                EXPECT_EQ(e->health, health);
                // Each sign has its own list, and the newest placement stands at its front.
                // Checking front() therefore shows that this emotion is the latest one listed, not
                // just that it stands on the tile.
                const auto& list = e->isNagtive ? b.lists().nagEmoList : b.lists().posEmoList;
                EXPECT_EQ(list.front(), &e->entity());
            }};
}

/// The positive emotions on the field: how many, each of `kind` (or any) with `health`.
Check Positives(int count, std::optional<K> kind, int health, double at) {
    // With a count of 0 the loop has nothing to visit, so the kind and health passed beside it are
    // ignored. Cases that expect no placement pass std::nullopt and 0 there.
    return {at, [=](EffectBoard& b) {
                auto emotions = Listed(b.lists().posEmoList);
                ASSERT_EQ(static_cast<int>(emotions.size()), count);
                for (Emotion* e : emotions) {
                    // An empty kind skips the comparison, for effects that choose the kind at
                    // random.
                    if (kind) {
                        EXPECT_EQ(e->emoType, *kind);
                    }
                    EXPECT_EQ(e->health, health);
                }
            }};
}

// The count must match exactly, so one draw too many fails as well. The check waits 1.5 s after
// the play, by which time the cards have to be in the hand.
Check Draws(int cards) {
    return {1.5, [=](EffectBoard& b) { EXPECT_EQ(b.Drawn(), cards); }};
}

// For effects that need neither emotions on the board nor numbers on the card.
void Nothing(EffectBoard&, CardBase&) {}
// Ten entries are more than the three cards that the largest draw here takes, so a short count
// cannot come from an empty deck.
void WithDeck(EffectBoard& b, CardBase&) { b.FillDeck(10); }

// clang-format off
const EffectCase kCases[] = {
    {"E1_HappyOnTheTarget", 1, A::singleEmp, [](EffectBoard&, CardBase& c) { c.InsHealth = 3; }, 2, 1,
     {PlacedOnTarget(K::happy, 3)}},
    {"E2_ExcitedOnTheTarget", 2, A::singleEmp, [](EffectBoard&, CardBase& c) { c.InsHealth = 4; }, 2, 1,
     {PlacedOnTarget(K::excited, 4)}},
    {"E3_BraveOnTheTarget", 3, A::singleEmp, [](EffectBoard&, CardBase& c) { c.InsHealth = 5; }, 2, 1,
     {PlacedOnTarget(K::brave, 5)}},
    {"E4_ProudOnTheTarget", 4, A::singleEmp, [](EffectBoard&, CardBase& c) { c.InsHealth = 6; }, 2, 1,
     {PlacedOnTarget(K::proud, 6)}},
    {"E5_ARandomPositiveGainsBuff1AfterOneSecond", 5, A::none, [](EffectBoard&, CardBase& c) { c.buff1 = 2; }, 0, 0,
     {Positives(1, std::nullopt, 1, 0.9), Positives(1, std::nullopt, 3, 1.1)}},
    {"E6_OneOfEachPositiveKind", 6, A::none, [](EffectBoard&, CardBase& c) { c.InsHealth1 = 2; }, 0, 0,
     {Positives(1, std::nullopt, 2, 0.1),
      {0.7, [](EffectBoard& b) {
           // Random order does not matter to a set, so the four kinds may arrive in any sequence.
           // Only one is out at 0.1 s, and all four have to be there by 0.7 s.
           std::set<K> kinds;
           for (Emotion* e : Listed(b.lists().posEmoList)) {
               kinds.insert(e->emoType);
               EXPECT_EQ(e->health, 2);
           }
           EXPECT_EQ(kinds, (std::set<K>{K::happy, K::excited, K::brave, K::proud}));
       }}}},
    {"E7_DamagesTheTarget", 7, A::singleNag,
     [](EffectBoard& b, CardBase& c) {
         // The bored starts at 5 and loses the card's damage of 3, which leaves 2.
         c.damage = 3;
         b.Put(K::bored, 5, 2, 1);
     },
     2, 1, {{0.1, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(2, 1)), 2); }}}},
    {"E10_DamagesTheTargetAsSeven", 10, A::singleNag,
     [](EffectBoard& b, CardBase& c) {
         // Same board and numbers as case 7, so both effect numbers must end at 5 - 3 = 2.
         c.damage = 3;
         b.Put(K::bored, 5, 2, 1);
     },
     2, 1, {{0.1, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(2, 1)), 2); }}}},
    {"E8_BuffsTheTarget", 8, A::singlePos,
     [](EffectBoard& b, CardBase& c) {
         // The happy's 2 plus the buff of 3 makes 5.
         c.buff = 3;
         b.Put(K::happy, 2, 2, 1);
     },
     2, 1, {{0.1, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(2, 1)), 5); }}}},
    {"E9_ALonePositiveGainsBuff1Twice035Apart", 9, A::none,
     [](EffectBoard& b, CardBase& c) {
         // With one positive on the field both picks must fall on it. The first gain is there at
         // the release, 1 + 2 = 3, and the second comes between 0.33 s and 0.37 s, 3 + 2 = 5.
         c.buff1 = 2;
         b.Put(K::happy, 1, 0, 0);
     },
     0, 0,
     {{0, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(0, 0)), 3); }},
      {0.33, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(0, 0)), 3); }},
      {0.37, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(0, 0)), 5); }}}},
    {"E11_EveryNegativeTakesDamage1", 11, A::none,
     [](EffectBoard& b, CardBase& c) {
         // The two negatives show both outcomes of the same 2 damage: 5 - 2 = 3 survives, while 1
         // is used up and dies. The happy is there to prove that positives are left alone.
         c.damage1 = 2;
         b.Put(K::bored, 5, 0, 0);
         b.Put(K::sad, 1, 1, 0);
         b.Put(K::happy, 5, 3, 3);
     },
     0, 0,
     {{0.1, [](EffectBoard& b) {
           EXPECT_EQ(Health(b.On(0, 0)), 3);
           // A dead emotion keeps its tile for a second, so at 0.1 s On still finds the sad. A
           // much later check would meet an empty tile.
           EXPECT_TRUE(Dead(b.On(1, 0)));
           EXPECT_EQ(Health(b.On(3, 3)), 5);
       }}}},
    {"E12_EveryPositiveGainsBuff1", 12, A::none,
     [](EffectBoard& b, CardBase& c) {
         c.buff1 = 1;
         b.Put(K::happy, 2, 0, 0);
         b.Put(K::brave, 3, 1, 0);
         // The bored must stay at 4 while the positives go from 2 to 3 and from 3 to 4.
         b.Put(K::bored, 4, 3, 3);
     },
     0, 0,
     {{0.1, [](EffectBoard& b) {
           EXPECT_EQ(Health(b.On(0, 0)), 3);
           EXPECT_EQ(Health(b.On(1, 0)), 4);
           EXPECT_EQ(Health(b.On(3, 3)), 4);
       }}}},
    {"E13_DoublesTheTarget", 13, A::singlePos, [](EffectBoard& b, CardBase&) { b.Put(K::proud, 6, 2, 1); }, 2, 1,
     {{0.1, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(2, 1)), 12); }}}},
    {"E14_DrawsOne", 14, A::none, WithDeck, 0, 0, {Draws(1)}},
    {"E15_DrawsThree", 15, A::none, WithDeck, 0, 0, {Draws(3)}},
    {"E16_DrawsOneAndMakesTheNextCardFree", 16, A::none, WithDeck, 0, 0,
     {Draws(1), {1.5, [](EffectBoard& b) { EXPECT_TRUE(b.player().freeCard); }}}},
    {"E17_GrantsOneEnergyWithItsFeedback", 17, A::none, Nothing, 0, 0,
     {{0, [](EffectBoard& b) {
          // Build gives the player 10 energy and Deal makes a card of cost 0 by default, so the
          // one point granted shows as 11.
          EXPECT_EQ(b.player().energy, 11);
          EXPECT_EQ(b.PlayCount(5), 1);
          EXPECT_TRUE(b.Shows("addNumber", "+1精力"));
          EXPECT_EQ(b.CountClones("emoParticle"), 1);
      }}}},
    {"E18_EveryPositiveActsAndFiresItsDeathDamageHalfASecondApart", 18, A::none,
     [](EffectBoard& b, CardBase&) {
         // All damage comes to 7: 3 + 2 from the first happy's health and death damage, and 2 from
         // the second's health. Only 2 of it has landed by 0.7 s (20 - 2 = 18), the rest by 1.2 s
         // (18 - 5 = 13).
         b.Put(K::happy, 3, 0, 0).GetDeathDamage(2);
         b.Put(K::happy, 2, 5, 3);
         b.Put(K::bored, 20, 3, 2);
     },
     0, 0,
     {{0.7, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(3, 2)), 18); }},
      {1.2, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(3, 2)), 13); }}}},
    {"E18_ExtraAttacksRepeatThePassWithAgain", 18, A::none,
     [](EffectBoard& b, CardBase&) {
         // One extra attack means two passes for the single happy, so the bored falls from 20 by 2
         // twice, to 16. The text that announces the second pass has to appear between 0.45 s and
         // 0.55 s.
         b.round().extraAttackNum = 1;
         b.Put(K::happy, 2, 0, 0);
         b.Put(K::bored, 20, 3, 2);
     },
     0, 0,
     {{0.45, [](EffectBoard& b) { EXPECT_FALSE(b.Shows("addNumber", "再来一次！")); }},
      {0.55, [](EffectBoard& b) { EXPECT_TRUE(b.Shows("addNumber", "再来一次！")); }},
      {1.2, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(3, 2)), 16); }}}},
    {"E19_TheTargetActsThenFiresItsDeathDamage", 19, A::singlePos,
     [](EffectBoard& b, CardBase&) {
         // The target hits for its health and then for its death damage: 10 - 3 - 2 = 5.
         b.Put(K::happy, 3, 2, 1).GetDeathDamage(2);
         b.Put(K::bored, 10, 5, 3);
     },
     2, 1, {{1.0, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(5, 3)), 5); }}}},
    {"E20_LocksTheTargetForDebuff", 20, A::singleNag,
     [](EffectBoard& b, CardBase& c) {
         // An aimed lock takes its length from debuff, whereas the lock on every negative in case
         // 21 takes it from debuff1.
         c.debuff = 2;
         b.Put(K::bored, 5, 2, 1);
     },
     2, 1, {{0.1, [](EffectBoard& b) { EXPECT_EQ(b.On(2, 1)->lockTime, 2); }}}},
    {"E21_LocksEveryNegativeForDebuff1", 21, A::none,
     [](EffectBoard& b, CardBase& c) {
         c.debuff1 = 1;
         b.Put(K::bored, 5, 0, 0);
         b.Put(K::sad, 5, 1, 0);
         // The happy is the control here: its lockTime must stay 0 while both negatives get 1.
         b.Put(K::happy, 5, 3, 3);
     },
     0, 0,
     {{0.1, [](EffectBoard& b) {
           EXPECT_EQ(b.On(0, 0)->lockTime, 1);
           EXPECT_EQ(b.On(1, 0)->lockTime, 1);
           EXPECT_EQ(b.On(3, 3)->lockTime, 0);
       }}}},
    {"E22_EveryPlacementDrawsForTheRestOfTheTurn", 22, A::none, Nothing, 0, 0,
     {{0, [](EffectBoard& b) {
          // The flag lives on the round, not on the card, so placements made by later effects see
          // it too. A case in kRuleCases plays it together with effect 29.
          EXPECT_TRUE(b.round().isEmoDraw);
          EXPECT_EQ(b.PlayCount(6), 1);
          EXPECT_TRUE(b.Shows("addNumber", "很有精神！"));
      }}}},
    {"E23_FivePositivesGrantTwoEnergy", 23, A::none,
     [](EffectBoard& b, CardBase&) {
         // Five positives bring 10 energy to 12, and the next case gets nothing for one. Both fit
         // half the count rounded down.
         for (int x = 0; x < 5; ++x) b.Put(K::happy, 1, x, 0);
     },
     0, 0,
     {{0, [](EffectBoard& b) {
          EXPECT_EQ(b.player().energy, 12);
          EXPECT_TRUE(b.Shows("addNumber", "+2精力"));
      }}}},
    {"E23_OnePositiveGrantsNoneButShowsIt", 23, A::none, [](EffectBoard& b, CardBase&) { b.Put(K::happy, 1, 0, 0); },
     0, 0,
     {{0, [](EffectBoard& b) {
          // A grant of zero leaves the energy at 10 but still gives the feedback and the text, so
          // the effect must not return early when the amount is 0.
          EXPECT_EQ(b.player().energy, 10);
          EXPECT_EQ(b.PlayCount(5), 1);
          EXPECT_TRUE(b.Shows("addNumber", "+0精力"));
      }}}},
    {"E24_APositiveOfFourDiesAndHitsEveryNegativeForFour", 24, A::singlePos,
     [](EffectBoard& b, CardBase&) {
         // The health of the target, 4, is the damage for each negative: the bored keeps 6 - 4 =
         // 2, and the sad's 4 is used up exactly, which counts as dead.
         b.Put(K::happy, 4, 2, 1);
         b.Put(K::bored, 6, 0, 0);
         b.Put(K::sad, 4, 5, 3);
     },
     2, 1,
     {{0.1, [](EffectBoard& b) {
           EXPECT_TRUE(Dead(b.On(2, 1)));
           EXPECT_EQ(Health(b.On(0, 0)), 2);
           EXPECT_TRUE(Dead(b.On(5, 3)));
       }}}},
    {"E24_ANegativeTargetIsHitTwice", 24, A::singleNag,
     [](EffectBoard& b, CardBase&) {
         // A negative target takes its own 4 twice, 4 - 4 - 4 = -4, while the sad takes it once,
         // 20 - 4 = 16. Health is not clamped at zero, which is how the second hit can be seen.
         b.Put(K::bored, 4, 2, 1);
         b.Put(K::sad, 20, 5, 3);
     },
     2, 1,
     {{0, [](EffectBoard& b) {
          EXPECT_EQ(Health(b.On(2, 1)), -4);
          EXPECT_EQ(Health(b.On(5, 3)), 16);
      }}}},
    {"E25_EveryHappyGainsBuff1AndShoots", 25, A::none,
     [](EffectBoard& b, CardBase& c) {
         // The buff comes before the shot, so the happies hit with their raised health: 1 + 2 = 3
         // and 2 + 2 = 4, together 20 - 7 = 13. The brave stays at 2 and adds nothing.
         c.buff1 = 2;
         b.Put(K::happy, 1, 0, 0);
         b.Put(K::happy, 2, 5, 0);
         b.Put(K::brave, 2, 0, 3);
         b.Put(K::bored, 20, 3, 2);
     },
     0, 0,
     {{1.0, [](EffectBoard& b) {
           EXPECT_EQ(Health(b.On(0, 0)), 3);
           EXPECT_EQ(Health(b.On(5, 0)), 4);
           EXPECT_EQ(Health(b.On(0, 3)), 2);
           EXPECT_EQ(Health(b.On(3, 2)), 13);
       }}}},
    {"E27_AProudThatGainsOneDeathDamage", 27, A::singleEmp, [](EffectBoard&, CardBase& c) { c.InsHealth = 3; }, 2, 1,
     {PlacedOnTarget(K::proud, 3), {0.55, [](EffectBoard& b) { EXPECT_EQ(b.On(2, 1)->deathDamage, 0); }},
      {0.65, [](EffectBoard& b) { EXPECT_EQ(b.On(2, 1)->deathDamage, 1); }}}},
    {"E28_EveryExcitedBurstsTheNewOneToo", 28, A::singleEmp,
     [](EffectBoard& b, CardBase& c) {
         // Each bored stands beside just one excited, so the two bursts can be told apart: the new
         // one of 3 takes (3, 1) from 10 to 7, and the old one of 2 takes (4, 3) from 10 to 8.
         c.InsHealth = 3;
         b.Put(K::bored, 10, 3, 1);
         b.Put(K::excited, 2, 5, 3);
         b.Put(K::bored, 10, 4, 3);
     },
     2, 1,
     {{0.55, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(3, 1)), 10); }},
      {1.3, [](EffectBoard& b) {
           EXPECT_EQ(Health(b.On(3, 1)), 7);
           EXPECT_EQ(Health(b.On(4, 3)), 8);
           EXPECT_EQ(b.lists().posEmoList.size(), 2u);  // bursting keeps them on the field
       }}}},
    {"E29_ThreeHappyOnRandomTiles", 29, A::none, [](EffectBoard&, CardBase& c) { c.InsHealth1 = 2; }, 0, 0,
     {Positives(1, K::happy, 2, 0.1), Positives(3, K::happy, 2, 0.6)}},
    {"E30_FiveExcitedOnRandomTiles", 30, A::none, [](EffectBoard&, CardBase& c) { c.InsHealth1 = 2; }, 0, 0,
     {Positives(1, K::excited, 2, 0.05), Positives(5, K::excited, 2, 0.55)}},
    {"E31_BravesOfThreeAndFiveBecomeOneOfEight", 31, A::singleEmp,
     [](EffectBoard& b, CardBase&) {
         // Only the braves are merged, 3 + 5 = 8, and both old ones die. The happy's 4 would make
         // 12 if other kinds were counted.
         b.Put(K::brave, 3, 0, 0);
         b.Put(K::brave, 5, 5, 3);
         b.Put(K::happy, 4, 0, 3);
     },
     2, 1,
     {PlacedOnTarget(K::brave, 8), {0.1, [](EffectBoard& b) {
                                        EXPECT_TRUE(Dead(b.On(0, 0)));
                                        EXPECT_TRUE(Dead(b.On(5, 3)));
                                        EXPECT_EQ(Health(b.On(0, 3)), 4);
                                    }}}},
    {"E31_NoBraveGivesABraveOfOne", 31, A::singleEmp, Nothing, 2, 1, {PlacedOnTarget(K::brave, 1)}},
    {"E32_EveryProudGainsTwoDeathDamageTheNewOneToo", 32, A::singleEmp,
     [](EffectBoard& b, CardBase& c) {
         // The new proud starts without death damage and gets 0 + 2 = 2. The older one already has
         // 1 and gets 3, so the gain adds to the value and does not replace it.
         c.InsHealth = 4;
         b.Put(K::proud, 3, 5, 3).GetDeathDamage(1);
     },
     2, 1,
     {PlacedOnTarget(K::proud, 4), {0.7, [](EffectBoard& b) {
                                        EXPECT_EQ(b.On(2, 1)->deathDamage, 2);
                                        EXPECT_EQ(b.On(5, 3)->deathDamage, 3);
                                    }}}},
    {"E33_DrawsTwoAndTwoMoreNextTurn", 33, A::none, WithDeck, 0, 0,
     {Draws(2), {1.5, [](EffectBoard& b) { EXPECT_EQ(b.round().extraDraw, 2); }}}},
};
// clang-format on

int Count(const std::vector<std::string>& texts, const std::string& text) {
    // Counts whole texts that are equal, not texts that contain the wanted one.
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// Emotions leave the list as soon as they die, though they hold their tile longer, so this counts
// the living negatives.
Check NagsListed(int count, double at) {
    return {at, [=](EffectBoard& b) { EXPECT_EQ(b.lists().nagEmoList.size(), static_cast<std::size_t>(count)); }};
}

/// The dispatch and the placement rules that every effect shares.
// clang-format off
const EffectCase kRuleCases[] = {
    {"ExtraEffectRuns03sAfterTheMainOneEvenTheSameNumber", 17, A::none,
     [](EffectBoard&, CardBase& c) { c.extraCardNum = 17; }, 0, 0,
     {{0, [](EffectBoard& b) { EXPECT_EQ(b.player().energy, 11); }},
      {0.28, [](EffectBoard& b) { EXPECT_EQ(b.player().energy, 11); }},
      {0.32, [](EffectBoard& b) { EXPECT_EQ(b.player().energy, 12); }}}},
    {"NumberZeroRunsNothing", 0, A::none, WithDeck, 0, 0,
     {{1.0, [](EffectBoard& b) {
           // Energy, listed emotions and drawn cards all keep their starting values. The deck is
           // filled so that a stray draw would show.
           EXPECT_EQ(b.player().energy, 10);
           EXPECT_EQ(b.listed(), 0);
           EXPECT_EQ(b.Drawn(), 0);
       }}}},
    {"NumberAboveTheCatalogueRunsNothing", 34, A::none,
     [](EffectBoard& b, CardBase& c) {
         // Both numbers lie above 33, the highest one in kCases, so the main and the extra
         // dispatch each have to ignore theirs.
         b.FillDeck(10);
         c.extraCardNum = 40;
     },
     0, 0,
     {{1.0, [](EffectBoard& b) {
           EXPECT_EQ(b.player().energy, 10);
           EXPECT_EQ(b.listed(), 0);
           EXPECT_EQ(b.Drawn(), 0);
       }}}},
    {"E26_OnlyTwoBravesActBeforeTheCardIsGone", 26, A::singleEmp,
     [](EffectBoard& b, CardBase&) {
         // Each brave gets a bored of health 1 right beside it, so every brave that acts removes
         // exactly one negative and the list size counts the actions.
         for (int x : {0, 3}) {
             b.Put(K::brave, 3, x, 0);
             b.Put(K::bored, 1, x + 1, 0);
         }
         b.Put(K::brave, 3, 0, 3);
         b.Put(K::bored, 1, 1, 3);
     },
     5, 3,
     {NagsListed(4, 0.65), NagsListed(3, 1.05), NagsListed(2, 1.5),
      {3.0, [](EffectBoard& b) {
           // Four negatives are listed at first: the three put on the board and the one the card
           // places at (5, 3). Two braves act, 4 - 2 = 2, and the count is still 2 at 3 s, so the
           // third never acts.
           EXPECT_EQ(b.lists().nagEmoList.size(), 2u);
           EXPECT_EQ(b.On(5, 3)->emoType, K::bored);
           EXPECT_EQ(b.On(5, 3)->health, 1);
       }}}},
    {"E26_ArrivalBuffRaisesTheBoredHalfASecondIn", 26, A::singleEmp,
     [](EffectBoard& b, CardBase&) { b.player().haveAddBuff = true; }, 5, 3,
     {{0.45, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(5, 3)), 1); }},
      {0.55, [](EffectBoard& b) { EXPECT_EQ(Health(b.On(5, 3)), 3); }}}},
    {"AnOccupiedTargetPlacesNothing", 1, A::singleEmo,
     [](EffectBoard& b, CardBase& c) {
         // Effect 1 is aimed with singleEmp elsewhere. With singleEmo the pointer accepts a tile
         // that is taken, so it is the effect itself that has to refuse.
         c.InsHealth = 3;
         b.Put(K::bored, 5, 2, 1);
     },
     2, 1,
     {Positives(0, std::nullopt, 0, 0.1), {0.1, [](EffectBoard& b) {
                                               EXPECT_EQ(b.On(2, 1)->emoType, K::bored);
                                               EXPECT_EQ(b.PlayCount(2), 0);
                                           }}}},
    {"TwentyThreeListedStillTakeARandomPlacement", 30, A::none,
     [](EffectBoard& b, CardBase& c) {
         // The board has 6 x 4 = 24 tiles. With 23 filled, only the first of the five placements
         // finds room, and the list stops at 24.
         c.InsHealth1 = 2;
         b.FillTo(23);
     },
     0, 0, {Positives(1, K::excited, 2, 0.6), {0.6, [](EffectBoard& b) { EXPECT_EQ(b.listed(), 24); }}}},
    {"TwentyFourListedRefuseSilently", 29, A::none, [](EffectBoard& b, CardBase&) { b.FillTo(24); }, 0, 0,
     {Positives(0, std::nullopt, 0, 0.7), {0.7, [](EffectBoard& b) { EXPECT_FALSE(b.game.Logged("地块已满！")); }}}},
    {"EveryTileTakenWithFewerListedIsLogged", 29, A::none,
     [](EffectBoard& b, CardBase&) {
         // The kill leaves 23 listed while all 24 tiles are still held. The limit on the list
         // therefore lets the placement through, and it is the search for a free tile that fails
         // and logs, unlike the silent refusal at 24 listed.
         b.FillTo(24);
         b.On(0, 0)->Hurt(100, false);  // dead, it holds its tile for a second
     },
     0, 0,
     {Positives(0, std::nullopt, 0, 0.1), {0.1, [](EffectBoard& b) {
                                               EXPECT_EQ(b.listed(), 23);
                                               EXPECT_TRUE(b.game.Logged("地块已满！"));
                                           }}}},
    {"AnExtraEffectsPlacementsDrawWhileEmoDrawIsSet", 22, A::none,
     [](EffectBoard& b, CardBase& c) {
         // The main effect sets the draw flag, and 0.3 s later effect 29 places its three happies.
         // Each placement draws one card, so three texts and three cards are expected.
         c.extraCardNum = 29;
         c.InsHealth1 = 2;
         b.FillDeck(10);
     },
     0, 0,
     {{0.75, [](EffectBoard& b) { EXPECT_EQ(Count(b.Floating("addNumber"), "抽！"), 3); }},
      {1.8, [](EffectBoard& b) { EXPECT_EQ(b.Drawn(), 3); }}}},
};
// clang-format on

TEST_P(PlayedCard, DoesWhatItsCardSays) {
    const EffectCase& c = GetParam();
    // The card is dealt before the board is arranged because Deal runs a second of game time. The
    // other way round, a tile held by a dead emotion would be free again before the play.
    CardBase& card = Deal(c.cardNum, c.arrow);
    c.arrange(*this, card);
    Play(card, c.x, c.y);
    // Until only moves forward, so the checks of a case must be listed in order of time. An
    // earlier time after a later one would be checked too late.
    for (const Check& check : c.checks) {
        Until(check.at);
        // The trace adds the moment of the check to a failure, since helpers such as Positives
        // report the same source line for several times.
        SCOPED_TRACE(testing::Message() << check.at << " s after the play");
        check.expect(*this);
    }
}

// The prefixes Effects and Rules keep the two tables apart in the test names, so either can be run
// alone with a filter.
INSTANTIATE_TEST_SUITE_P(Effects, PlayedCard, ::testing::ValuesIn(kCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Rules, PlayedCard, ::testing::ValuesIn(kRuleCases), CaseName);

class Dispatch : public EffectBoard {};

TEST_F(Dispatch, UseEffectRunsTheMainEffectAfterItsCallNeverWithin) {
    CardBase& card = Deal(17);
    // UseEffect is called directly, without the pointer, so the energy can be read between the
    // call and the next frame: still 10 right after it, 11 one frame later.
    card.entity().Get<CardEffect>()->UseEffect();
    EXPECT_EQ(player().energy, 10);
    game.Frames(1);
    EXPECT_EQ(player().energy, 11);
}

}  // namespace
