// Sequences and delayed calls: when their steps run, and that they die with their entity.
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "platform/Tween.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

namespace {
// Drives coroutine sequences and delayed calls through frames of 1/60 s and checks in which frame
// each step lands. SetUp loads one entity with a probe and runs a frame, so the probe has started
// before a test acts. The sequences write a line to a journal between their waits, and the
// expected lines carry frame counts worked out from those waits. A sequence holds its journal by
// reference, so the journal has to outlive it.
struct Sequences : ::testing::Test {
    TestGame game;
    Journal journal;
    Probe* probe = nullptr;
    Entity* owner = nullptr;
    void SetUp() override {
        game.Load([&](Scene& s) {
            owner = &s.Create("owner");
            probe = &owner->Add<Probe>();
        });
        game.Frames(1);
    }
    Sequence Steps(Journal& j) {
        j.push_back("first");
        co_await Wait{0.5};
        j.push_back("after wait " + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        j.push_back("next frame " + std::to_string(Time::frameCount()));
        co_await WaitRealtime{0.1};
        j.push_back("after realtime " + std::to_string(Time::frameCount()));
    }
};
}  // namespace

TEST_F(Sequences, FirstStepRunsInsideTheStartCall) {
    probe->StartSequence(Steps(journal));
    EXPECT_EQ(journal, Journal{"first"});
}

TEST_F(Sequences, WaitsOnGameTimeFramesAndRealTime) {
    // Taken before the start call, as the waits count from here: 0.5 s ends in frame start + 30,
    // NextFrame in start + 31, and 0.1 s more is 6 frames, hence start + 37.
    const long long start = Time::frameCount();
    probe->StartSequence(Steps(journal));
    game.Frames(40);
    // 30 frames of 1/60 s make exactly 0.5 s; 6 frames make 0.1 s.
    EXPECT_EQ(journal,
              (Journal{"first", "after wait " + std::to_string(start + 30), "next frame " + std::to_string(start + 31),
                       "after realtime " + std::to_string(start + 37)}));
}

TEST_F(Sequences, StopsWhenItsEntityIsDestroyedWhereverItWaits) {
    // Each count finds the sequence at some wait: 0 and 10 in the half second, 30 at NextFrame, 31
    // in the real-time wait.
    for (int frames : {0, 10, 30, 31}) {
        SCOPED_TRACE(frames);
        Journal j;
        Entity& e = game.scene().Create("holder");
        auto& b = e.Add<Probe>();
        b.StartSequence(Steps(j));
        game.Frames(frames);
        Behaviour::Destroy(&e);
        game.Frames(1);  // the destruction takes effect at the end of this frame
        // Counted after the frame of the destruction, since the sequence may still take a step in
        // it. The last line would need 37 frames, so it cannot be there yet, and the 60 frames
        // below would bring it if the sequence lived on.
        const auto seen = j.size();
        EXPECT_LT(seen, 4u);
        game.Frames(60);
        EXPECT_EQ(j.size(), seen);
    }
}

TEST_F(Sequences, TimeScaleZeroStopsGameTimeWaitsButNotRealTimeWaits) {
    Journal j;
    probe->StartSequence([](Journal& j) -> Sequence {
        co_await WaitRealtime{0.1};
        j.push_back("real");
    }(j));
    probe->StartSequence([](Journal& j) -> Sequence {
        co_await Wait{0.1};
        j.push_back("game");
    }(j));
    const double gameStart = Time::time(), realStart = Time::realtime();
    // At scale 0 the 30 frames add 0.5 s of real time and no game time. The game wait keeps its
    // full 0.1 s, which the 6 frames at scale 1 then use up.
    Time::SetTimeScale(0);
    game.Frames(30);
    EXPECT_EQ(j, Journal{"real"});
    EXPECT_DOUBLE_EQ(Time::time(), gameStart);
    EXPECT_NEAR(Time::realtime() - realStart, 0.5, 1e-6);
    Time::SetTimeScale(1);
    game.Frames(6);
    EXPECT_EQ(j, (Journal{"real", "game"}));
}

TEST_F(Sequences, ZeroSecondCallNeverRunsInsideTheCallAndRunsThisFrameWhenMadeInUpdate) {
    Journal j;
    // Made before the frame, so it runs ahead of the call made in Update, yet after Update itself
    // has written its line.
    probe->Invoke([&] { j.push_back("between frames"); }, 0);
    EXPECT_TRUE(j.empty());
    probe->onUpdate = [&](Probe& self) {
        self.Invoke([&] { j.push_back("from update " + std::to_string(Time::frameCount())); }, 0);
        j.push_back("scheduled");
        self.onUpdate = nullptr;
    };
    game.Frames(1);
    EXPECT_EQ(j, (Journal{"scheduled", "between frames", "from update " + std::to_string(Time::frameCount())}));
}

TEST_F(Sequences, CallMadeDuringTheSchedulerStepWaitsForTheNextFrame) {
    Journal j;
    probe->Invoke(
        [&] {
            j.push_back("outer " + std::to_string(Time::frameCount()));
            // Due at once, but added while due calls are being run, so it is left for the next
            // frame instead of lengthening this one.
            probe->Invoke([&] { j.push_back("inner " + std::to_string(Time::frameCount())); }, 0);
        },
        0);
    game.Frames(2);
    const long long f = Time::frameCount();
    EXPECT_EQ(j, (Journal{"outer " + std::to_string(f - 1), "inner " + std::to_string(f)}));
}

TEST_F(Sequences, DelayedCallsRunInOrderOnGameTimeAndDieWithTheirEntity) {
    Journal j;
    // b and c both fall due at 0.5 s, after 30 frames, and run in the order they were made; a is
    // due after 15.
    probe->Invoke([&] { j.push_back("b"); }, 0.5f);
    probe->Invoke([&] { j.push_back("a"); }, 0.25f);
    probe->Invoke([&] { j.push_back("c"); }, 0.5f);
    game.Frames(15);
    EXPECT_EQ(j, Journal{"a"});
    game.Frames(15);
    EXPECT_EQ(j, (Journal{"a", "b", "c"}));
    probe->Invoke([&] { j.push_back("never"); }, 0.1f);
    // The last call is due in 6 frames, but the entity is gone at the end of the first, and probe
    // with it.
    Behaviour::Destroy(owner);
    game.Frames(30);
    EXPECT_EQ(j, (Journal{"a", "b", "c"}));
}

TEST_F(Sequences, LongChainOfSequencesStartingEachOtherRunsEveryFirstStepAtOnce) {
    Journal j;
    std::function<Sequence(int)> link = [&](int n) -> Sequence {
        j.push_back(std::to_string(n));
        // Starts the next link within its own first step, so 51 start calls are nested, n from 0
        // to 50. Link 50 reaches its wait first and link 0 last, yet they resume by start order.
        if (n < 50) probe->StartSequence(link(n + 1));
        co_await NextFrame{};
        j.push_back("end " + std::to_string(n));
    };
    probe->StartSequence(link(0));
    EXPECT_EQ(j.size(), 51u);
    game.Frames(1);
    EXPECT_EQ(j.size(), 102u);
    EXPECT_EQ(j[51], "end 0");  // resumed in the order they were started
}

TEST_F(Sequences, GameSpeedQuickensGameAndUnscaledWaitsButFixedStepsKeepTheirGameTime) {
    Journal j;
    probe->StartSequence([](Journal& j) -> Sequence {
        co_await Wait{1};
        j.push_back("game " + std::to_string(Time::frameCount()));
    }(j));
    probe->StartSequence([](Journal& j) -> Sequence {
        co_await WaitRealtime{0.5};
        j.push_back("unscaled " + std::to_string(Time::frameCount()));
    }(j));
    const long long start = Time::frameCount(), steps = game.scene().fixedStepCount();
    const double realStart = Time::realtime();
    // At speed 3 a frame adds 3/60 s, so the 0.5 s wait ends after 10 frames and the 1 s wait
    // after 20.
    Time::SetSpeed(3);
    game.Frames(20);
    EXPECT_EQ(j, (Journal{"unscaled " + std::to_string(start + 10), "game " + std::to_string(start + 20)}));
    EXPECT_EQ(game.scene().fixedStepCount() - steps, 50) << "a second of game time holds 50 fixed steps";
    EXPECT_NEAR(Time::realtime() - realStart, 20.0 / 60, 1e-6) << "the wall clock is not quickened";
}

TEST_F(Sequences, ThePauseHoldsGameAndUnscaledTimeButWhatRunsInItGoesOn) {
    Entity& panel = game.scene().Create("panel");
    panel.runsInPause = true;
    Entity& button = game.scene().Create("button", &panel);
    auto& inPause = button.Add<Probe>();
    Journal j;
    // Its frame keeps its parameters, not a lambda's captures: a capturing lambda would be gone
    // by the time the wait ends.
    const auto waits = [](Journal& journal, const char* who, auto wait) -> Sequence {
        co_await wait;
        journal.push_back(who);
    };
    probe->StartSequence(waits(j, "game", Wait{0.5}));
    probe->StartSequence(waits(j, "unscaled", WaitRealtime{0.5}));
    inPause.StartSequence(waits(j, "panel", Wait{0.5}));
    TweenScale(*owner, 2, 1);
    TweenScale(button, 2, 1);
    const double gameStart = Time::time();
    const long long steps = game.scene().fixedStepCount();
    Time::SetPaused(true);
    game.Frames(60);
    EXPECT_EQ(j, Journal{"panel"});
    EXPECT_DOUBLE_EQ(Time::time(), gameStart);
    EXPECT_FLOAT_EQ(owner->localScale.x, 1) << "the field's tweens stand still";
    EXPECT_FLOAT_EQ(button.localScale.x, 2) << "the panel's run on";
    EXPECT_EQ(game.scene().fixedStepCount() - steps, 50) << "contacts are still stepped";
    Time::SetPaused(false);
    game.Frames(30);
    EXPECT_EQ(j, (Journal{"panel", "game", "unscaled"})) << "resumed where they stood";
    // Half of the one-second tween is done. A linear one would stand at 1.5; this one slows
    // towards its end: 1 + (1 - 0.5 * 0.5) = 1.75.
    EXPECT_NEAR(owner->localScale.x, 1.75f, 1e-3f);
}
