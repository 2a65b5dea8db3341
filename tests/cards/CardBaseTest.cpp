// The card: its text, its cost display, how it rests, hovers and previews.
#include "tests/cards/CardTable.h"

namespace {
// The helpers reach the parts of a card by child index, so they hold only as long as
// MakeCardTemplate keeps creating the children in its present order.
class CardTest : public CardTable {
protected:
    void SetUp() override { Build(); }
    Text& Description(Entity& card) { return *card.GetChild(1)->Get<Text>(); }
    Text& Cost(Entity& card) { return *card.GetChild(2)->GetChild(0)->Get<Text>(); }
    int Order(Entity& e) { return e.Get<SpriteRenderer>()->sortingOrder; }
};

// A name in braces is replaced wherever it occurs if its number is above zero. In the third row
// buff is 0, so {buff} stays as written while {health} becomes 5. In the last row all numbers are
// 1, yet nothing changes, because {buff1} and {debuff} are not names the card knows.
TEST_F(CardTest, PlaceholdersAreFilledOnlyForPositiveNumbers) {
    struct Case {
        const char* text;
        int buff, debuff1, health;
        const char* expected;
    } cases[] = {
        {"+{buff} then lock {debuff1}", 2, 3, 0, "+2 then lock 3"},
        {"+{buff} and {buff} again", 4, 0, 0, "+4 and 4 again"},
        {"+{buff}, {health} health", 0, 0, 5, "+{buff}, 5 health"},
        {"{buff1}{debuff}", 1, 1, 1, "{buff1}{debuff}"},
    };
    for (const Case& c : cases) {
        // A new card for each row, since a filled text has lost its placeholders. No frame runs
        // before UpdateCardText, so the call works on the text set here.
        Entity& card = Deal();
        Description(card).text = c.text;
        Base(card).buff = c.buff;
        Base(card).debuff1 = c.debuff1;
        Base(card).InsHealth = c.health;
        Base(card).UpdateCardText();
        EXPECT_EQ(Description(card).text, c.expected) << c.text;
    }
}

TEST_F(CardTest, StartUpWaitsAFrameThenKeepsTheTemplateAndFillsIt) {
    Entity& card = Deal({.energy = 2});
    Base(card).buff = 3;
    Description(card).text = "Gain {buff}";  // the language switch, within the first frame
    // The cost of 2 given to Deal has not reached currentEnergy yet; that happens in the frame run
    // below.
    EXPECT_EQ(Base(card).currentEnergy, 0);
    EXPECT_FLOAT_EQ(Base(card).cd, 0.4f);
    game.Frames(1);
    // startText keeps the braces while the visible text carries the number, so the template
    // survives being filled.
    EXPECT_EQ(Base(card).startText, "Gain {buff}");
    EXPECT_EQ(Description(card).text, "Gain 3");
    EXPECT_EQ(Base(card).currentEnergy, 2);
}

TEST_F(CardTest, CostFollowsTheFreeCardFlagAndTheEnergy) {
    // The rows share one card and run in order. The free card shows 0 in green, and the second row
    // proves that the real cost of 3 comes back afterwards. Energy 2 against cost 3 turns the text
    // red; energy equal to the cost is enough and gives black.
    struct Case {
        bool freeCard;
        int energy;
        int currentEnergy;
        Colour colour;
        const char* shown;
    } cases[] = {
        {true, 0, 0, {0, 1, 0, 1}, "0"},
        {false, 2, 3, {1, 0, 0, 1}, "3"},
        {false, 3, 3, Colour::Black(), "3"},
    };
    Entity& card = Deal({.energy = 3});
    game.Frames(2);
    for (const Case& c : cases) {
        player->freeCard = c.freeCard;
        player->energy = c.energy;
        game.Frames(2);  // the text shows last frame's cost
        EXPECT_EQ(Base(card).currentEnergy, c.currentEnergy) << c.freeCard << c.energy;
        EXPECT_EQ(Cost(card).colour, c.colour) << c.freeCard << c.energy;
        EXPECT_EQ(Cost(card).text, c.shown) << c.freeCard << c.energy;
    }
}

TEST_F(CardTest, ChildrenSortJustAboveTheCard) {
    Entity& card = Deal();
    game.Frames(1);
    // A lone card gets order 5, its badge and picture 6 and its texts 7. The hand steps by 3 from
    // card to card, so the next card starts at 8, above all the layers of this one.
    const int s = Order(card);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(card.GetChild(0)->Get<Text>()->sortingOrder, s + 2);
    EXPECT_EQ(Description(card).sortingOrder, s + 2);
    EXPECT_EQ(Order(*card.GetChild(2)), s + 1);
    EXPECT_EQ(Order(*card.GetChild(3)), s + 1);
    EXPECT_EQ(Cost(card).sortingOrder, s + 2);
}

TEST_F(CardTest, HoveredCardLiftsAndStraightensThenEasesBack) {
    // A card alone would rest upright in the middle. This first one pushes the second to the
    // right, which gives it a lean to straighten from.
    Deal();
    Entity& card = Deal();
    game.Seconds(1);
    const CardBase& base = Base(card);
    ASSERT_LT(base.startQuater, -1.f);  // the right-hand card leans right
    EXPECT_NEAR(card.rotation(), base.startQuater, 0.05f);

    // Slightly right of the middle, on the side away from the other card.
    Hover(base.startPos.x + 0.3f, base.startPos.y);
    ASSERT_EQ(mouse->onCard, &card);
    game.Seconds(0.5f);
    // Well above a resting hand: the tenth card of a full one has order 5 + 3 * 9 = 32.
    EXPECT_EQ(Order(card), 99);
    EXPECT_NEAR(card.localScale.x, 1.5f, 0.01f);
    EXPECT_NEAR(card.rotation(), 0, 0.1f);

    // This point is far above the hand, so the pointer leaves the card.
    Hover(0, 3);
    game.Seconds(1);
    EXPECT_EQ(mouse->onCard, nullptr);
    EXPECT_EQ(Order(card), base.startSort);
    EXPECT_NEAR(card.localScale.x, 1, 0.01f);
    EXPECT_NEAR(card.rotation(), base.startQuater, 0.05f);
    EXPECT_NEAR(card.position().x, base.startPos.x, 0.01f);
    EXPECT_NEAR(card.position().y, base.startPos.y, 0.01f);
}

TEST_F(CardTest, PlayedCardNoLongerReturnsToItsPlace) {
    Entity& card = Deal();
    game.Seconds(1);
    // Setting the flag alone starts no play, so the check below is about the return to the hand
    // being switched off and not about another movement.
    Base(card).isUse = true;
    KillTweens(card);  // as the play's own tweens take over
    card.SetPosition({5.5f, -2, 0});
    game.Seconds(0.5f);
    EXPECT_NEAR(card.position().x, 5.5f, 1e-4f);
    EXPECT_NEAR(card.position().y, -2, 1e-4f);
}

TEST_F(CardTest, HeldCardFollowsBelowThePointerUntilPlayed) {
    Entity& card = Deal();
    game.Seconds(1);
    Hover(Base(card).startPos.x, Base(card).startPos.y);
    game.Press();
    ASSERT_TRUE(Base(card).isFollowMouse);
    game.Move(2, 1);
    game.Seconds(1.5f);
    EXPECT_NEAR(card.position().x, 2, 0.01f);
    // The pointer is at y = 1 and the card hangs 1.2 below it: 1 - 1.2 = -0.2.
    EXPECT_NEAR(card.position().y, -0.2f, 0.01f);
    EXPECT_FALSE(Base(card).t0.empty());
    Base(card).isUse = true;
    game.Frames(1);
    EXPECT_TRUE(Base(card).t0.empty());
}

TEST_F(CardTest, PreviewShowsOnceWhileTheCardIsThePointersCard) {
    Entity& preview = scene->CreateTemplate("preview");
    preview.Add<Animator>();
    Entity& card = Deal();
    Base(card).emotionShow = preview.ref();
    game.Seconds(1);

    Hover(Base(card).startPos.x, Base(card).startPos.y);
    // The second frame matters: a card that made a preview in every hovered frame would have two
    // children in the slot by now.
    game.Frames(2);
    ASSERT_EQ(slot->childCount(), 1);
    EXPECT_EQ(slot->GetChild(0)->Get<Animator>()->lastTrigger, "show");
    EXPECT_EQ(Base(card)._emoShow, slot->GetChild(0));

    Hover(0, 3);
    game.Frames(1);
    EXPECT_EQ(slot->childCount(), 0);
    EXPECT_FALSE(Base(card)._emoShow);
}

TEST_F(CardTest, NoSecondPreviewWhenTheSlotIsTaken) {
    Entity& preview = scene->CreateTemplate("preview");
    // A bare entity is enough, because a child of any kind makes the slot count as taken.
    scene->Create("character detail", slot);
    Entity& card = Deal();
    Base(card).emotionShow = preview.ref();
    game.Seconds(1);
    Hover(Base(card).startPos.x, Base(card).startPos.y);
    game.Frames(2);
    EXPECT_EQ(slot->childCount(), 1);
    EXPECT_FALSE(Base(card)._emoShow);
}

TEST_F(CardTest, DestroyingAMovingCardStopsItsTweens) {
    Entity& card = Deal();
    // After two frames the card is still on its way from the draw pile, so it has tweens to stop.
    game.Frames(2);
    // A copy, because the card and its own list are gone when the handles are checked.
    const std::vector<Tween> running = Base(card).tweenerList;
    // With an empty list the loop at the end would pass without checking a thing.
    ASSERT_FALSE(running.empty());
    Behaviour::Destroy(&card);
    game.Frames(1);
    for (const Tween& t : running) EXPECT_FALSE(t.IsActive());
}
}  // namespace
