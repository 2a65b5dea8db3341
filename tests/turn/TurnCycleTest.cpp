// The opening of the game scene, the start and the end of a turn, and the weekday banner.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "platform/Log.h"
#include "tests/turn/TurnFixture.h"
#include "脚本/MouseCtrl.h"

namespace {
// Counts the exact line that EndTurn logs. It goes through the whole log, so an expected count of
// 1 relies on each fixture beginning with an empty log.
int EndTurnLines() {
    int n = 0;
    for (const LogEntry& e : Log::entries()) n += e.text == "结束回合";
    return n;
}

/// The flow's state at the end of a day's opening: a turn change runs, the button is off.
void AsAfterEnemyPhase(TurnFixture& f, int turnNum) {
    // This is the number of the turn that has ended; StartTurn adds one to it.
    f.round().turnNum = turnNum;
    f.round().isInSwitch = true;
    // The trigger area and the group's raycast flag are switched together, and the tests below
    // expect both to come back at the same moment.
    f.round().endButton->Get<TriggerArea>()->enabled = false;
    f.round().endButton->Get<Group>()->blocksRaycasts = false;
}
}  // namespace

TEST(TurnOpening, WithoutTutorialTheSceneFadesInAndOpensTheDayTwoSecondsLater) {
    TurnFixture f(/*tutorial=*/false);
    Entity* fade = f.game.Find("Canvas/黑白屏");
    EXPECT_GT(fade->Get<Group>()->alpha, 0.9f);
    EXPECT_FALSE(f.round().canCheck);
    // The fade must be over by 1.5 s, before the day opens at 2 s. The later checks at 1.95 s and
    // 2.05 s bracket that opening.
    f.game.Seconds(1.5f);
    EXPECT_FLOAT_EQ(fade->Get<Group>()->alpha, 0);
    f.game.Seconds(0.45f);
    EXPECT_EQ(EndTurnLines(), 0);
    f.game.Seconds(0.1f);
    EXPECT_EQ(EndTurnLines(), 1);
    EXPECT_TRUE(f.round().isInSwitch);
    // The opening passes through the same end of turn as a played turn, but with turn number 0 the
    // button's animation is left out.
    EXPECT_EQ(f.round().endButton->Get<Animator>()->triggerCount, 0) << "a day's opening is no ended turn";
}

// With the tutorial no timer runs: the day waits for StartFirstDay and then opens after 0.5 s
// instead of 2 s.
TEST(TurnOpening, TheTutorialHoldsTheFirstDayUntilItsStartButton) {
    TurnFixture f(/*tutorial=*/true);
    EXPECT_TRUE(f.round().teacher->activeSelf());
    EXPECT_FLOAT_EQ(f.round().teacher->Get<Group>()->alpha, 1);
    EXPECT_EQ(f.pointerTag(), "mouse1");
    EXPECT_TRUE(MouseCtrl::Instance()->isOnUI);
    // Well past the 2 s after which the day would open without the tutorial.
    f.game.Seconds(5);
    EXPECT_EQ(EndTurnLines(), 0);
    EXPECT_TRUE(f.round().canCheck) << "keeps the scene's value until the first day starts";

    f.round().StartFirstDay();
    EXPECT_FALSE(f.round().canCheck);
    f.game.Seconds(0.45f);
    EXPECT_EQ(EndTurnLines(), 0);
    f.game.Seconds(0.1f);
    EXPECT_EQ(EndTurnLines(), 1);
}

// Turn n shows the hour 9 + n, and the hand turns back 30 degrees per hour: 60 at 10:00, and nine
// turns later 60 - 270 = -210 at 19:00.
TEST(TurnStart, ClockAndTimeBannerFollowTheTurnInBothLanguages) {
    struct Case {
        int turn;
        bool english;
        const char *clock, *banner;
        float hand;
    };
    for (const Case& c : {Case{1, true, "1/10 Turns", "10:00", 60}, Case{10, true, "10/10 Turns", "19:00", -210},
                          Case{1, false, "1/10回合", "10:00", 60}, Case{10, false, "10/10回合", "19:00", -210}}) {
        SCOPED_TRACE(c.clock);
        TurnFixture f(true, c.english);
        AsAfterEnemyPhase(f, c.turn - 1);
        f.round().StartTurn();
        EXPECT_EQ(f.round().turnNum, c.turn);
        EXPECT_EQ(f.clockText(), c.clock);
        EXPECT_EQ(f.bannerText(), c.banner);
        EXPECT_EQ(f.round().turnShow->Get<Animator>()->lastTrigger, "show");
        // The hand is checked after a second so that its movement has come to rest. The texts are
        // right at once.
        f.game.Seconds(1);
        EXPECT_NEAR(f.game.Find("背景/钟")->GetChild(0)->localRotation, c.hand, 1e-3);
    }
}

// The turn start comes in three steps: energy at once, the cards and canCheck at 0.5 s, the end
// button and the cleared switch flag at 2 s.
TEST(TurnStart, EnergyRefillsAtOnceCardsComeAfterHalfASecondAndTheButtonAfterTwo) {
    TurnFixture f;
    AsAfterEnemyPhase(f, 3);
    // Set to false first, so that the later true can come only from the turn start.
    f.round().canCheck = false;
    f.player().energy = 1;
    f.round().StartTurn();
    EXPECT_EQ(f.player().energy, 4);

    f.game.Seconds(0.45f);
    EXPECT_FALSE(f.round().canCheck);
    f.game.Seconds(0.1f);
    EXPECT_TRUE(f.round().canCheck);

    Entity& button = *f.round().endButton;
    f.game.Seconds(1.35f);  // 1.9 s into the turn
    EXPECT_FALSE(button.Get<TriggerArea>()->enabled);
    EXPECT_FALSE(button.Get<Group>()->blocksRaycasts);
    // Called directly and not through the button, which shows that EndTurn itself refuses while
    // the switch flag is up. It returns before writing its log line.
    f.round().EndTurn();
    EXPECT_EQ(EndTurnLines(), 0) << "the button is inert for the first 2 s";
    EXPECT_EQ(f.round().turnNum, 4);

    f.game.Seconds(0.15f);
    EXPECT_TRUE(button.Get<TriggerArea>()->enabled);
    EXPECT_TRUE(button.Get<Group>()->blocksRaycasts);
    EXPECT_EQ(button.Get<Animator>()->lastTrigger, "startTurn");
    EXPECT_FALSE(f.round().isInSwitch);
}

// The emotion is placed at 2 s, bracketed by the checks at 1.95 s and 2.05 s.
TEST(TurnStart, TheCreatingPassivePlacesOnePositiveEmotionTwoSecondsIn) {
    for (bool withTemplates : {true, false}) {
        SCOPED_TRACE(withTemplates);
        TurnFixture f;
        f.player().haveEmoCreat = true;
        if (withTemplates) f.player().PosEmoList = {&f.EmotionTemplate("proud", emotionType::proud)};
        AsAfterEnemyPhase(f, 0);
        f.round().StartTurn();
        f.game.Seconds(1.95f);
        EXPECT_TRUE(f.emotions().posEmoList.empty());
        f.game.Seconds(0.1f);
        // An ASSERT, because the next check reads entry 0.
        ASSERT_EQ(f.emotions().posEmoList.size(), withTemplates ? 1u : 0u) << "no templates: nothing to place";
        if (withTemplates) {
            EXPECT_EQ(f.emotions().posEmoList[0]->Get<Emotion>()->emoType, emotionType::proud);
        }
        // The missing templates may not stop the turn: the flow still gets to clearing its switch
        // flag.
        EXPECT_FALSE(f.round().isInSwitch);
    }
}

TEST(TurnEnd, EndingSwitchesTheFieldOffAndMarksTheButtonOnlyAfterATurn) {
    for (int turn : {0, 4}) {
        SCOPED_TRACE(turn);
        TurnFixture f;
        // Raised beforehand so that the check below proves that ending the turn clears it.
        f.round().isEmoDraw = true;
        f.EndTurnAfter(turn);
        Entity& button = *f.round().endButton;
        EXPECT_EQ(button.Get<Animator>()->triggerCount, turn == 0 ? 0 : 1);
        EXPECT_EQ(button.Get<Animator>()->lastTrigger, turn == 0 ? "" : "endTurn");
        EXPECT_TRUE(f.round().isInSwitch);
        EXPECT_FALSE(f.round().canCheck);
        EXPECT_FALSE(f.round().isEmoDraw);
        EXPECT_FALSE(button.Get<Group>()->blocksRaycasts);
        EXPECT_FALSE(button.Get<TriggerArea>()->enabled);
    }
}

// The second call falls into the running phase and is dropped before it logs. One line, one act
// and one event show that no second phase ran beside the first.
TEST(TurnEnd, TwoQuickEndTurnsStartOneEnemyPhase) {
    TurnFixture f;
    f.AddEmotion("happy", emotionType::happy);
    f.EndTurnAfter(3);
    f.game.Frames(2);
    f.round().EndTurn();
    f.game.Seconds(3);
    EXPECT_EQ(EndTurnLines(), 1);
    EXPECT_EQ(f.acts.size(), 1u);
    EXPECT_EQ(f.events.size(), 1u);
}

// There are two refusals at different points: a running switch stops EndTurn before its log line,
// a held card after it. A refused end changes no switch flag and starts no phase.
TEST(TurnEnd, IsRefusedWhileACardIsHeld) {
    TurnFixture f;
    MouseCtrl::Instance()->isCheck = true;
    f.EndTurnAfter(3);
    EXPECT_EQ(EndTurnLines(), 1) << "the line is written before the pointer is asked";
    EXPECT_FALSE(f.round().isInSwitch);
    f.game.Seconds(2);
    EXPECT_TRUE(f.events.empty());

    // Letting go of the card does not make up for the refused end; it takes a new call.
    MouseCtrl::Instance()->isCheck = false;
    f.round().EndTurn();
    EXPECT_TRUE(f.round().isInSwitch) << "a refused end is dropped, and a later one works";
}

TEST(Weekday, BannerNamesTheDayInTheRunsLanguage) {
    const char* english[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
    const char* chinese[] = {"星期一", "星期二", "星期三", "星期四", "星期五"};
    for (bool isEnglish : {true, false}) {
        // The tutorial variant keeps the day from opening by itself, so the banner's trigger count
        // starts at 0.
        TurnFixture f(true, isEnglish);
        for (int day = 1; day <= 5; ++day) {
            f.round().dayNum = day;
            f.round().ShowDay();
            EXPECT_EQ(f.weekdayText(), isEnglish ? english[day - 1] : chinese[day - 1]);
        }
        // Days outside 1 to 5 have no name. The text stays at Friday, the last valid day of the
        // loop above.
        for (int day : {0, 6}) {
            f.round().dayNum = day;
            f.round().ShowDay();
            EXPECT_EQ(f.weekdayText(), isEnglish ? "Friday" : "星期五") << "day " << day << " leaves the text";
        }
        // Five valid days and two invalid ones: the banner's animation is triggered even when the
        // text is left alone.
        EXPECT_EQ(f.round().dayShow->Get<Animator>()->triggerCount, 7);
    }
}

// isChoose works as a one-time request: the next frame takes it back and raises canStart, so the
// outcome is not started again in later frames.
TEST(ChoiceTrigger, AShownResultStartsTheOutcomeOnceInTheNextFrame) {
    TurnFixture f;
    f.round().isChoose = true;
    f.round().canStart = false;
    f.game.Frames(1);
    EXPECT_FALSE(f.round().isChoose);
    EXPECT_TRUE(f.round().canStart);
}
