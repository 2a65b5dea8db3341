// The turn flow's enemy phase acting on real emotions: the walk from the end of each list,
// the locked one only shaking, and the countdown of its lock.
#include "tests/emotions/Board.h"

namespace {
using EnemyPhase = Board;

TEST_F(EnemyPhase, RunsTheEmotionsThroughTheirKindsAndCountsTheLockDown) {
    Emotion& happy = Put(emotionType::happy, 1, 0, 0);
    Emotion& proud = Put(emotionType::proud, 10, 5, 0);
    proud.LockEmotion(2);
    Emotion& sad = Put(emotionType::sad, 5, 5, 3);
    Emotion& bored = Put(emotionType::bored, 5, 0, 3);
    lists().nagEmoList = {bored.entity().ref(), sad.entity().ref()};
    round().turnNum = 10;    // ends in sleep time...
    player().isOver = true;  // ...which then does nothing
    round().StartSequence(round().EnemyTurn());

    game.Frames(1);
    EXPECT_TRUE(proud.isInNoTarget);  // last of the list, first to act: locked, it shakes
    game.Seconds(0.5f);
    EXPECT_EQ(CountClones("posHeartBullet"), 1);
    game.Seconds(2.5f);
    EXPECT_EQ(sad.health + bored.health, 10 - 1);
    EXPECT_EQ(proud.health, 10 - sad.health);  // the sad one aims at the first proud, locked or not
    EXPECT_EQ(proud.lockTime, 1);
    EXPECT_EQ(happy.health, 1);
    EXPECT_TRUE(round().isNight);
}
}  // namespace
