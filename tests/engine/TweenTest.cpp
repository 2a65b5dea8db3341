// Tweens on the simulated clock: values at chosen times, easing ends, "from" tweens, kills,
// take-over of a property, real time, delays, and targets that are gone.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "tests/support/TestGame.h"

namespace {
struct Tweens : ::testing::Test {
    TestGame game;
    Entity* e = nullptr;
    void SetUp() override {
        game.Load([&](Scene& s) {
            e = &s.Create("e");
            e->Add<SpriteRenderer>();
        });
        game.Frames(1);
    }
};
}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease ease :
         {Ease::Linear, Ease::OutQuad, Ease::InQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutBack, Ease::InBack}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6);
    }
    // At half time the two curves mirror each other: OutQuad gives 1 - 0.5 * 0.5 = 0.75, while
    // InQuad gives 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
}

TEST_F(Tweens, DefaultEaseIsOutQuadOnGameTime) {
    TweenPositionX(*e, 4, 1);
    // A frame of the simulated clock is 1/60 s, so 30 frames are half of this one-second tween;
    // the other frame counts in these tests rest on the same step.
    game.Frames(30);
    EXPECT_NEAR(e->position().x, 3, 1e-4);  // 4 * OutQuad(0.5)
    game.Frames(30);
    EXPECT_FLOAT_EQ(e->position().x, 4);
}

TEST_F(Tweens, EachPropertyReachesItsTarget) {
    auto& image = e->Add<Image>();
    TweenPosition(*e, {1, 2, 3}, 0.5f);
    TweenRotation(*e, 90, 0.5f);
    TweenScale(*e, 2, 0.5f);
    TweenAlpha(*e, 0.25f, 0.5f);
    TweenFill(*e, 0.5f, 0.5f);
    TweenMaterialFloat(*e, "_FlashAmount", 1, 0.5f);
    game.Frames(30);
    EXPECT_EQ(e->position(), (Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(e->localRotation, 90);
    EXPECT_EQ(e->localScale, (Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(e->Get<SpriteRenderer>()->colour.a, 0.25f);
    EXPECT_FLOAT_EQ(image.colour.a, 1);  // the sprite's alpha comes before the image's
    EXPECT_FLOAT_EQ(image.fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(e->Get<SpriteRenderer>()->GetFloat("_FlashAmount"), 1);
}

TEST_F(Tweens, AlphaDrivesAGroupBeforeAnything) {
    auto& group = e->Add<Group>();
    TweenAlpha(*e, 0, 0.1f);
    game.Frames(6);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FLOAT_EQ(e->Get<SpriteRenderer>()->colour.a, 1);
}

TEST_F(Tweens, WorldPositionOfAChildUnderAMovedParent) {
    Entity& child = game.scene().Create("child", e);
    e->localPosition = {10, 0, 0};
    e->localScale = {2, 2, 1};
    // The target is a world position: under a parent at x = 10 with scale 2, world (12, 2) needs
    // local ((12 - 10) / 2, 2 / 2) = (1, 1).
    TweenPosition(child, {12, 2, 0}, 0.1f);
    game.Frames(6);
    EXPECT_EQ(child.position(), (Vec3{12, 2, 0}));
    EXPECT_EQ(child.localPosition, (Vec3{1, 1, 0}));
}

TEST_F(Tweens, FromValueShowsAtOnceAndEndsAtTheTarget) {
    e->localScale = Vec3::One();
    // The scale already equals the target of 1, so only From(0) gives this tween any distance to
    // cover; it writes the 0 at once, before a frame has run.
    TweenScale(*e, 1, 0.5f).From(0).SetEase(Ease::Linear);
    EXPECT_EQ(e->localScale, (Vec3{0, 0, 0}));
    game.Frames(15);
    EXPECT_NEAR(e->localScale.x, 0.5f, 1e-4);
    game.Frames(15);
    EXPECT_FLOAT_EQ(e->localScale.x, 1);
}

TEST_F(Tweens, FromWithoutValueSwapsTargetAndCurrent) {
    e->localPosition = {5, 0, 0};
    // The y of -3 becomes the start and the current y of 0 becomes the end, so the entity jumps to
    // -3 and eases back.
    TweenPositionY(*e, -3, 0.5f).From();
    EXPECT_FLOAT_EQ(e->position().y, -3);
    game.Frames(30);
    EXPECT_FLOAT_EQ(e->position().y, 0);
}

TEST_F(Tweens, KillStopsWhereItIsAndTwiceIsHarmless) {
    bool completed = false;
    Tween t = TweenPositionX(*e, 10, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    game.Frames(30);
    t.Kill();
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    // Another 60 frames would carry a live tween past its end at 10 and fire OnComplete, so
    // resting at 5 shows that the kill neither finishes nor rewinds it.
    game.Frames(60);
    EXPECT_NEAR(e->position().x, 5, 1e-3);
    EXPECT_FALSE(completed);
}

TEST_F(Tweens, KillTweensStopsEveryTweenOfTheEntityOnly) {
    Entity& other = game.scene().Create("other");
    Tween a = TweenPositionX(*e, 10, 1), b = TweenScale(*e, 3, 1), c = TweenPositionX(other, 10, 1);
    KillTweens(*e);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
}

TEST_F(Tweens, NewTweenOfTheSamePropertyTakesOverFromTheCurrentValue) {
    Tween first = TweenPositionX(*e, 10, 1).SetEase(Ease::Linear);
    Tween scale = TweenScale(*e, 2, 1);
    game.Frames(30);
    const float x = e->position().x;
    Tween second = TweenPositionX(*e, -10, 1).SetEase(Ease::Linear);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(scale.IsActive());  // another property is left alone
    game.Frames(1);
    // The first tween stopped near x = 5, so one frame of the new one covers 1/60 of the way to
    // -10: 5 - 15 / 60 = 4.75.
    EXPECT_NEAR(e->position().x, x + (-10 - x) / 60, 1e-3);
}

TEST_F(Tweens, ATakeOverEndsOnlyTheLiveTweenOfTheSameTargetPropertyAndMaterial) {
    Entity& other = game.scene().Create("other");
    struct Case {
        const char* name;
        // The tweens are wrapped in functions so that they start inside the loop, one case at a
        // time; started while the table is built, they would take over from each other across
        // cases.
        std::function<Tween()> older, newer;
        bool takesOver;
    };
    const Case cases[] = {
        {"same property", [&] { return TweenPositionX(*e, 1, 1); }, [&] { return TweenPositionX(*e, 2, 1); }, true},
        {"another entity", [&] { return TweenPositionX(*e, 1, 1); }, [&] { return TweenPositionX(other, 2, 1); },
         false},
        {"another property", [&] { return TweenPositionX(*e, 1, 1); }, [&] { return TweenPositionY(*e, 2, 1); }, false},
        {"same material", [&] { return TweenMaterialFloat(*e, "_FlashAmount", 1, 1); },
         [&] { return TweenMaterialFloat(*e, "_FlashAmount", 0, 1); }, true},
        {"another material", [&] { return TweenMaterialFloat(*e, "_FlashAmount", 1, 1); },
         [&] { return TweenMaterialFloat(*e, "_Glow", 0, 1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween older = c.older(), newer = c.newer();
        EXPECT_EQ(older.IsActive(), !c.takesOver);
        EXPECT_TRUE(newer.IsActive());
        // Cases that end without a take-over leave two live tweens, which must not reach into the
        // next case.
        KillTweens(*e);
        KillTweens(other);
    }
}

TEST_F(Tweens, EachTakeOverInAChainEndsTheLatestTweenWhateverEndedBefore) {
    Tween finished = TweenScale(*e, 2, 0.1f);
    game.Frames(10);
    ASSERT_FALSE(finished.IsActive());
    Tween killed = TweenScale(*e, 3, 1);
    killed.Kill();
    Tween first = TweenScale(*e, 4, 1), second = TweenScale(*e, 5, 1);
    EXPECT_FALSE(first.IsActive());
    finished.Kill();  // old handles are harmless to the live tween
    first.Kill();
    ASSERT_TRUE(second.IsActive());
    Tween third = TweenScale(*e, 6, 0.5f);
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(third.IsActive());
    game.Frames(31);
    EXPECT_FLOAT_EQ(e->localScale.x, 6);
}

TEST_F(Tweens, RestartedEveryFrameTheyEaseTowardAMovingTarget) {
    for (int i = 0; i < 120; ++i) {
        // Each call replaces the last tween after one of its 12 frames, so a step covers
        // OutQuad(1/12), about 0.16, of the distance left. The gap shrinks geometrically, and
        // after 120 frames almost nothing of it remains.
        TweenPositionX(*e, 2, 0.2f);
        game.Frames(1);
    }
    EXPECT_NEAR(e->position().x, 2, 0.01);
}

TEST_F(Tweens, OnCompleteRunsOnceAtTheEnd) {
    int completed = 0;
    TweenAlpha(*e, 0, 0.5f).OnComplete([&] { ++completed; });
    game.Frames(29);
    EXPECT_EQ(completed, 0);
    // These frames run well past the end, so a callback repeated on each finished frame would be
    // counted.
    game.Frames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, DelayHoldsTheStartValueUntilItBegins) {
    e->localPosition = {1, 0, 0};
    TweenPositionX(*e, 3, 0.5f).SetDelay(0.5f);
    game.Frames(29);
    EXPECT_FLOAT_EQ(e->position().x, 1);
    e->localPosition.x = 2;  // the start is read when the tween begins
    // Frame 31 is the first after the 30 frames of delay. A start captured at creation would give
    // about 1 + 2 * 0.066 = 1.13 here, so a value above 2 proves the late read.
    game.Frames(2);
    EXPECT_GT(e->position().x, 2);
    game.Frames(30);
    EXPECT_FLOAT_EQ(e->position().x, 3);
}

TEST_F(Tweens, RealtimeTweensRunWhileTimeIsStopped) {
    Time::SetTimeScale(0);
    TweenPositionX(*e, 1, 0.5f).SetRealtime();
    TweenScale(*e, 5, 0.5f);
    game.Frames(30);
    EXPECT_FLOAT_EQ(e->position().x, 1);
    EXPECT_EQ(e->localScale, Vec3::One());
    // The time scale is set on Time itself, not on the fixture, so the test puts it back.
    Time::SetTimeScale(1);
}

TEST_F(Tweens, TargetDestroyedMidTweenEndsSilently) {
    bool completed = false;
    Tween t = TweenPositionX(*e, 10, 1).OnComplete([&] { completed = true; });
    game.Frames(10);
    Behaviour::Destroy(e);
    // Ten frames ran before the destroy; 90 more pass the tween's full second, when OnComplete
    // would otherwise have fired.
    game.Frames(90);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}
