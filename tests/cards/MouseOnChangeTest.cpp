// The end-turn button: hover scaling and the guarded click on its on-screen area.
#include "tests/cards/CardTable.h"

#include "脚本/UI/MouseOnChange.h"

namespace {
// Sets up a table with an end-turn button and checks that it grows under the pointer and that a
// click asks for the end of the turn only when that is allowed. SetUp leaves a card marked as
// held, so the turn itself never ends between cases, and the logged words 结束回合 alone tell whether
// a click got through.
class EndTurnTest : public CardTable {
protected:
    void SetUp() override {
        Build();
        button = &scene->Create("endButton");
        button->localPosition = {8, -2};
        auto& sprite = button->Add<SpriteRenderer>();
        sprite.size = {2, 1};
        sprite.raycastTarget = true;
        button->Add<TriggerArea>().size = {2, 1};
        button->Add<Group>();
        button->Add<MouseOnChange>();
        // The turn's own guard refuses while a card is held, after logging that it was asked.
        mouse->isCheck = true;
        game.Frames(1);
    }
    Entity* button = nullptr;
};

TEST_F(EndTurnTest, GrowsUnderThePointerInPlayModeOnly) {
    Hover(8, -2);
    game.Seconds(0.3f);
    EXPECT_NEAR(button->localScale.x, 1.1f, 0.01f);
    Hover(0, 3);
    game.Seconds(0.3f);
    EXPECT_NEAR(button->localScale.x, 1, 0.01f);

    // With this tag on the pointer the same hover must leave the scale at 1.
    mouse->entity().tag = "mouse1";
    Hover(8, -2);
    game.Seconds(0.3f);
    EXPECT_NEAR(button->localScale.x, 1, 0.01f);
}

TEST_F(EndTurnTest, AClickEndsTheTurnOnlyWhenEndingIsAllowed) {
    struct Case {
        const char* name;
        bool areaOn, panel, over, covered;
        bool ends;
    } cases[] = {
        {"allowed", true, false, false, false, true},
        {"enemy phase", false, false, false, false, false},
        {"panel open", true, true, false, false, false},
        {"game over", true, false, true, false, false},
        {"covered by a blocking panel", true, false, false, true, false},
    };
    // Each row after the first changes one condition of the allowed row, so a refusal has a single
    // cause.
    for (const Case& c : cases) {
        Log::Clear();
        button->Get<TriggerArea>()->enabled = c.areaOn;
        mouse->isOnUI = c.panel;
        player->isOver = c.over;
        Entity& cover = scene->Create("panel");
        cover.localPosition = {8, -2};
        // The cover lies over the button in every case; only this flag decides whether it stops
        // the click.
        cover.Add<Group>().blocksRaycasts = c.covered;
        auto& picture = cover.Add<SpriteRenderer>();
        picture.size = {4, 4};
        picture.raycastTarget = true;
        picture.sortingOrder = 50;
        game.Click(8, -2);
        EXPECT_EQ(game.Logged("结束回合"), c.ends) << c.name;
        Behaviour::Destroy(&cover);
        game.Frames(1);
    }
}

TEST_F(EndTurnTest, APressThatStartedElsewhereIsNoClick) {
    game.Move(0, 3);
    game.Press();
    game.Move(8, -2);
    game.Frames(1);
    game.Release();
    EXPECT_FALSE(game.Logged("结束回合"));
}
TEST_F(EndTurnTest, APressMadeWhileTheButtonIsGreyedOutEndsNothingWhenReleasedOnceItIsActive) {
    button->Get<TriggerArea>()->enabled = false;
    game.Move(8, -2);
    game.Frames(1);
    game.UntilFixedStep();
    game.Press();
    // The press came while the area was off, so turning it on before the release must not complete
    // a click.
    button->Get<TriggerArea>()->enabled = true;
    game.Release();
    EXPECT_FALSE(game.Logged("结束回合"));
    game.Click(8, -2);
    EXPECT_TRUE(game.Logged("结束回合"));
}

}  // namespace
