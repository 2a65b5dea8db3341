// The morning: twelve cards offered in the slots, the day counter and the determination in the
// run's language, and swaps of offered cards, each paid by one determination.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/Components.h"
#include "platform/Log.h"
#include "scenes/SceneNames.h"
#include "tests/night/NightGame.h"
#include "脚本/MouseCtrl.h"

namespace {

// Every test starts from a morning reached by playing a whole night, so each pays for a full
// composition but begins with a fresh, complete offer.
class Morning : public ::testing::Test {
protected:
    void SetUp() override {
        f.RecordEvents(3);
        f.SleepUntilNight();
        f.Compose();
        // Both lists get an entry before the morning comes; otherwise finding them empty
        // afterwards would not show that the morning clears them.
        f.round().insList.push_back(f.player().sad);
        f.round().insList1.push_back(f.player().sad);
        f.GoToMorning();
    }
    // The live offer: entries 0 to 5 are the aimed cards and 6 to 11 the others. A swap replaces
    // an entry, so a reference into the list should not be kept across one.
    std::vector<Ref<Entity>>& offer() { return f.emotions().dayChooseCard; }
    // Four first-child steps lead from the morning panel to the parent of the twelve slots, and
    // slot i belongs to offer entry i.
    Entity& slot(int i) {
        Entity* slots = &f.morning();
        for (int down = 0; down < 4; ++down) slots = slots->GetChild(0);
        return *slots->GetChild(i);
    }
    NightGame f;
};

TEST_F(Morning, TwelveCardsAreOfferedSixAimedFirstInTheSlots) {
    ASSERT_EQ(offer().size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const Entity& card = *offer()[i];
        EXPECT_EQ(card.parent(), &slot(i));
        EXPECT_EQ(card.Get<CardBase>()->isArrow, i < 6);
        EXPECT_TRUE(card.Get<CardBase>()->isShow);
        EXPECT_FLOAT_EQ(card.localScale.x, 150);
    }
    EXPECT_EQ(f.cards().arrow6Cards.size(), 6u);
    EXPECT_EQ(f.cards().noArrow6Cards.size(), 6u);
    EXPECT_EQ(f.round().dayNum, 2);
    EXPECT_TRUE(f.round().insList.empty());
    EXPECT_TRUE(f.round().insList1.empty());
    EXPECT_FLOAT_EQ(f.game.Find(names::clock)->GetChild(0)->localRotation, 90);
    EXPECT_EQ(f.panel().Get<Image>()->sprite, f.emotions().dayImage);
    EXPECT_FLOAT_EQ(f.morning().Get<Group>()->alpha, 1);
    EXPECT_EQ(f.player().determination, f.player().fullDetermination);
    EXPECT_GT(f.plays(15), 0);
    EXPECT_GT(f.plays(19), 0);
    EXPECT_EQ(f.cards().FinalCard->position(), (Vec3{99, 99, 0})) << "the night's card waits off screen";
    EXPECT_FALSE(f.cards()._cardLight);
    EXPECT_TRUE(f.ButtonShown(3)) << "the start-day button";
}

TEST_F(Morning, ASwapCostsOneDeterminationAndBringsACardNotOnOffer) {
    // Two determination pay for exactly two swaps, 2 to 1 to 0, which leaves the third click with
    // nothing to spend.
    f.player().determination = 2;
    Ref<Entity> first = offer()[0];
    f.ClickCard(*first);
    // The price is taken and the card's trigger switched off with the click itself, well before
    // the new card arrives, so a second click on the leaving card cannot pay twice.
    EXPECT_EQ(f.player().determination, 1);
    EXPECT_FALSE(first->Get<TriggerArea>()->enabled);
    f.game.Seconds(1.5f);
    EXPECT_FALSE(first) << "the old card is gone";
    // One child means that the old card has left the slot and exactly one new card has taken its
    // place.
    ASSERT_EQ(slot(0).childCount(), 1);
    Entity& brought = *slot(0).GetChild(0);
    EXPECT_EQ(offer().size(), 12u);
    EXPECT_NE(std::find(offer().begin(), offer().end(), brought.ref()), offer().end());
    const int cardNum = brought.Get<CardBase>()->cardNum;
    // Offered cards are separate entities, so sameness is judged by cardNum. The new card is in
    // this list itself, hence a count of 1; a 2 would mean that its kind was already on offer.
    EXPECT_EQ(std::count_if(f.cards().arrow6Cards.begin(), f.cards().arrow6Cards.end(),
                            [&](const Ref<Entity>& c) { return c->Get<CardBase>()->cardNum == cardNum; }),
              1)
        << "a card not already on offer";
    EXPECT_FLOAT_EQ(brought.localScale.x, 150);

    f.ClickCard(brought);
    EXPECT_EQ(f.player().determination, 0) << "a card brought by a swap can be swapped too";
    f.game.Seconds(1.5f);
    Ref<Entity> other = offer()[3];
    f.ClickCard(*other);
    f.game.Seconds(0.5f);
    EXPECT_EQ(f.player().determination, 0);
    EXPECT_TRUE(other->Get<TriggerArea>()->enabled) << "without determination a click does nothing";
    EXPECT_FLOAT_EQ(other->localScale.x, 150);
}

TEST_F(Morning, WithNoCandidateLeftASwapWarnsAndTheCardStaysHidden) {
    // Cuts the pool of aimed cards down to kinds that are already on offer, so a swap finds no
    // candidate. The break adds a pooled card only once even if several offered cards share its
    // number.
    std::vector<Ref<Entity>> onOffer;
    for (const Ref<Entity>& pooled : f.cards().arrowCard)
        for (const Ref<Entity>& card : f.cards().arrow6Cards)
            if (card->Get<CardBase>()->cardNum == pooled->Get<CardBase>()->cardNum) {
                onOffer.push_back(pooled);
                break;
            }
    f.cards().arrowCard = onOffer;
    f.player().determination = 1;
    // Entry 2 is one of the six aimed cards, so its replacement has to come from the arrowCard
    // pool that was just cut down.
    Ref<Entity> card = offer()[2];
    f.ClickCard(*card);
    f.game.Seconds(1.5f);
    const auto& log = f.game.log();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const LogEntry& e) { return e.level == LogLevel::Warning && e.text == "无可用卡牌"; }));
    // The card is neither destroyed nor taken off the lists: it stays at scale 0 with its trigger
    // off, and the sizes remain 12 and 6.
    ASSERT_TRUE(card);
    EXPECT_FLOAT_EQ(card->localScale.x, 0);
    EXPECT_FALSE(card->Get<TriggerArea>()->enabled);
    EXPECT_EQ(offer().size(), 12u);
    EXPECT_EQ(f.cards().arrow6Cards.size(), 6u);
    EXPECT_EQ(f.player().determination, 0) << "the determination is spent all the same";
}

// Every deck card as the day start parks it: off screen at its own size, alive after a press
// anywhere, never the pointer's card.
void ExpectParkedDeck(NightGame& f) {
    // The press and the second after it give a parked card that still reacts to the pointer the
    // chance to grow, vanish or be picked up before the checks.
    f.game.Click(0, 0);
    f.game.Seconds(1);
    for (const Ref<Entity>& card : f.player().deck) {
        ASSERT_TRUE(card) << "a deck card that is gone";
        // World scale, so a parent's scale counts too. The margin only absorbs rounding; a card
        // left at its offer size of 150 would be far above it unless its parent shrank it.
        EXPECT_LE(card->lossyScale().x, 1.001f) << card->name;
        EXPECT_FALSE(card->Get<CardBase>()->isShow) << card->name;
    }
    EXPECT_FALSE(MouseCtrl::Instance()->onCard);
}

TEST_F(Morning, ACardHoveredWhileTheDayStartsIsParkedAtItsDeckSize) {
    // ClickCard only clicks at an entity's position, so it serves for the start-day button as
    // well, which is child 3 of the panel.
    f.ClickCard(*f.panel().GetChild(3));
    const Vec3 at = offer()[5]->position();
    f.game.Move(at.x, at.y);
    // The pointer rests on the card while the day start takes it away, then leaves. With the 8 s
    // below this makes 11.6 s, more than the 10 s StartDay() allows for a day to open.
    f.game.Seconds(3.6f);
    f.game.Move(-10, 5.8f);
    f.game.Seconds(8);
    ExpectParkedDeck(f);
}

TEST_F(Morning, TheFadingOfferTakesNoSwap) {
    f.player().determination = 2;
    f.ClickCard(*f.panel().GetChild(3));
    f.game.Seconds(1.3f);
    // The place is stored because the card itself will have moved by the second click, which aims
    // at where the card used to be.
    const Vec3 last = offer()[11]->position();
    f.ClickCard(*offer()[11]);
    // The swap would be affordable, so an unchanged 2 shows that the fading offer refused the
    // click and not that determination was short.
    EXPECT_EQ(f.player().determination, 2) << "the fading offer took a swap";
    f.game.Seconds(2.3f);
    f.game.Click(last.x, last.y);
    f.game.Seconds(8);
    ExpectParkedDeck(f);
    EXPECT_EQ(f.player().deck.size(), 13u) << "twelve offered cards and the night's card";
}

TEST_F(Morning, ASwapStartedJustBeforeTheDayStartBringsItsCardIntoTheDeck) {
    f.player().determination = 1;
    // The two clicks follow each other without a pause, so the day start overlaps a swap whose new
    // card has not yet arrived. The assertion after them confirms that the swap really began.
    f.ClickCard(*offer()[11]);
    f.ClickCard(*f.panel().GetChild(3));
    ASSERT_EQ(f.player().determination, 0);
    f.game.Seconds(10);
    ASSERT_EQ(slot(11).childCount(), 0) << "the slots are emptied into the deck";
    ExpectParkedDeck(f);
    // Still 13: the swapped card is neither lost nor counted together with its replacement.
    EXPECT_EQ(f.player().deck.size(), 13u) << "twelve offered cards and the night's card";
}

TEST(MorningTexts, TheDayCounterAndTheDeterminationShowInTheRunsLanguage) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        NightGame f(english);
        f.RecordEvents(3);
        f.SleepUntilNight();
        f.Compose();
        f.GoToMorning();
        // Both values are changed after the morning has opened, so one more frame is run for the
        // text to follow them.
        f.player().fullDetermination = 5;
        f.player().determination = 3;
        f.game.Frames(1);
        EXPECT_EQ(f.morning().GetChild(4)->Get<Text>()->text, english ? "Determination 3/5" : "决心：3/5");
        EXPECT_EQ(f.round().DayShow->Get<Text>()->text, english ? "Day 2/5" : "第2/5天");
    }
}

}  // namespace

TEST(MorningByTouch, ATapPicksOneCardAndSwapsOneWhileTheNewCardsCoolDown) {
    NightGame f(/*english=*/false, /*touch=*/true);
    f.RecordEvents(3);
    f.SleepUntilNight();
    f.game.Seconds(1);
    // Each pick fills the next field: cardBase set and cardEffect1 empty means exactly one pick
    // came from this touch.
    f.Hold(f.cards().chooseCard[1]->position(), 0.2f);
    EXPECT_TRUE(f.cards().cardBase) << "on touch the finger reaching the card is the tap";
    EXPECT_FALSE(f.cards().cardEffect1) << "the next offer's card under the finger is still cooling down";
    // One of the night's four picks was made by the tap above, so three remain.
    f.Compose(/*picks=*/3);
    f.GoToMorning();
    f.player().determination = 2;
    f.Hold(f.emotions().dayChooseCard[7]->position(), 0.2f);
    f.game.Seconds(1.5f);
    EXPECT_EQ(f.player().determination, 1);
    EXPECT_EQ(f.emotions().dayChooseCard.size(), 12u);
}

TEST(MorningByTouch, AFingerHeldOnTheOfferMakesOnePickAtNightAndOneSwapInTheMorning) {
    NightGame f(/*english=*/false, /*touch=*/true);
    f.RecordEvents(3);
    f.SleepUntilNight();
    f.game.Seconds(1);
    // Six seconds are long enough for the next offer to appear under the resting finger, unlike
    // the 0.2 s tap of the test before.
    f.Hold(f.cards().chooseCard[1]->position(), 6);
    EXPECT_TRUE(f.cards().cardBase);
    EXPECT_FALSE(f.cards().cardEffect1) << "the next offer came under the finger and was not picked";
    f.Compose(/*picks=*/3);
    f.GoToMorning();
    // Three determination leave two to spare, so a held finger that kept swapping would show as a
    // value below 2.
    f.player().determination = 3;
    f.Hold(f.emotions().dayChooseCard[7]->position(), 4);
    f.game.Seconds(1.5f);
    EXPECT_EQ(f.player().determination, 2);
}
