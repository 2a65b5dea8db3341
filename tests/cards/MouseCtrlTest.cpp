// The pointer: which card it takes, pick-up and release, paying, aiming at tiles, touch.
#include "tests/cards/CardTable.h"

#include "脚本/Ground.h"

namespace {
// Plays the pointer through simulated mouse and touch input and checks which card it takes, when a
// release counts as a play and what is paid. Each test calls Build first, with true for touch,
// then adds its tiles and cards and lets them settle where it needs a card's resting place.
// Outcomes are read from the card's base state, from mouse and from player. Touch tests also step
// frames and fixed steps by hand, since the order of overlap, take, lift and parking matters
// there.
class PointerTest : public CardTable {
protected:
    /// Deals the cards and lets them settle in their places.
    void Settle() { game.Seconds(1); }
    // Reads startPos and not the current position, so the hand place is still known after the card
    // has been dragged away.
    Vec2 Rest(Entity& card) { return Base(card).startPos; }
};

TEST_F(PointerTest, MousePressTakesTheCardAtOnceAndALowReleasePutsItBack) {
    Build();
    Entity& card = Deal({.energy = 1});
    Settle();
    const Vec2 rest = Rest(card);
    Hover(rest.x, rest.y);
    game.Press();
    EXPECT_TRUE(mouse->isCheck);
    EXPECT_TRUE(Base(card).isFollowMouse);

    // Just under -2, the height at which the next test's release is a play, so this one has to put
    // the card back.
    game.Move(rest.x, -2.2f);
    game.Seconds(0.3f);
    game.Release();
    game.Seconds(1);
    EXPECT_FALSE(Base(card).isUse);
    EXPECT_FALSE(Base(card).isFollowMouse);
    EXPECT_FALSE(mouse->isCheck);
    EXPECT_EQ(player->energy, 3);
    EXPECT_NEAR(card.position().x, rest.x, 0.01f);
    EXPECT_NEAR(card.position().y, rest.y, 0.01f);
}

TEST_F(PointerTest, ReleaseAtTheLineIsAPlayAndCostsTheCard) {
    Build();
    Entity& card = Deal({.energy = 2});
    Settle();
    // Exactly on the line, so the boundary itself belongs to the play side.
    Drag(card, 0, -2);
    EXPECT_TRUE(Base(card).isUse);
    EXPECT_EQ(player->energy, 1);
    EXPECT_FALSE(card.Get<TriggerArea>()->enabled);

    game.Seconds(0.4f);
    EXPECT_NEAR(card.position().x, 5.5f, 0.01f);
    EXPECT_NEAR(card.position().y, -2, 0.01f);
    EXPECT_NEAR(card.localScale.x, 1.5f, 0.01f);
    game.Seconds(0.3f);  // handed to the discard 0.6 s after play
    EXPECT_TRUE(Base(card).isDiscard);
    // The entity is destroyed during the next wait, so its end is checked through a Ref; the plain
    // reference card must not be used after that.
    const Ref<Entity> played = card.ref();
    game.Seconds(1.05f);
    EXPECT_FALSE(played);
    EXPECT_TRUE(hand->handCard.empty());
}

TEST_F(PointerTest, TooLittleEnergyPutsTheCardBackAndSpendsNothing) {
    Build();
    player->energy = 2;
    // Costs one more than the energy left, so the drop at y 1, well over the line, is refused for
    // its price alone.
    Entity& card = Deal({.energy = 3});
    Settle();
    Drag(card, 0, 1);
    EXPECT_FALSE(Base(card).isUse);
    EXPECT_EQ(player->energy, 2);
    game.Seconds(1);
    EXPECT_FALSE(mouse->isCheck);
    EXPECT_NEAR(card.position().y, Rest(card).y, 0.01f);
}

TEST_F(PointerTest, AFreeCardCoversOnePlay) {
    Build();
    player->freeCard = true;
    Entity& first = Deal({.energy = 3});
    // Each card costs the full 3 energy. The first leaves 3 because the flag pays, the second
    // leaves 0; a flag that stayed set would leave 3 again.
    Entity& second = Deal({.energy = 3});
    Settle();
    Drag(first, 0, 1);
    EXPECT_TRUE(Base(first).isUse);
    EXPECT_EQ(player->energy, 3);
    EXPECT_FALSE(player->freeCard);

    game.Seconds(1);
    Drag(second, 0, 1);
    EXPECT_TRUE(Base(second).isUse);
    EXPECT_EQ(player->energy, 0);
}

TEST_F(PointerTest, OfOverlappedCardsTheOneDrawnOnTopIsTaken) {
    Build();
    Entity& left = Deal();
    Entity& right = Deal();
    Settle();
    ASSERT_LT(Base(left).startSort, Base(right).startSort);
    // Halfway between the two resting places both areas lie under the pointer, so the choice falls
    // to the sort order.
    Hover((Rest(left).x + Rest(right).x) / 2, Rest(left).y);
    EXPECT_EQ(mouse->onCardList.size(), 2u);
    EXPECT_EQ(mouse->onCard, &right);
}

TEST_F(PointerTest, NoCardIsTakenWhileAPanelIsOpenOrOutsideThePlayersTurn) {
    for (bool panel : {true, false}) {
        Build();
        mouse->isOnUI = panel;
        // One condition blocks at a time: the first pass has a panel open while canCheck allows a
        // take, the second has no panel but canCheck refuses.
        round->canCheck = panel;
        Entity& card = Deal();
        Settle();
        Hover(Rest(card).x, Rest(card).y);
        game.Press();
        EXPECT_EQ(mouse->onCard, nullptr) << panel;
        EXPECT_FALSE(mouse->isCheck) << panel;
    }
}

TEST_F(PointerTest, TilesLightUpByTheAimedCardsArrowType) {
    // The flags say which of the three tiles must light up and become the target. singleEmo
    // accepts both signs, while allPos and none aim at no single tile, so nothing lights.
    struct Case {
        ArrowType type;
        bool empty, positive, negative;
    } cases[] = {
        {ArrowType::singlePos, false, true, false}, {ArrowType::singleNag, false, false, true},
        {ArrowType::singleEmp, true, false, false}, {ArrowType::singleEmo, false, true, true},
        {ArrowType::allPos, false, false, false},   {ArrowType::none, false, false, false},
    };
    for (const Case& c : cases) {
        Build();
        Entity& empty = Tile({-3, 2});
        Entity& positive = Tile({0, 2}, false);
        Entity& negative = Tile({3, 2}, true);
        Entity& card = Deal({.isArrow = true, .arrowType = c.type});
        Settle();
        Hover(Rest(card).x, Rest(card).y);
        game.Press();
        for (auto [tile, lit] : {std::pair{&empty, c.empty}, {&positive, c.positive}, {&negative, c.negative}}) {
            Hover(tile->position().x, tile->position().y);
            EXPECT_EQ(tile->Get<Ground>()->isCheck, lit) << static_cast<int>(c.type) << " " << tile->position().x;
            EXPECT_EQ(Base(card).target == tile, lit) << static_cast<int>(c.type);
            // Moves off the tile, so the next one is checked with no target left over from this
            // one.
            Hover(0, 0);
        }
    }
}

TEST_F(PointerTest, AnAimedCardPlaysOnItsTargetOnly) {
    Build();
    Entity& free = Tile({-3, 2});
    Entity& taken = Tile({3, 2}, false);
    Entity& card = Deal({.isArrow = true, .arrowType = ArrowType::singleEmp});
    Settle();
    Hover(Rest(card).x, Rest(card).y);
    game.Press();
    game.Seconds(0.6f);
    // An aimed card waits at this height instead of following the pointer; the arrow does the
    // pointing.
    EXPECT_NEAR(card.position().y, -4.75f, 0.01f);
    EXPECT_EQ(arrow->follow, &card);
    EXPECT_NEAR(mouse->cardArrow->Get<Group>()->alpha, 1, 1e-4f);

    Hover(taken.position().x, taken.position().y);
    game.Release();
    EXPECT_FALSE(Base(card).isUse);
    // Long enough for the card to return and for the short block on taking it again to pass.
    game.Seconds(1);

    Hover(Rest(card).x, Rest(card).y);
    game.Press();
    Hover(free.position().x, free.position().y);
    ASSERT_EQ(Base(card).target, &free);
    game.Release();
    EXPECT_TRUE(Base(card).isUse);
    game.Frames(2);
    EXPECT_FALSE(Base(card).target);  // the effect read it when it started
}

TEST_F(PointerTest, LeavingALitTileClearsTheTargetAndFadesTheFrame) {
    Build();
    Entity& tile = Tile({0, 2});
    Entity& card = Deal({.isArrow = true, .arrowType = ArrowType::singleEmp});
    Settle();
    Hover(Rest(card).x, Rest(card).y);
    game.Press();
    Hover(0, 2);
    ASSERT_EQ(mouse->_edgeList.size(), 1u);
    // Kept as a Ref because the list drops the frame at once while the frame itself lives on to
    // fade; the Ref then shows when it is gone.
    const Ref<Entity> frame = mouse->_edgeList[0];
    game.Seconds(0.6f);
    EXPECT_NEAR(frame->localScale.x, 1, 0.01f);
    EXPECT_NEAR(frame->GetChild(0)->Get<SpriteRenderer>()->colour.a, 1, 0.01f);

    Hover(0, 0.5f);
    EXPECT_FALSE(Base(card).target);
    EXPECT_FALSE(tile.Get<Ground>()->isCheck);
    EXPECT_TRUE(mouse->_edgeList.empty());
    game.Seconds(0.5f);
    EXPECT_NEAR(frame->localScale.x, 1.2f, 0.01f);
    game.Seconds(0.15f);
    EXPECT_FALSE(frame);

    game.Release();
    EXPECT_FALSE(Base(card).isUse);
}

TEST_F(PointerTest, AimingAcrossNeighbouringTilesKeepsTheTileReached) {
    Build();
    // Tiles closer than the pointer is wide: for a moment it overlaps both.
    Entity& first = Tile({-0.52f, 2});
    Entity& second = Tile({0.52f, 2});
    Entity& card = Deal({.isArrow = true, .arrowType = ArrowType::singleEmp});
    Settle();
    Hover(Rest(card).x, Rest(card).y);
    game.Press();
    Hover(-0.6f, 2);
    ASSERT_EQ(Base(card).target, &first);
    Hover(0, 2);  // on both
    Hover(0.6f, 2);
    // The pointer touched the second tile before it had left the first, so leaving the first must
    // not wipe the target that the second has set.
    EXPECT_EQ(Base(card).target, &second);
    EXPECT_TRUE(second.Get<Ground>()->isCheck);
    EXPECT_FALSE(first.Get<Ground>()->isCheck);
    ASSERT_EQ(mouse->_edgeList.size(), 1u);
    EXPECT_NEAR(mouse->_edgeList[0]->position().x, 0.52f, 1e-4f);
    game.Release();
    EXPECT_TRUE(Base(card).isUse);
}

TEST_F(PointerTest, TouchLiftWithoutACardParksThePointer) {
    Build(true);
    game.Touch(1, 1);
    EXPECT_NEAR(mouse->entity().position().x, 1, 1e-4f);
    game.UntilFixedStep();
    game.Lift();
    EXPECT_EQ(mouse->entity().position(), MouseCtrl::parkedPosition);
    game.Move(-1, -1);  // the pointer moves only while the finger is down
    game.Frames(2);
    EXPECT_EQ(mouse->entity().position(), MouseCtrl::parkedPosition);
}

TEST_F(PointerTest, TouchTakesACardOnlyAboveTheHandAndPlaysItOnLift) {
    Build(true);
    Entity& card = Deal();
    Settle();
    game.Touch(Rest(card).x, Rest(card).y);
    game.UntilFixedStep();
    game.Frames(1);
    EXPECT_EQ(mouse->onCard, &card);
    EXPECT_FALSE(mouse->isCheck);  // still in the hand

    game.Move(Rest(card).x, -1.9f);
    game.Frames(1);
    EXPECT_TRUE(mouse->isCheck);
    game.Seconds(0.5f);
    game.Lift();
    EXPECT_TRUE(Base(card).isUse);
    // The pointer stays put in the frame of the lift and parks in the next one. Parking at once
    // would take it off the tile that an aimed card is released over.
    EXPECT_NE(mouse->entity().position(), MouseCtrl::parkedPosition);
    game.Frames(1);
    EXPECT_EQ(mouse->entity().position(), MouseCtrl::parkedPosition);
}

TEST_F(PointerTest, AFingerSlidingUpFromACardKeepsItUntilItIsTakenAboveTheHand) {
    Build(true);
    Entity& card = Deal();
    Settle();
    game.Touch(Rest(card).x, Rest(card).y);
    game.UntilFixedStep();
    game.UntilFixedStep();
    // A slow slide: the finger leaves the card's area well below the line.
    for (float y = Rest(card).y; y < -1.5f; y += 0.05f) {
        // The last step lands between -1.55 and -1.5, above the line, so the lift counts as a
        // play.
        game.Move(Rest(card).x, y);
        game.Frames(1);
    }
    EXPECT_TRUE(mouse->isCheck);
    EXPECT_TRUE(Base(card).isFollowMouse);
    game.Seconds(0.5f);
    game.Lift();
    EXPECT_TRUE(Base(card).isUse);
}

TEST_F(PointerTest, TouchReleaseOfAnAimedCardPlaysItOnItsTargetAndThenParksThePointer) {
    Build(true);
    Entity& tile = Tile({0, 2});
    Entity& card = Deal({.isArrow = true, .arrowType = ArrowType::singleEmp});
    Settle();
    game.Touch(Rest(card).x, Rest(card).y);
    game.UntilFixedStep();
    game.Move(Rest(card).x, -2.9f);
    game.Frames(2);
    ASSERT_TRUE(mouse->isCheck);
    game.Move(0, 2);
    game.UntilFixedStep();
    game.Frames(1);
    game.Lift();
    EXPECT_TRUE(Base(card).isUse) << "played on the tile the finger was lifted over";
    EXPECT_NEAR(mouse->entity().position().y, 2, 1e-4f);
    game.Frames(1);
    EXPECT_EQ(mouse->entity().position(), MouseCtrl::parkedPosition);
    game.UntilFixedStep();
    EXPECT_FALSE(tile.Get<Ground>()->isCheck) << "the tile saw the pointer leave";
}

TEST_F(PointerTest, AReleasedCardCannotBeTakenAgainForAFifthOfASecond) {
    Build();
    Entity& card = Deal();
    Settle();
    Hover(Rest(card).x, Rest(card).y);
    game.Press();
    game.Release();
    // Three frames fall inside the block of a fifth of a second, so the next press takes nothing.
    game.Frames(3);
    game.Press();
    EXPECT_FALSE(Base(card).isFollowMouse);
    game.Release();
    // 0.25 s is past the block even when it is counted from the second release.
    game.Seconds(0.25f);
    game.Press();
    EXPECT_TRUE(Base(card).isFollowMouse);
}
}  // namespace
