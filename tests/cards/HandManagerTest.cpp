// The hand: drawing with its limit and refill, discarding, and the layout along the curve.
#include "tests/cards/CardTable.h"

#include "platform/Time.h"

namespace {
// Knot reads the curve as it is now. The hand moves the end knots with the number of cards, so the
// values can differ from those in BuildHand.
class HandTest : public CardTable {
protected:
    void SetUp() override { Build(); }
    Spline& Curve() { return *hand->handCurve; }
    Vec3 Knot(int i) { return Curve().GetKnot(i).position; }
};

// One card is in the hand and the limit is 3, so a draw of three brings two, and 4 - 2 = 2 entries
// stay in the pile.
TEST_F(HandTest, DrawingStopsAtTheHandLimitAndLeavesThePile) {
    hand->maxHandSize = 3;
    Deal();
    FillDeck(4);
    player->haveCard = player->deck;
    hand->DrawCard(3);
    game.Seconds(1);
    EXPECT_EQ(hand->handCard.size(), 3u);
    EXPECT_EQ(player->haveCard.size(), 2u);
    EXPECT_EQ(hand->card, hand->handCard.back());
    EXPECT_TRUE(Base(*hand->card).isOnHand);
}

TEST_F(HandTest, AnEmptyPileIsRefilledWithASquashBeforeTheDraw) {
    FillDeck(3);
    Entity& consumed = scene->CreateTemplate("consumed");
    // A consumed card stays in the deck but must not come back with a refill. Of the four entries
    // three go to the pile, and the draw leaves two.
    consumed.Add<CardBase>()._isConsume = true;
    player->deck.push_back(consumed.ref());
    player->deckNum = 4;
    Entity& pile = *hand->spawnPoint;
    hand->DrawCard(1);
    // In the middle of the squash: the pile is wide and flat, and no card has come yet. The draw
    // waits for the refill and is done by 0.55 s.
    game.Seconds(0.2f);
    EXPECT_TRUE(hand->handCard.empty());
    EXPECT_GT(pile.localScale.x, 1.25f);
    EXPECT_LT(pile.localScale.z, 0.1f);
    game.Seconds(0.35f);
    ASSERT_EQ(hand->handCard.size(), 1u);
    EXPECT_EQ(player->haveCard.size(), 2u);
    for (const Ref<Entity>& entry : player->haveCard) EXPECT_NE(entry, &consumed);
    game.Seconds(0.5f);
    EXPECT_NEAR(pile.localScale.x, 1, 0.01f);
}

TEST_F(HandTest, DrawsGoOnDuringTheHitPause) {
    FillDeck(3);
    player->haveCard = player->deck;
    // With the time scale at 0 scaled time stands still, so the draws must not be timed by it.
    Time::SetTimeScale(0);
    hand->DrawCard(3);
    game.Seconds(0.5f);
    // Put back before the check, so the stopped clock is not left behind.
    Time::SetTimeScale(1);
    EXPECT_EQ(hand->handCard.size(), 3u);
}

TEST_F(HandTest, ADrawFromADeckWithNothingLeftDrawsNothing) {
    hand->DrawCard(2);
    // Longer than the refill takes in the test above, so a late draw would be noticed.
    game.Seconds(1.5f);
    EXPECT_TRUE(hand->handCard.empty());
}

TEST_F(HandTest, ASingleCardRestsInTheMiddle) {
    Entity& card = Deal();
    game.Frames(1);
    EXPECT_NEAR(Knot(0).x, -6, 1e-4f);
    EXPECT_NEAR(Knot(2).x, 6, 1e-4f);
    EXPECT_NEAR(Knot(0).y, -5.5f, 1e-4f);
    EXPECT_NEAR(Knot(2).y, -5.5f, 1e-4f);
    const Vec3 middle = Curve().EvaluatePosition(0.5f);
    EXPECT_NEAR(Base(card).startPos.x, middle.x, 1e-4f);
    EXPECT_NEAR(Base(card).startPos.y, middle.y, 1e-4f);
    EXPECT_NEAR(Base(card).startQuater, 0, 0.01f);
    EXPECT_EQ(Base(card).startSort, 5);
}

TEST_F(HandTest, AFullHandSpreadsFromEndToEndOfANarrowerCurve) {
    for (int i = 0; i < 10; ++i) Deal();
    game.Frames(1);
    // Ten cards pull each end in by 6 - 3.75 = 2.25 and down by 0.225, compared with a single
    // card.
    EXPECT_NEAR(Knot(0).x, -3.75f, 1e-4f);
    EXPECT_NEAR(Knot(2).x, 3.75f, 1e-4f);
    EXPECT_NEAR(Knot(0).y, -5.725f, 1e-4f);
    EXPECT_NEAR(Knot(2).y, -5.725f, 1e-4f);
    for (int i = 0; i < 10; ++i) {
        const CardBase& base = Base(*hand->handCard[i]);
        // The curve is split into ten slots of 0.1 and each card sits in the middle of its slot,
        // from 0.05 to 0.95.
        const float t = 0.05f + 0.1f * static_cast<float>(i);
        const Vec3 p = Curve().EvaluatePosition(t);
        EXPECT_NEAR(base.startPos.x, p.x, 1e-4f) << i;
        EXPECT_NEAR(base.startPos.y, p.y, 1e-4f) << i;
        EXPECT_EQ(base.startSort, 5 + 3 * i);
        EXPECT_EQ(hand->handCard[i]->Get<SpriteRenderer>()->sortingOrder, 5 + 3 * i);
        // The fan: cards lean along the curve, outward on both sides.
        const Vec3 tangent = Curve().EvaluateTangent(t);
        EXPECT_NEAR(base.startQuater, math::SignedAngle({1, 0}, tangent.xy()), 0.01f) << i;
    }
    // The angles change sign across the hand: positive on the left, where the curve climbs, and
    // negative on the right, where it falls.
    EXPECT_GT(Base(*hand->handCard[0]).startQuater, 5);
    EXPECT_LT(Base(*hand->handCard[9]).startQuater, -5);
}

TEST_F(HandTest, RestingPlacesFollowTheCurveAndTheHandSize) {
    Entity& card = Deal();
    Deal();
    game.Frames(1);
    const Vec2 before = Base(card).startPos;
    // This is a copy, so the raised knot takes effect only through SetKnot.
    Spline::Knot middle = Curve().GetKnot(1);
    middle.position.y += 1;
    Curve().SetKnot(1, middle);
    game.Frames(1);
    // The card lies beside the middle knot and not on it, so it rises by a little less than 1; the
    // tolerance allows for that.
    EXPECT_NEAR(Base(card).startPos.y, before.y + 1, 0.2f);
    EXPECT_NEAR(Base(card).startPos.x, before.x, 0.2f);

    hand->maxHandSize = 4;  // wider spacing
    game.Frames(1);
    EXPECT_LT(Base(card).startPos.x, before.x - 0.5f);
}

TEST_F(HandTest, CardsAfterTheHeldCardKeepTheirRestingValues) {
    std::vector<Entity*> cards;
    for (int i = 0; i < 5; ++i) cards.push_back(&Deal());
    game.Seconds(1);
    const CardBase& fourth = Base(*cards[3]);
    const Vec2 before = fourth.startPos;
    const int sortBefore = fourth.startSort;
    // The pointer's state is set by hand here, without a real hover or press.
    mouse->onCard = cards[2]->ref();
    mouse->isCheck = true;  // held: the pointer keeps it
    Deal();
    game.Frames(1);
    EXPECT_EQ(fourth.startPos, before);
    EXPECT_EQ(fourth.startSort, sortBefore);
    // The layout stops at the held card, so the new card at the end has had no place yet and keeps
    // its initial 0. The held card itself still gets one, as the next check shows.
    EXPECT_EQ(Base(*hand->handCard.back()).startSort, 0);
    EXPECT_NE(Base(*cards[2]).startPos, Vec2{});

    mouse->onCard = nullptr;
    mouse->isCheck = false;
    game.Frames(1);
    // With the pointer free again the layout covers all six cards, and the fourth moves.
    EXPECT_NE(fourth.startPos, before);
}

TEST_F(HandTest, EndOfTurnDiscardsRightToLeftAndKeepsInsistingCards) {
    // Refs, because three of these cards are destroyed before the last checks.
    std::vector<Ref<Entity>> cards;
    for (int i = 0; i < 4; ++i) cards.push_back(Deal().ref());
    Base(*cards[1]).isInsist = true;
    game.Frames(1);
    hand->DisCardAll();
    // The rightmost card goes within the call itself and the others follow one by one, which is
    // why its neighbour is still untouched here.
    EXPECT_TRUE(Base(*cards[3]).isDiscard);
    EXPECT_FALSE(Base(*cards[2]).isDiscard);
    game.Seconds(0.05f);
    EXPECT_TRUE(Base(*cards[2]).isDiscard);
    game.Seconds(0.1f);
    EXPECT_FALSE(Base(*cards[1]).isDiscard);
    EXPECT_TRUE(Base(*cards[1]).isOnHand);
    EXPECT_TRUE(Base(*cards[0]).isDiscard);
    ASSERT_EQ(hand->handCard.size(), 1u);
    EXPECT_EQ(hand->handCard[0], cards[1]);

    game.Seconds(1);
    EXPECT_FALSE(cards[0]);
    EXPECT_FALSE(cards[3]);
    // The card that stayed is now alone and has moved to the middle of the curve.
    EXPECT_NEAR(cards[1]->position().x, Curve().EvaluatePosition(0.5f).x, 0.01f);
}

TEST_F(HandTest, ADestroyedCardLeavesTheHandWithinAFrame) {
    Deal();
    Entity& gone = Deal();
    // Nobody takes the card out of handCard; the hand has to drop the dead entry by itself.
    Behaviour::Destroy(&gone);
    game.Frames(2);
    EXPECT_EQ(hand->handCard.size(), 1u);
}
}  // namespace
