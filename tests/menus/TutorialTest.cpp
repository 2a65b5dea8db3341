// The tutorial panel on the real game scene: it opens when "IsTeach" is set, its page
// buttons turn one page at a time and dim at either end, the last page reveals the start
// button once, and the start button closes the panel and opens the first day.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "platform/Settings.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"
#include "脚本/CardBase.h"
#include "脚本/HandManager.h"
#include "脚本/MouseCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/TeacherCtrl.h"

namespace {

// kStart lies midway between the two page buttons at the same height, and kAway is above all
// three, so a pointer resting there is on none of them.
constexpr Vec2 kNext{4.8f, -3.5f};
constexpr Vec2 kPrevious{-4.8f, -3.5f};
constexpr Vec2 kStart{0, -3.5f};
constexpr Vec2 kAway{0, 1.5f};

class Tutorial : public testing::Test {
protected:
    // The setting is written before the scene loads, because the panel is open or absent from the
    // day's opening on. This always turns it on, which is why the test with the setting off does
    // not use the fixture.
    void Open(bool touch = false) {
        Settings::SetInt("IsTeach", 1);
        ASSERT_TRUE(RegisterScenes({.touch = touch}));
        game.LoadScene(1);
        game.Seconds(2.6f);  // the first page's title and text are in
    }
    Entity& Panel() { return *game.Find(names::tutorial); }
    // The panel's children are used by position: 0 holds the pages, 1 is the next button, 2 the
    // previous one and 3 the start button. Reordering them in the scene breaks these tests.
    Entity& Pages() { return *Panel().GetChild(0); }
    int PageCount() { return Pages().childCount(); }
    float Alpha(Entity& e) { return e.Get<Group>()->alpha; }
    /// The index of the page fully shown, or -1.
    int Shown() {
        // The comparison with 1 is exact, so a page still fading does not count and the result
        // between two pages is -1. Let the fades end before calling this.
        for (int i = 0; i < PageCount(); ++i)
            if (Alpha(*Pages().GetChild(i)) == 1) return i;
        return -1;
    }
    void Click(Vec2 at) {
        game.Click(at.x, at.y);
        game.Move(kAway.x, kAway.y);
        // The wait is also longer than the quarter second in which a second press is ignored, so
        // clicks made through this helper each count.
        game.Seconds(0.3f);  // the page's fades end
    }
    Entity& StartButton() { return *Panel().GetChild(3); }
    TestGame game;
};

TEST_F(Tutorial, OpensInPanelModeWhenTheSettingIsOnAndRevealsItsFirstPage) {
    Open();
    EXPECT_TRUE(Panel().activeSelf());
    EXPECT_EQ(Alpha(Panel()), 1);
    EXPECT_EQ(MouseCtrl::Instance()->entity().tag, "mouse1");
    EXPECT_TRUE(MouseCtrl::Instance()->isOnUI);
    Entity& first = *Pages().GetChild(0);
    EXPECT_FLOAT_EQ(Alpha(*first.GetChild(0)), 1);
    EXPECT_FLOAT_EQ(Alpha(*first.GetChild(1)), 1);
    // With the tutorial off the day's log line is there within 2.1 s of loading; by now 5.6 s have
    // passed, so its absence means the day is held back.
    game.Seconds(3);
    EXPECT_FALSE(game.Logged("结束回合")) << "the day waits for the start button";
}

// Holding for 3 s would turn several pages if the button repeated or read the finger's state
// instead of its press.
TEST_F(Tutorial, AFingerHeldOnNextTurnsOnePageOnly) {
    Open(/*touch=*/true);
    game.Touch(kNext.x, kNext.y);
    game.Seconds(3);
    game.Lift();
    game.Seconds(0.3f);
    EXPECT_EQ(Shown(), 1);
}

TEST(TutorialOff, WithTheSettingOffTheDayOpensWithoutThePanel) {
    TestGame game;
    Settings::SetInt("IsTeach", 0);
    ASSERT_TRUE(RegisterScenes({}));
    game.LoadScene(1);
    game.Seconds(2.1f);
    EXPECT_FALSE(game.Find(names::tutorial)->activeSelf());
    EXPECT_TRUE(game.Logged("结束回合"));
}

TEST_F(Tutorial, PagesTurnOneAtATimeAndTheButtonsDimAtEitherEnd) {
    Open();
    Entity& next = *Panel().GetChild(1);
    Entity& previous = *Panel().GetChild(2);
    // With three pages or more, page 1 is neither the first nor the last, so the previous button
    // can be seen at full alpha between the two ends.
    ASSERT_GE(PageCount(), 3);
    EXPECT_EQ(Shown(), 0);
    Click(kPrevious);
    EXPECT_EQ(Shown(), 0) << "the dimmed previous button ignores the pointer";
    EXPECT_FALSE(previous.Get<TeacherCtrl>()->isOn);

    Click(kNext);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Alpha(previous), 1);
    Click(kPrevious);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FLOAT_EQ(Alpha(previous), 0.3f);
    EXPECT_FALSE(previous.Get<Group>()->blocksRaycasts);

    // From page 0 this makes one click fewer than there are pages: with three pages i is 1 and 2,
    // and page 2 is the last.
    for (int i = 1; i < PageCount(); ++i) Click(kNext);
    EXPECT_EQ(Shown(), PageCount() - 1);
    EXPECT_FLOAT_EQ(Alpha(next), 0.3f);
    Click(kNext);
    EXPECT_EQ(Shown(), PageCount() - 1) << "nothing beyond the last page";
}

TEST_F(Tutorial, ArrowKeysTurnPagesAsTheButtonsDoAndEnterStartsTheWeekOnlyFromTheLastPage) {
    Open();
    const auto press = [&](Key key) {
        game.Key(key);
        game.Seconds(0.3f);
    };
    press(Key::Left);
    EXPECT_EQ(Shown(), 0) << "refused as the dimmed previous button is";
    // Nothing is checked at once: had Enter started the week, the page checks or the missing log
    // line below would show it.
    press(Key::Enter);
    press(Key::Right);
    EXPECT_EQ(Shown(), 1);
    press(Key::Left);
    EXPECT_EQ(Shown(), 0);
    for (int i = 1; i < PageCount(); ++i) press(Key::Right);
    // One press more than there are pages left, which must be refused as the dimmed next button
    // is.
    press(Key::Right);
    EXPECT_EQ(Shown(), PageCount() - 1);
    EXPECT_FALSE(game.Logged("结束回合")) << "Enter before the start button shows does nothing";
    press(Key::Enter);
    // The panel closes 0.9 s after the click and the day opens 0.5 s later, 1.4 s in all, so 1.5 s
    // is just enough.
    game.Seconds(1.5f);
    EXPECT_TRUE(game.Logged("结束回合")) << "the start button's click opened the day";
    EXPECT_FALSE(Panel().activeSelf());
}

TEST_F(Tutorial, TwoPressesWithinAQuarterSecondTurnOnePage) {
    Open();
    // This uses the game's own click instead of the fixture's, which would wait 0.3 s and so let
    // the second press count.
    game.Click(kNext.x, kNext.y);
    game.Press();
    game.Release();
    game.Seconds(0.3f);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(Tutorial, TheLastPageRevealsTheStartButtonOnce) {
    Open();
    EXPECT_FALSE(StartButton().Get<TriggerArea>()->enabled);
    for (int i = 1; i < PageCount(); ++i) Click(kNext);
    // The start button comes in after the last page, so it needs time beyond the page's own fades.
    game.Seconds(0.3f);
    TeacherCtrl& next = *Panel().GetChild(1)->Get<TeacherCtrl>();
    EXPECT_EQ(next.startBtn, &StartButton());
    EXPECT_EQ(Alpha(StartButton()), 1);
    EXPECT_TRUE(StartButton().Get<TriggerArea>()->enabled);

    Click(kPrevious);
    // The check comes three frames after the click because a pulse of the scale would be over once
    // the fixture's Click had waited.
    game.Click(kNext.x, kNext.y);
    game.Frames(3);
    EXPECT_FLOAT_EQ(StartButton().localScale.x, 1) << "no second reveal: no pulse";
}

// The parameter is true for touch. It has to go to both Open and Press, so that the scene is set
// up for the same input the test then uses.
class TutorialStart : public Tutorial, public testing::WithParamInterface<bool> {
protected:
    /// A click with the mouse, or a tap with a finger that is then lifted.
    void Press(Vec2 at) {
        if (!GetParam()) return game.Click(at.x, at.y);
        game.Touch(at.x, at.y);
        // The finger stays down until a fixed step has passed, so the step sees the touch before
        // it is lifted.
        game.UntilFixedStep();
        game.Lift();
    }
};

TEST_P(TutorialStart, TheStartButtonClosesThePanelAndOpensTheFirstDay) {
    Open(GetParam());
    for (int i = 1; i < PageCount(); ++i) {
        Press(kNext);
        game.Seconds(0.3f);
    }
    game.Seconds(0.3f);
    ASSERT_EQ(Shown(), PageCount() - 1);
    Press(kStart);
    // The two waits close in on the 0.9 s: panel mode still holds at 0.8 s and is gone at 0.95 s.
    // The last wait reaches 1.45 s, just past the 1.4 s at which the day opens.
    game.Seconds(0.8f);
    EXPECT_EQ(MouseCtrl::Instance()->entity().tag, "mouse1");
    game.Seconds(0.15f);
    EXPECT_EQ(MouseCtrl::Instance()->entity().tag, "mouse") << "play mode 0.9 s after the click";
    EXPECT_FALSE(MouseCtrl::Instance()->isOnUI);
    EXPECT_FALSE(Panel().activeSelf());
    EXPECT_FALSE(game.Logged("结束回合"));
    game.Seconds(0.5f);
    EXPECT_TRUE(game.Logged("结束回合")) << "the first day opens 0.5 s after the panel closes";
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, TutorialStart, testing::Bool());

TEST_F(Tutorial, WhileOpenTheHandsCardsCannotBePickedUp) {
    Open();
    // The round is made to accept cards and the hand is filled by hand, so that panel mode is all
    // that stands between the press and the card. The second half repeats the press without it, to
    // prove that the card could be taken.
    RoundCtrl::Instance()->canCheck = true;
    HandManager::Instance()->DrawCard(3);
    game.Seconds(1.5f);
    ASSERT_FALSE(HandManager::Instance()->handCard.empty());
    const Vec3 card = HandManager::Instance()->handCard.front()->position();
    game.Move(card.x, card.y);
    game.Frames(1);
    game.UntilFixedStep();
    game.Press();
    game.Frames(2);
    EXPECT_FALSE(MouseCtrl::Instance()->isCheck);
    game.Release();

    // The same press in play mode takes the card.
    MouseCtrl::Instance()->entity().tag = "mouse";
    MouseCtrl::Instance()->isOnUI = false;
    // The pointer leaves the card and comes back, so the second press starts from a fresh hover as
    // the first one did.
    game.Move(kAway.x, kAway.y);
    game.Seconds(0.2f);
    game.Move(card.x, card.y);
    game.Frames(1);
    game.UntilFixedStep();
    game.Press();
    game.Frames(2);
    EXPECT_TRUE(MouseCtrl::Instance()->isCheck);
}

}  // namespace
