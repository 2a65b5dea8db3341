// The deck view: its buttons open the whole deck or the draw pile in play mode, lay the cards
// out one by one in the panel's slots, and the panel's close button returns to play; the
// buttons shrink back whenever the pointer leaves them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Components.h"
#include "scenes/SceneNames.h"
#include "tests/night/NightGame.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PanelMode.h"
#include "脚本/UI/DeckShow.h"

namespace {

// The fixture holds no pointers of its own into the scene: every accessor walks down from the
// panel or the player again at each call. That matters because opening and closing the view
// creates and destroys the cards the tests look at.
class DeckView : public ::testing::Test {
protected:
    void SetUp() override { Play(); }
    /// A player turn: the pointer in play mode, no turn change running.
    void Play() {
        SetPanelMode(false);
        f.round().isInSwitch = false;
    }
    // The position is copied before the click, and the pointer is then taken off the button.
    // Running on to a fixed step with the pointer away keeps a resting pointer from hovering or
    // pressing whatever the panel brings up there.
    void Click(const char* path) {
        const Vec3 at = f.game.Find(path)->position();
        f.game.Click(at.x, at.y);
        f.game.Move(-10, 5.8f);
        f.game.UntilFixedStep();
    }
    Entity& panel() { return *f.game.Find(names::deckPanel); }
    // Three first-child steps lead from the panel to the parent of the slots; slot i is expected
    // to hold shown card i.
    Entity& slot(int i) { return *panel().GetChild(0)->GetChild(0)->GetChild(0)->GetChild(i); }
    // The close button's trigger doubles as the sign that the layout has finished: it stays off
    // while cards are still being added.
    bool closeActive() { return panel().GetChild(1)->Get<TriggerArea>()->enabled; }
    // This is the live list and not a copy, so its size grows between two calls while the cards
    // are being laid out.
    std::vector<Ref<Entity>>& shown() { return f.player().deckCardUI; }
    NightGame f;
};

TEST_F(DeckView, ADeckOfAnySizeShowsEveryCardInsideThePanelUnderItsButtonsName) {
    // More cards than the view ever had slots for.
    std::vector<Ref<Entity>>& deck = f.player().deck;
    // Repeats the deck from its front until it holds 34 entries, so it must not start empty. With
    // 10 cards at first, entry 10 would be card 0 again and entry 33 card 3. The repeats refer to
    // the same entities, so only the number of shown cards is compared.
    for (std::size_t i = 0; deck.size() < 34; ++i) deck.push_back(deck[i]);
    Click(names::deckButton);
    // At one card every 0.04 s, 34 cards need about 1.4 s.
    f.game.Seconds(2);
    ASSERT_EQ(shown().size(), deck.size());
    EXPECT_TRUE(closeActive());
    EXPECT_EQ(panel().GetChild(2)->Get<Text>()->text, f.game.Find(names::deckButton)->GetChild(0)->Get<Text>()->text);
    // Half the panel's size in world units. The x scale serves both axes, which relies on uniform
    // scaling, and the checks below measure from the world origin, so they also rely on the panel
    // being centred there.
    const Vec2 half = panel().Get<Image>()->size * (panel().lossyScale().x / 2);
    for (const Ref<Entity>& card : shown()) {
        const Vec2 size = card->Get<SpriteRenderer>()->size * (card->lossyScale().x / 2);
        EXPECT_LE(std::abs(card->position().x) + size.x, half.x);
        EXPECT_LE(std::abs(card->position().y) + size.y, half.y);
    }
}

TEST_F(DeckView, TheWholeDeckOpensCardByCardAndItsCloseButtonReturnsToPlay) {
    // Play counts add up over the whole game, so the test compares with a count taken just before
    // the click.
    const int clicks = f.plays(10);
    Click(names::deckButton);
    EXPECT_EQ(f.plays(10), clicks + 1);
    EXPECT_EQ(MouseCtrl::Instance()->entity().tag, "mouse1");
    EXPECT_TRUE(MouseCtrl::Instance()->isOnUI);
    EXPECT_TRUE(panel().Get<Group>()->blocksRaycasts);
    EXPECT_LT(shown().size(), f.player().deck.size()) << "one card every 0.04 s";
    EXPECT_FALSE(closeActive());
    Click(names::deckPanel);  // the close button is not ready yet
    EXPECT_FLOAT_EQ(panel().Get<Group>()->alpha, 1);

    // Enough for 20 cards at 0.04 s each; a larger starting deck would need a longer wait.
    f.game.Seconds(0.8f);
    ASSERT_EQ(shown().size(), f.player().deck.size());
    for (size_t i = 0; i < shown().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown()[i]->parent(), &slot(static_cast<int>(i)));
        // The view shows clones in deck order, so the names match the deck's cards apart from the
        // suffix.
        EXPECT_EQ(shown()[i]->name, f.player().deck[i]->name + "(Clone)");
        EXPECT_TRUE(shown()[i]->Get<CardBase>()->isShow);
        EXPECT_FLOAT_EQ(shown()[i]->localScale.x, 150);
    }
    EXPECT_TRUE(closeActive());

    // Kept as a Ref so that the test can still ask, after the panel has closed, whether the card
    // was destroyed.
    Ref<Entity> card = shown()[0];
    f.ClickCard(*card);
    f.game.Seconds(0.5f);
    EXPECT_TRUE(card && card->Get<TriggerArea>()->enabled) << "no determination by day: nothing is swapped";

    const Vec3 close = panel().GetChild(1)->position();
    f.game.Click(close.x, close.y);
    f.game.Seconds(0.3f);
    EXPECT_FALSE(card);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(MouseCtrl::Instance()->entity().tag, "mouse");
    EXPECT_FALSE(MouseCtrl::Instance()->isOnUI);
    EXPECT_FLOAT_EQ(panel().Get<Group>()->alpha, 0);
}

TEST_F(DeckView, TheDrawPileShowsOnlyTheCardsNotYetDrawnAndAnEmptyOneClosesAtOnce) {
    // Card 7 is put before card 3 on purpose: the view has to follow the pile's own order, and
    // sorting by deck position would fail here. The deck needs at least eight cards for this.
    f.player().haveCard = {f.player().deck[7], f.player().deck[3]};
    Click(names::pileButton);
    f.game.Seconds(0.3f);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0]->name, f.player().deck[7]->name + "(Clone)");
    EXPECT_EQ(shown()[1]->name, f.player().deck[3]->name + "(Clone)");

    const Vec3 close = panel().GetChild(1)->position();
    f.game.Click(close.x, close.y);
    f.game.Move(-10, 5.8f);
    f.game.Seconds(0.5f);
    f.player().haveCard.clear();
    Click(names::pileButton);
    // Checked straight after the click, with no time for a layout. With a filled deck the close
    // button is still off at this moment.
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(closeActive()) << "nothing to lay out";
}

TEST_F(DeckView, TheButtonsDoNothingWhileATurnChanges) {
    f.round().isInSwitch = true;
    Click(names::deckButton);
    f.game.Seconds(0.5f);
    EXPECT_TRUE(shown().empty());
    EXPECT_FLOAT_EQ(panel().Get<Group>()->alpha, 0);
    EXPECT_EQ(MouseCtrl::Instance()->entity().tag, "mouse");
}

TEST_F(DeckView, ParkedDeckCardsShowInTheirSlots) {
    // After a night the deck cards lie parked off screen. The desk event is answered first and
    // play mode set again, since the deck button needs both the pointer and a turn that is not
    // changing.
    f.RunNight();
    f.AnswerEvent();
    Play();
    Click(names::deckButton);
    f.game.Seconds(1);
    // 13 cards at 0.04 s take about 0.5 s. The exact position check below would catch a clone that
    // kept the parked place of its original.
    ASSERT_EQ(shown().size(), 13u);
    for (size_t i = 0; i < shown().size(); ++i)
        EXPECT_EQ(shown()[i]->position(), slot(static_cast<int>(i)).position()) << i;
}

TEST(DeckViewButtons, ShrinkBackWhenThePointerLeavesAfterAPanelTookIt) {
    for (bool touch : {false, true}) {
        for (const char* path : {names::deckButton, names::pileButton}) {
            SCOPED_TRACE(std::string(path) + (touch ? " touch" : " mouse"));
            NightGame f(false, touch);
            // Rested on while a turn changes, when it grows but takes no click; then the
            // phase's event takes the pointer into panel mode before it leaves.
            f.round().isInSwitch = true;
            SetPanelMode(false);
            Entity& button = *f.game.Find(path);
            const Vec3 at = button.position();
            if (touch)
                f.game.Touch(at.x, at.y);
            else
                f.game.Move(at.x, at.y);
            f.game.UntilFixedStep();
            f.game.Seconds(0.3f);
            // Fatal on purpose: if the button never grew, finding it at scale 1 later would prove
            // nothing.
            ASSERT_FLOAT_EQ(button.localScale.x, 1.2f);
            // Panel mode has to come before the pointer leaves, because the leave must still be
            // handled while the button can no longer be used.
            SetPanelMode(true);
            if (touch)
                f.game.Lift();
            else
                f.game.Move(-10, 5.8f);
            f.game.UntilFixedStep();
            f.game.Seconds(0.3f);
            EXPECT_FLOAT_EQ(button.localScale.x, 1);
            EXPECT_FALSE(button.Get<DeckShow>()->isOn) << "nor may it take a click later";
        }
    }
}

}  // namespace
