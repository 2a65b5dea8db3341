// The order of one frame, seen from one behaviour: fixed step and its trigger report, Start,
// Update, delayed calls, sequences, tweens, destruction.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "platform/Tween.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

namespace {
class Stepper : public Probe {
    MW_BEHAVIOUR(Stepper)
public:
    using Probe::Probe;
    bool scheduled = false;
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Probe::Update();
        if (scheduled) return;
        scheduled = true;
        StartSequence(Steps());
        Invoke([this] { Note("delayed call"); }, 0);
        TweenPositionX(entity(), 1, 0).OnComplete([this] { Note("tween done"); });
        Behaviour::Destroy(&entity());
    }
    Sequence Steps() {
        Note("sequence first step");
        co_await Wait{0};
        Note("sequence resumed");
    }
};
}  // namespace

TEST(FrameOrder, EveryStepInItsPlace) {
    TestGame game;
    Journal journal;
    game.Load([&](Scene& s) {
        Entity& other = s.Create("other");
        other.Add<TriggerArea>();
        Entity& e = s.Create("e");
        e.Add<TriggerArea>();
        e.Add<Stepper>(&journal);
    });
    game.Frames(2);  // the first frame has no fixed step yet (1/60 < 0.02)
    EXPECT_EQ(journal, (Journal{"e Awake", "e OnEnable", "e Start", "e Update", "e sequence first step",
                                "e delayed call", "e sequence resumed", "e tween done", "e OnDisable", "e OnDestroy"}));
}

TEST(FrameOrder, FixedStepsOfScaledTimeAndTheirTriggerReportsComeBeforeUpdate) {
    TestGame game;
    Journal journal;
    game.Load([&](Scene& s) {
        s.Create("other").Add<TriggerArea>();
        Entity& e = s.Create("e");
        e.Add<TriggerArea>();
        e.Add<Stepper>(&journal).scheduled = true;
    });
    game.Frames(2);
    journal.clear();
    game.Frames(6);  // 8 frames of 1/60 s hold 6 fixed steps of 0.02 s, 5 of them in these frames
    Journal expected;
    for (int frame = 3; frame <= 8; ++frame) {
        if (frame != 7) expected.insert(expected.end(), {"e FixedUpdate", "e Stay other"});
        expected.push_back("e Update");
    }
    EXPECT_EQ(journal, expected);
}
