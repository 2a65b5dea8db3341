// Presses that began before a button could take them, and taps too short for a fixed step to
// fall between the finger's down and up, on the night panel's buttons.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "platform/Time.h"
#include "tests/night/NightGame.h"

namespace {

constexpr int kSleep = 2, kOffToSchool = 3;

bool Clicked(NightGame& f, int button) { return !f.panel().GetChild(button)->Get<TriggerArea>()->enabled; }

/// The night up to where `button` is about to come up: the picks made, or Sleep pressed.
void UpTo(NightGame& f, int button) {
    f.RecordEvents(3);
    f.SleepUntilNight();
    for (int pick = 0; pick < 4; ++pick) f.Pick(0);
    if (button == kSleep) return;
    f.game.Seconds(3);
    f.Hold(f.panel().GetChild(kSleep)->position(), 0.2f);
}

void Press(NightGame& f, Vec3 at, bool touch) {
    if (touch) return f.game.Touch(at.x, at.y);
    f.game.Move(at.x, at.y);
    f.game.Frames(1);
    f.game.Press();
}

void Release(NightGame& f, bool touch) {
    if (touch) return f.game.Lift();
    f.game.Release();
}

struct HeldCase {
    const char* name;
    int button;
    bool touch;
};

class HeldThroughTheFadeIn : public testing::TestWithParam<HeldCase> {};

TEST_P(HeldThroughTheFadeIn, IsNoClickButTheNextPressIs) {
    const HeldCase c = GetParam();
    NightGame f(/*english=*/false, c.touch);
    UpTo(f, c.button);
    ASSERT_FALSE(f.ButtonShown(c.button));
    const Vec3 at = f.panel().GetChild(c.button)->position();
    Press(f, at, c.touch);
    for (int i = 0; i < 60 * 15 && !f.ButtonShown(c.button); ++i) f.game.Frames(1);
    ASSERT_TRUE(f.ButtonShown(c.button));
    f.game.Seconds(0.5f);
    Release(f, c.touch);
    f.game.Seconds(0.5f);
    EXPECT_FALSE(Clicked(f, c.button)) << "the press began before the button came up";

    if (c.touch) {
        f.Hold(at, 0.2f);
    } else {
        Press(f, at, false);
        Release(f, false);
    }
    f.game.Frames(2);
    EXPECT_TRUE(Clicked(f, c.button)) << "a press on the shown button";
}

INSTANTIATE_TEST_SUITE_P(NightPanel, HeldThroughTheFadeIn,
                         testing::Values(HeldCase{"SleepByTouch", kSleep, true},
                                         HeldCase{"OffToSchoolByTouch", kOffToSchool, true},
                                         HeldCase{"OffToSchoolByMouse", kOffToSchool, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class OneFrameTap : public testing::TestWithParam<float> {
protected:
    void TearDown() override { Time::SetSpeed(1); }
};

// 60 frames a second against 50 fixed steps: one frame in six has no step, and one of six
// taps in a row, a frame apart, lifts the finger in that frame.
TEST_P(OneFrameTap, ClicksOnceAtEveryFramePhase) {
    for (int phase = 0; phase < 6; ++phase) {
        SCOPED_TRACE(phase);
        NightGame f(/*english=*/false, /*touch=*/true);
        UpTo(f, kOffToSchool);
        for (int i = 0; i < 60 * 15 && !f.ButtonShown(kOffToSchool); ++i) f.game.Frames(1);
        Time::SetSpeed(GetParam());
        f.game.Frames(phase);
        const int clicks = f.plays(static_cast<int>(Sound::Click));
        const Vec3 at = f.panel().GetChild(kOffToSchool)->position();
        f.game.Touch(at.x, at.y);
        f.game.Lift();
        f.game.Frames(3);
        EXPECT_TRUE(Clicked(f, kOffToSchool));
        EXPECT_EQ(f.plays(static_cast<int>(Sound::Click)), clicks + 1);
        Time::SetSpeed(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, OneFrameTap, testing::Values(1.f, 3.f),
                         [](const auto& info) { return info.param == 1 ? std::string("Normal") : std::string("Three"); });

}  // namespace
