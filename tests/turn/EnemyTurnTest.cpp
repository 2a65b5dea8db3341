// The enemy phase: who acts, in which order and at which moments, the lock countdown, and
// the decision of what follows.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "tests/turn/TurnFixture.h"
#include "脚本/MouseCtrl.h"

namespace {
// Keeps the order of the acts and any repeats, so one comparison covers who acted, how often and
// in which order.
std::vector<std::string> Names(const std::vector<Act>& acts) {
    std::vector<std::string> names;
    for (const Act& a : acts) names.push_back(a.who);
    return names;
}

/// Times of the acts, from the start of the phase.
std::vector<double> Offsets(const std::vector<Act>& acts, double start) {
    std::vector<double> at;
    for (const Act& a : acts) at.push_back(a.at - start);
    return at;
}

// The size check guards the indexing below. A failed ASSERT leaves just this helper, so the
// calling test still runs its remaining checks.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3) << "entry " << i;
}
}  // namespace

// Turn 0 stands for a day's opening: the day banner is triggered at 0.5 s and the event comes at 2
// s. After a played turn there is no banner and the event comes at 1 s.
TEST(EnemyPhase, AnEmptyBoardDecidesAfterOneSecondOrTwoAtADaysOpening) {
    for (int turn : {0, 3}) {
        SCOPED_TRACE(turn);
        TurnFixture f;
        const double start = f.now();
        f.EndTurnAfter(turn);
        // The checks at 0.45 s and 0.55 s bracket the banner's moment at 0.5 s.
        f.game.Seconds(0.45f);
        EXPECT_EQ(f.round().dayShow->Get<Animator>()->triggerCount, 0);
        f.game.Seconds(0.1f);
        EXPECT_EQ(f.round().dayShow->Get<Animator>()->triggerCount, turn == 0 ? 1 : 0);
        // The clock now stands at 2.55 s, past both possible decision times, so a size of 1 also
        // shows that no second event was asked for by then.
        f.game.Seconds(2);
        ASSERT_EQ(f.events.size(), 1u);
        EXPECT_NEAR(f.events[0].at - start, turn == 0 ? 2.0 : 1.0, 1e-3);
        EXPECT_FALSE(f.events[0].isFull);
        EXPECT_FALSE(f.events[0].isFinal);
        // While the event is up the pointer carries the tag "mouse1" and counts as being on the
        // UI.
        EXPECT_EQ(f.pointerTag(), "mouse1");
        EXPECT_TRUE(MouseCtrl::Instance()->isOnUI);
    }
}

// One extra pass makes two rounds over the positive side. Four acts spaced 0.5 s apart fill 2 s,
// and the 1 s that an empty board also takes brings the decision to 3 s.
TEST(EnemyPhase, ExtraPassesLetEveryPositiveActAgainWithTheAgainText) {
    for (bool english : {true, false}) {
        TurnFixture f(true, english);
        f.round().extraAttackNum = 1;
        f.AddEmotion("first", emotionType::happy);
        f.AddEmotion("second", emotionType::brave);
        const double start = f.now();
        f.EndTurnAfter(3);
        // At 0.9 s both acts of the first pass, at 0 and 0.5 s, are over.
        f.game.Seconds(0.9f);
        EXPECT_TRUE(f.floatingTexts().empty()) << "the first pass shows nothing";
        // Now 1.55 s: the second pass acted at 1.0 and 1.5 s, and the older text is about 0.55 s
        // old, so both are still on screen to be counted.
        f.game.Seconds(0.65f);  // the texts live about 1 s
        const char* again = english ? "AGAIN！" : "再来一次！";
        EXPECT_EQ(f.floatingTexts(), (std::vector<std::string>{again, again}));
        f.game.Seconds(1.5f);
        // The emotion added last acts first, and the second pass repeats that order.
        EXPECT_EQ(Names(f.acts), (std::vector<std::string>{"second", "first", "second", "first"}));
        ExpectNear(Offsets(f.acts, start), {0, 0.5, 1.0, 1.5});
        ASSERT_EQ(f.events.size(), 1u);
        EXPECT_NEAR(f.events[0].at - start, 3.0, 1e-3);
    }
}

TEST(EnemyPhase, OnlyTheActingNegativeKindsActAndAnxiousLastExceptAfterTheTenthTurn) {
    for (int turn : {3, 10}) {
        SCOPED_TRACE(turn);
        TurnFixture f;
        f.AddEmotion("anxious", emotionType::anxious);
        // Adds one emotion of each kind from bored up to, but not including, anxious. Each is
        // named after its kind, so a kind that does not act is simply absent from the recorded
        // names.
        for (int k = int(emotionType::bored); k < int(emotionType::anxious); ++k) {
            auto type = static_cast<emotionType>(k);
            // The enum value itself is the index into the names, which needs values that count up
            // from 0 without gaps.
            f.AddEmotion(EnumNames(type)[k], type);
        }
        // This one stands on no tile. It does not act and costs no time either: the first negative
        // act is still expected at 0.5 s.
        f.AddEmotion("pos without tile", emotionType::proud, /*onTile=*/false);
        const double start = f.now();
        f.EndTurnAfter(turn);
        f.game.Seconds(6);
        if (turn == 3) {
            EXPECT_EQ(Names(f.acts),
                      (std::vector<std::string>{"exhaustion", "loneliness", "awkward", "sad", "anxious"}));
            ExpectNear(Offsets(f.acts, start), {0.5, 1.0, 1.5, 2.0, 2.5});
            ASSERT_EQ(f.events.size(), 1u);
            // The anxious act at 2.5 s holds the phase for 1.2 s, where the other acts are
            // followed by 0.5 s. The closing 0.5 s then gives 4.2 s, well inside the 6 s that were
            // run.
            EXPECT_NEAR(f.events[0].at - start, 2.5 + 1.2 + 0.5, 1e-3);
        } else {
            EXPECT_EQ(Names(f.acts), (std::vector<std::string>{"exhaustion", "loneliness", "awkward", "sad"}));
            // After the tenth turn the day goes to sleep, so no event is asked for.
            EXPECT_TRUE(f.events.empty());
        }
    }
}

// The walk goes down by index and looks the entry up again after each wait. A list that changes
// meanwhile can therefore bring an emotion twice or skip an index, but the phase must still reach
// its decision.
TEST(EnemyPhase, TheWalkReadsTheListAfreshAfterEveryWait) {
    TurnFixture f;
    f.AddEmotion("a", emotionType::happy);
    f.AddEmotion("b", emotionType::happy);
    f.AddEmotion("c", emotionType::happy);
    f.AddEmotion("d", emotionType::happy);
    f.EndTurnAfter(3);
    // No time has passed yet: the first act happens inside the call that ends the turn. It is
    // index 3, the last of four.
    ASSERT_EQ(Names(f.acts), (std::vector<std::string>{"d"}));
    // "a" leaves its list during the wait: the entries above move down and "d" comes again.
    auto& list = f.emotions().posEmoList;
    // The list is now b, c, d. The walk steps from index 3 to index 2, which holds "d" again.
    list.erase(list.begin());
    f.game.Seconds(0.55f);
    EXPECT_EQ(Names(f.acts), (std::vector<std::string>{"d", "d"}));
    // Two more are destroyed: the next index lies past the end and is passed over.
    f.game.scene().Destroy(*list[0]);
    // Index 1 must still mean "c" here, so the first Destroy may not have shortened the list yet.
    // Once both are gone "d" alone is left: index 1 is passed over and index 0 gives the third
    // "d".
    f.game.scene().Destroy(*list[1]);
    f.game.Seconds(3);
    EXPECT_EQ(Names(f.acts), (std::vector<std::string>{"d", "d", "d"}));
    EXPECT_EQ(f.events.size(), 1u);
}

// Expected lock times over two phases: sad goes 2, 1, 0, happy goes 1, 0, 0, and the unlocked one
// stays at 0 in the first phase. Being locked does not keep an emotion from acting.
TEST(EnemyPhase, LocksCountDownOncePerPhaseOnBothSides) {
    TurnFixture f;
    Emotion& sad = f.AddEmotion("sad", emotionType::sad, true, 2);
    Emotion& happy = f.AddEmotion("happy", emotionType::happy, true, 1);
    Emotion& free = f.AddEmotion("free", emotionType::brave);
    Entity& marker = f.game.scene().Create("lock marker");
    // The marker is hung on by hand so that its pulse can be observed without the game's own lock
    // display.
    sad._lock = &marker;
    f.EndTurnAfter(3);
    f.game.Seconds(2.1f);  // the countdown runs at 2 s, after three acts and the waits
    EXPECT_GT(marker.localScale.x, 1.5f) << "the marker pulses toward 2";
    f.game.Seconds(1);
    EXPECT_EQ(sad.lockTime, 1);
    EXPECT_EQ(happy.lockTime, 0);
    EXPECT_EQ(free.lockTime, 0);
    // The first phase ended in a desk event, which starts no turn, so the switch flag is still up.
    // Without clearing it the second end of turn would be ignored.
    f.round().isInSwitch = false;
    f.EndTurnAfter(4);
    f.game.Seconds(3);
    EXPECT_EQ(sad.lockTime, 0);
    EXPECT_EQ(happy.lockTime, 0) << "an unlocked emotion stays at 0";
}

// The rows go from the highest priority to the lowest. The upper ones also fulfil conditions of
// lower ones, so an outcome can win there only by being asked first.
TEST(EnemyPhase, TheDecisionKeepsItsOrder) {
    struct Case {
        const char* what;
        int turn, day;
        bool fullGrid, queued;
        // Each outcome has its own trace: sleep sets the night flag, the events record their kind,
        // and the other two raise the turn number, with or without placements.
        enum { sleep, finalEvent, nextTurn, fullEvent, placed, deskEvent } outcome;
    };
    const Case cases[] = {
        {"after turn 10 sleep comes first", 10, 2, true, true, Case::sleep},
        {"day 5 opens with the final event", 0, 5, true, true, Case::finalEvent},
        {"day 5 goes straight to the next turn", 4, 5, true, true, Case::nextTurn},
        {"a full grid brings its event and keeps the queue", 4, 2, true, true, Case::fullEvent},
        {"queued emotions arrive and the next turn starts", 4, 2, false, true, Case::placed},
        {"otherwise a desk event", 4, 2, false, false, Case::deskEvent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnFixture f;
        if (c.fullGrid) f.FillGrid();
        if (c.queued) {
            f.round().insList1.push_back(&f.EmotionTemplate("sad", emotionType::sad));
            f.round().insList1.push_back(&f.EmotionTemplate("fear", emotionType::fear));
        }
        const double start = f.now();
        f.EndTurnAfter(c.turn, c.day);
        f.game.Seconds(4);

        // Sleep counts as a panel too: it asks for no event, yet the pointer is left in its UI
        // state.
        const bool panel = c.outcome != Case::nextTurn && c.outcome != Case::placed;
        EXPECT_EQ(f.pointerTag(), panel ? "mouse1" : "mouse");
        EXPECT_EQ(f.round().isNight, c.outcome == Case::sleep);
        const bool turnStarted = c.outcome == Case::nextTurn || c.outcome == Case::placed;
        EXPECT_EQ(f.round().turnNum, c.turn + (turnStarted ? 1 : 0));
        // Sound 12 is played once for each placed emotion, so the two queued ones give 2.
        EXPECT_EQ(f.plays(12), c.outcome == Case::placed ? 2 : 0);
        // The queue is emptied by placing it. In the other outcomes it must keep its entries, so
        // an empty list is right there only if nothing was queued.
        EXPECT_EQ(f.round().insList1.empty(), c.outcome == Case::placed || !c.queued);

        const bool event =
            c.outcome == Case::finalEvent || c.outcome == Case::fullEvent || c.outcome == Case::deskEvent;
        ASSERT_EQ(f.events.size(), event ? 1u : 0u);
        if (event) {
            EXPECT_EQ(f.events[0].isFull, c.outcome == Case::fullEvent);
            EXPECT_EQ(f.events[0].isFinal, c.outcome == Case::finalEvent);
            // A full grid does not delay the event: the emotions that fill it are expected to add
            // no acting time.
            EXPECT_NEAR(f.events[0].at - start, c.turn == 0 ? 2.0 : 1.0, 1e-3);
        }
    }
}

// The arrivals come at 1.0, 1.3 and 1.6 s. The 0.3 s step also follows the last one, and then the
// half second: 1.6 + 0.3 + 0.5 = 2.4 s.
TEST(EnemyPhase, QueuedEmotionsArriveEveryThreeTenthsThenTheTurnStartsHalfASecondLater) {
    TurnFixture f;
    for (const char* name : {"sad", "fear", "hate"})
        f.round().insList1.push_back(&f.EmotionTemplate(name, emotionType::sad));
    f.EndTurnAfter(4);
    f.game.Seconds(0.95f);
    EXPECT_EQ(f.plays(12), 0);
    f.game.Seconds(0.1f);
    EXPECT_EQ(f.plays(12), 1);
    f.game.Seconds(0.3f);
    EXPECT_EQ(f.plays(12), 2);
    f.game.Seconds(0.3f);
    EXPECT_EQ(f.plays(12), 3);
    f.game.Seconds(0.7f);  // 2.35 s: the last arrived at 1.6, the turn starts at 2.4
    EXPECT_EQ(f.round().turnNum, 4);
    // The entries stay queued although all three have arrived. The list is cleared as a whole when
    // the turn starts, so its size does not tell how many are still to come.
    EXPECT_EQ(f.round().insList1.size(), 3u);
    f.game.Seconds(0.1f);
    EXPECT_EQ(f.round().turnNum, 5);
    EXPECT_TRUE(f.round().insList1.empty());
}
