// The camera shake, the hit pause and the life of a floating number, on the simulated clock.
#include "platform/Components.h"
#include "platform/Time.h"
#include "tests/emotions/Board.h"
#include "脚本/AttackSense.h"
#include "脚本/HurtNumber.h"

namespace {
using HitFeedback = Board;

// The arguments are duration and strength. The first shake ends after 0.2 s and stays within 0.1;
// had the second taken over, the camera could stray up to 3 and would still be moving until about
// 1.05 s.
TEST_F(HitFeedback, ASecondShakeDuringAShakeIsDroppedAndTheCameraEndsWhereItBegan) {
    Entity& camera = *game.scene().mainCamera();
    camera.SetPosition({1, 2, 0});
    const Vec3 origin = camera.position();
    AttackSense::Instance()->CameraShake(0.2f, 0.1f);
    float furthest = 0;
    for (int frame = 0; frame < 3; ++frame) {
        game.Frames(1);
        furthest = std::max(furthest, (camera.position() - origin).Length());
    }
    AttackSense::Instance()->CameraShake(1, 3);  // 0.05 s later: must not take over
    bool moved = false;
    for (int frame = 0; frame < 60; ++frame) {
        game.Frames(1);
        furthest = std::max(furthest, (camera.position() - origin).Length());
        // Leaves 0.1 s of margin after the first shake's end.
        if (Time::time() > 0.3) {
            EXPECT_EQ(camera.position(), origin);
        }
        // Guards against a shake that never moves the camera, which would pass the other checks.
        moved = moved || camera.position() != origin;
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(furthest, 0.1f + 1e-5f);
    EXPECT_EQ(camera.position(), origin);
}

TEST_F(HitFeedback, AShakeOfNoDurationLeavesTheCameraWhereItWasAndAllowsTheNext) {
    Entity& camera = *game.scene().mainCamera();
    const Vec3 origin = camera.position();
    AttackSense::Instance()->CameraShake(0, 1);
    EXPECT_EQ(camera.position(), origin);
    game.Frames(2);
    EXPECT_EQ(camera.position(), origin);
    // Would be dropped if the shake of no duration still counted as running.
    AttackSense::Instance()->CameraShake(0.1f, 1);
    game.Frames(1);
    EXPECT_NE(camera.position(), origin);
}

// Six frames at 60 per second are 0.1 s. After 5 frames (0.083 s) time still stands, after 7
// (0.117 s) it runs again; the exact frame of the change is left open.
TEST_F(HitFeedback, AHitPauseOfSixFramesFreezesGameTimeForATenthOfASecondOfRealTime) {
    const double gameStart = Time::time();
    AttackSense::Instance()->HitPause(6);
    EXPECT_EQ(Time::timeScale(), 0);
    game.Frames(5);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Time::time(), gameStart);
    game.Frames(2);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(HitFeedback, AFloatingNumberRisesSquashesStretchesAndIsGoneAfterAboutASecond) {
    Entity& number = *HurtNumber::Float(*player().nagHurtNumber, {1, 1, 0}, "-3");
    EXPECT_EQ(number.Get<Text>()->text, "-3");
    // Checkpoints from the start: narrow and tall at 0.15 s, wide at 0.3 s, risen at 0.55 s, still
    // there at 0.9 s and gone at 1.15 s.
    game.Seconds(0.15f);
    EXPECT_NEAR(number.localScale.x, 0.7f, 0.05f);
    EXPECT_NEAR(number.localScale.y, 1.3f, 0.05f);
    game.Seconds(0.15f);
    EXPECT_NEAR(number.localScale.x, 1.3f, 0.05f);
    game.Seconds(0.25f);
    const Vec3 rise = number.position() - Vec3{1, 1, 0};
    EXPECT_LE(std::abs(rise.x), 0.6f);
    EXPECT_GE(rise.y, 0.5f);
    EXPECT_LE(rise.y, 0.7f);
    game.Seconds(0.35f);
    EXPECT_EQ(CountClones("nagHurtNumber"), 1);
    // The number is destroyed during this wait, so its reference must not be used afterwards.
    game.Seconds(0.25f);
    EXPECT_EQ(CountClones("nagHurtNumber"), 0);
}

TEST_F(HitFeedback, NumbersFromOnePlaceInQuickSuccessionStackInsteadOfOverlapping) {
    // Bedtime hits on the heart: "-1" then "-2" a frame apart must not read "-12".
    Entity& first = *HurtNumber::Float(*player().posHurtNumber, {-8, -4, 0}, "-1");
    game.Frames(1);
    Entity& second = *HurtNumber::Float(*player().posHurtNumber, {-8, -4, 0}, "-2");
    // Floated in the same frame as the second but from another place: stacking goes by place, not
    // by time alone.
    Entity& elsewhere = *HurtNumber::Float(*player().posHurtNumber, {3, 0, 0}, "-3");
    game.Seconds(0.55f);
    // A row apart at least: the text's height while stretched.
    EXPECT_GE(second.position().y - first.position().y, 0.42f * 1.3f);
    // It starts at y 0, so a rise of at most 0.7 means it was not pushed up a row.
    EXPECT_LE(elsewhere.position().y, 0.7f + 1e-4f);
    game.Seconds(1);
    // Once they are gone, a new number from the same place rises as the first did.
    Entity& later = *HurtNumber::Float(*player().posHurtNumber, {-8, -4, 0}, "-4");
    game.Seconds(0.55f);
    EXPECT_LE(later.position().y, -4 + 0.7f + 1e-4f);
}
}  // namespace
