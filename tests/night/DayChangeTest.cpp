// The change of day: the morning's cards and every composed card become the deck, the night's
// leftovers go, and the next day opens, on Friday with the final event.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/Components.h"
#include "scenes/SceneNames.h"
#include "tests/night/NightGame.h"
#include "脚本/MouseCtrl.h"
#include "脚本/事件/EventCtrl.h"

namespace {

// Looks for this very card and not for one like it, since several cards in a deck can share the
// same numbers.
bool Holds(const std::vector<Ref<Entity>>& list, const Ref<Entity>& card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

std::string Weekday(NightGame& f) { return f.round().dayShow->GetChild(0)->Get<Text>()->text; }

TEST(DayChange, TheOfferedCardsAndTheComposedOneBecomeTheDeckAndTheNextDayOpens) {
    NightGame f;
    f.RecordEvents(3);
    // The lists are copied before the night because the change of day empties or refills them. A
    // Ref tests false once its entity is destroyed, so the copies can tell later which cards are
    // gone.
    const std::vector<Ref<Entity>> records = f.cards().recordEvent;
    f.SleepUntilNight();
    f.Compose();
    const Ref<Entity> composed = f.cards().FinalCard;
    const std::vector<Ref<Entity>> picks{f.cards().cardBase, f.cards().cardEffect1, f.cards().cardEffect2,
                                         f.cards().cardExtra};
    f.GoToMorning();
    const std::vector<Ref<Entity>> offered = f.emotions().dayChooseCard;
    // Gives the day something to clear: without these cards the check that haveCard is empty could
    // pass with no reset at all.
    f.player().haveCard = f.player().deck;
    f.player().deck.front()->Get<CardBase>()->_isConsume = true;
    // Plays are counted from just before the day starts, so that only the one StartDay causes is
    // measured.
    const int dayMusic = f.plays(20);
    f.StartDay();

    const PlayerCtrl& player = f.player();
    // Six arrow cards, six others and the composed card make 13. The two smaller lists add up to
    // 12 because the composed card is in neither.
    ASSERT_EQ(player.deck.size(), 13u);
    for (const Ref<Entity>& card : offered) {
        EXPECT_TRUE(Holds(player.deck, card));
        EXPECT_TRUE(Holds(card->Get<CardBase>()->isArrow ? player.deckArrow : player.deckNoArrow, card));
        EXPECT_EQ(card->parent(), nullptr);
        EXPECT_EQ(card->position(), (Vec3{99, 99, 0}));
        EXPECT_EQ(card->localScale, Vec3::One());
        EXPECT_FALSE(card->Get<CardBase>()->isShow);
    }
    EXPECT_EQ(player.deckArrow.size(), 6u);
    EXPECT_EQ(player.deckNoArrow.size(), 6u);
    ASSERT_TRUE(composed);
    EXPECT_EQ(player.deck.back(), composed) << "the composed card is in the deck only";
    EXPECT_EQ(composed->parent(), nullptr);
    EXPECT_FALSE(composed->Get<CardBase>()->isShow);
    EXPECT_TRUE(composed->Get<TriggerArea>()->enabled);
    for (const Ref<Entity>& card : f.cards().startCard) EXPECT_TRUE(card) << "the starting templates stay";
    for (const Ref<Entity>& card : player.deck) EXPECT_FALSE(card->Get<CardBase>()->_isConsume);
    EXPECT_TRUE(player.haveCard.empty());
    EXPECT_EQ(player.determination, 0);
    for (const Ref<Entity>& pick : picks) EXPECT_FALSE(pick) << "the night's picks are destroyed";
    for (const Ref<Entity>& record : records) EXPECT_FALSE(record);
    EXPECT_EQ(f.cards().recordEvent.size(), 1u) << "only the record of the new day's first event";
    // Only the reference is cleared; the card itself lives on at the back of the deck.
    EXPECT_FALSE(f.cards().FinalCard);
    EXPECT_TRUE(f.cards().arrow6Cards.empty());
    EXPECT_TRUE(f.cards().noArrow6Cards.empty());
    EXPECT_FLOAT_EQ(f.panel().Get<Group>()->alpha, 0);
    EXPECT_FALSE(f.panel().Get<Group>()->blocksRaycasts);

    EXPECT_EQ(f.plays(20), dayMusic + 1);
    EXPECT_EQ(f.round().dayNum, 2);
    EXPECT_EQ(f.round().turnNum, 0);
    // The opening shows the new day's clock and energy, not yesterday's last turn.
    EXPECT_EQ(f.round().clock->GetChild(1)->Get<Text>()->text, "0/10回合");
    EXPECT_EQ(player.energy, player.maxEnergy);
    EXPECT_FALSE(f.round().isNight);
    EXPECT_EQ(Weekday(f), "星期二") << "EndTurn has opened the day";
    EXPECT_EQ(MouseCtrl::Instance()->entity().tag, "mouse1") << "the day's first desk event is up";
}

// Each morning brings 12 cards and each night adds one that stays: 12 + 1 = 13 after the first
// night and 12 + 2 = 14 after the second.
TEST(DayChange, ComposedCardsStayOverTheDaysWhileEachMorningsCardsAreReplaced) {
    NightGame f;
    f.RunNight();
    const Ref<Entity> firstComposed = f.player().deck.back();
    // Everything but the last card, which is the composed one and must outlive the second night.
    const std::vector<Ref<Entity>> secondDay(f.player().deck.begin(), f.player().deck.end() - 1);
    // The new day opens with a desk event that holds the pointer, so it is answered before the
    // next night is run.
    f.AnswerEvent();
    f.RunNight();

    ASSERT_EQ(f.player().deck.size(), 14u);
    EXPECT_TRUE(Holds(f.player().deck, firstComposed));
    EXPECT_NE(f.player().deck.back(), firstComposed) << "tonight's card joins it";
    // A number in extraCardNum marks a card built from two effects, so the last card is tonight's
    // and not one of the morning's.
    EXPECT_GT(f.player().deck.back()->Get<CardBase>()->extraCardNum, 0);
    for (const Ref<Entity>& card : secondDay) EXPECT_FALSE(card) << "the second morning's cards are destroyed";
    for (const Ref<Entity>& card : f.cards().startCard) EXPECT_TRUE(card);
    EXPECT_EQ(f.round().dayNum, 3);
    EXPECT_EQ(Weekday(f), "星期三");
}

TEST(DayChange, FridayOpensWithItsOwnMusicAndTheFinalEvent) {
    NightGame f;
    // Starting from day 4 means a single night leads to Friday, day 5.
    f.round().dayNum = 4;
    // Both counts are taken so the test can show that Friday's music plays in place of the usual
    // day's and not along with it.
    const int fridayMusic = f.plays(21), dayMusic = f.plays(20);
    f.RunNight();
    EXPECT_EQ(f.round().dayNum, 5);
    EXPECT_EQ(f.plays(21), fridayMusic + 1);
    EXPECT_EQ(f.plays(20), dayMusic);
    EXPECT_EQ(Weekday(f), "星期五");
    Entity& events = EventCtrl::Instance()->entity();
    // Needed before GetChild(0), which has nothing to return if no event came up. The clone's name
    // then tells which event it was made from.
    ASSERT_GT(events.childCount(), 0);
    EXPECT_EQ(events.GetChild(0)->name, EventCtrl::Instance()->FinalEvent->name + "(Clone)");
}

}  // namespace
