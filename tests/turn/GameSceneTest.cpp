// The turn flow on the real game scene: the week opens on Monday by itself, and a turn shows
// its clock, its time and the player's energy in the run's language.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "scenes/Content.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"
#include "脚本/HandManager.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"

TEST(TurnOnTheGameScene, TheWeekOpensOnMondayAndTheFirstTurnFollowsItsClock) {
    for (bool english : {true, false}) {
        SCOPED_TRACE(english);
        TestGame game;
        ASSERT_TRUE(RegisterScenes({.english = english}));
        game.LoadScene(1);
        game.Seconds(2.1f);
        EXPECT_TRUE(game.Logged("结束回合")) << "without the tutorial the day opens after 2 s";
        game.Seconds(0.5f);
        RoundCtrl& round = *RoundCtrl::Instance();
        EXPECT_EQ(round.dayShow->GetChild(0)->Get<Text>()->text, english ? "Monday" : "星期一");
        game.Seconds(1.5f);
        EXPECT_EQ(MouseCtrl::Instance()->entity().tag, "mouse1") << "the day's first desk event is up";

        // The event's answer would start the turn; the test starts it directly.
        MouseCtrl::Instance()->entity().tag = "mouse";
        MouseCtrl::Instance()->isOnUI = false;
        round.StartTurn();
        game.Seconds(2.1f);
        const PlayerData& numbers = LoadContent().player;
        EXPECT_EQ(game.Find("背景/钟")->GetChild(1)->Get<Text>()->text, english ? "1/10 Turns" : "1/10回合");
        EXPECT_EQ(round.turnShow->GetChild(0)->Get<Text>()->text, "10:00");
        EXPECT_EQ(PlayerCtrl::Instance()->energyText->Get<Text>()->text,
                  std::to_string(numbers.maxEnergy) + "/" + std::to_string(numbers.maxEnergy));
        EXPECT_EQ(HandManager::Instance()->handCard.size(), static_cast<size_t>(numbers.drawNum));
        EXPECT_FALSE(round.isInSwitch);
    }
}

TEST(TurnOnTheGameScene, AnExtraDrawAddsToOneTurnOnly) {
    TestGame game;
    ASSERT_TRUE(RegisterScenes({}));
    game.LoadScene(1);
    game.Seconds(4.1f);  // the day's opening has asked for its desk event
    RoundCtrl& round = *RoundCtrl::Instance();
    const int drawNum = PlayerCtrl::Instance()->drawNum;
    round.extraDraw = 2;
    round.StartTurn();
    game.Seconds(2.5f);
    EXPECT_EQ(HandManager::Instance()->handCard.size(), static_cast<size_t>(drawNum + 2));
    EXPECT_EQ(round.extraDraw, 0);

    MouseCtrl::Instance()->entity().tag = "mouse";
    MouseCtrl::Instance()->isOnUI = false;
    round.EndTurn();
    game.Seconds(2);  // the hand is discarded and the next desk event asked for
    round.StartTurn();
    game.Seconds(2.5f);
    EXPECT_EQ(HandManager::Instance()->handCard.size(), static_cast<size_t>(drawNum));
}
