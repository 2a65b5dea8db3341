// The pointer: press and release edges, world position through a letterboxed camera,
// sliders dragged by it.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

namespace {
// Drives the pointer through the test game and checks what behaviours and components make of it.
// The scene holds only the main camera, which also carries the recording Probes: their onUpdate
// reads Input during Update, as game code would. Later tests follow the pointer further, into a
// slider and through a trigger area to a button that counts clicks.
struct Pointer : ::testing::Test {
    TestGame game;
    Entity* camera = nullptr;
    void SetUp() override {
        game.Load([&](Scene& s) {
            camera = &s.Create("Main Camera");
            camera->Add<Camera>();
        });
    }
};
}  // namespace

TEST_F(Pointer, PressAndReleaseAreEdgesOfOneFrame) {
    struct Seen {
        bool held, down, up;
    };
    std::vector<Seen> seen;
    camera->Add<Probe>().onUpdate = [&](Probe&) {
        seen.push_back({Input::GetButton(), Input::GetButtonDown(), Input::GetButtonUp()});
    };
    game.Frames(1);
    // Press and Release each run a frame of their own, so these calls and the three single frames
    // give the five entries expected below.
    game.Press();
    game.Frames(1);
    game.Release();
    game.Frames(1);
    const bool expected[][3] = {
        {false, false, false}, {true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
    ASSERT_EQ(seen.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].held, expected[i][0]);
        EXPECT_EQ(seen[i].down, expected[i][1]);
        EXPECT_EQ(seen[i].up, expected[i][2]);
    }
}

// A finger's tap moves the game's pointer in its first frame; a button learns of it at a fixed
// step after that, so the lift must not come before one, whatever the frame's phase.
TEST_F(Pointer, ATapIsHeldUntilAFixedStepHasRunAfterItsFirstFrame) {
    struct Seen {
        long long steps;
        bool down, up;
    };
    std::vector<Seen> seen;
    camera->Add<Probe>().onUpdate = [&](Probe&) {
        seen.push_back({game.scene().fixedStepCount(), Input::GetButtonDown(), Input::GetButtonUp()});
    };
    for (float timeScale : {1.f, 0.f}) {
        Time::SetTimeScale(timeScale);
        for (int phase = 0; phase < 6; ++phase) {
            SCOPED_TRACE(testing::Message() << "time scale " << timeScale << ", phase " << phase);
            // A frame lasts 1/60 s and a fixed step 0.02 s, so steps fall differently from frame
            // to frame. Varying the number of frames beforehand starts the tap at different points
            // of that pattern.
            game.Frames(phase + 1);
            // Leaves the touch's own frame as entry 0, which the checks below count from.
            seen.clear();
            game.Touch(1, 1);
            game.Lift();
            game.Frames(4);
            ASSERT_TRUE(seen[0].down);
            int up = 1;
            while (up < static_cast<int>(seen.size()) && !seen[up].up) ++up;
            ASSERT_LT(up, static_cast<int>(seen.size())) << "the lift comes through";
            // With time stopped no fixed step comes, so there is none to ask for; the lift must
            // still arrive.
            if (timeScale > 0) {
                EXPECT_GT(seen[up - 1].steps, seen[0].steps) << "a step ran after the press's frame";
            }
            EXPECT_LE(up, 4) << "and waits a few frames at most";
        }
    }
    // The time scale is static, so it is put back rather than left at 0.
    Time::SetTimeScale(1);
}

TEST_F(Pointer, ScreenAndWorldThroughALetterboxedCamera) {
    const Camera& cam = *camera->Get<Camera>();
    struct Case {
        Vec2 screen, pixel, world;
    };
    // The camera shows 12 units of height at 16:9, so x runs to 32 / 3 either side. On a 1000 by
    // 1000 screen the picture is 562.5 high, leaving bars of (1000 - 562.5) / 2 = 218.75; on 2000
    // by 720 it is 1280 wide, with bars of 360. Pixel y grows downwards, world y upwards.
    const Case cases[] = {
        {{1280, 720}, {640, 360}, {0, 0}},          {{1280, 720}, {0, 0}, {-32.f / 3, 6}},
        {{1280, 720}, {1280, 720}, {32.f / 3, -6}}, {{1000, 1000}, {500, 218.75f}, {0, 6}},  // bars above and below
        {{2000, 720}, {360, 360}, {-32.f / 3, 0}},                                           // bars left and right
    };
    for (const Case& c : cases) {
        const Vec2 w = cam.ScreenToWorld(c.pixel, c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-3);
        EXPECT_NEAR(w.y, c.world.y, 1e-3);
        const Vec2 back = cam.WorldToScreen(c.world, c.screen);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-2);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-2);
    }
    camera->localPosition = {1, 2, -10};
    const Vec2 centre = cam.ScreenToWorld({640, 360}, {1280, 720});
    EXPECT_NEAR(centre.x, 1, 1e-5);
    EXPECT_NEAR(centre.y, 2, 1e-5);
}

TEST_F(Pointer, WorldPositionFollowsTheHarnessPointer) {
    game.Move(3.5f, -2);
    game.Frames(1);
    EXPECT_NEAR(Input::worldPosition().x, 3.5f, 1e-3);
    EXPECT_NEAR(Input::worldPosition().y, -2, 1e-3);
    game.Touch(1, 1);
    EXPECT_TRUE(Input::isTouch());
    EXPECT_TRUE(Input::GetButtonDown());
    // A lift is held back until a fixed step has followed the touch. Without this wait the release
    // edge might not show right after Lift.
    game.UntilFixedStep();
    game.Lift();
    EXPECT_TRUE(Input::GetButtonUp());
}

TEST_F(Pointer, SliderIsDraggedOnlyFromInsideItsBoxAndClamps) {
    Entity& e = game.scene().Create("slider");
    e.localPosition = {0, -1, 0};
    auto& slider = e.Add<Slider>();  // 3 wide, 0.4 high, 0..1
    slider.value = 0.5f;
    // A press that starts outside must not take hold of the slider, however far the pointer then
    // moves while held.
    game.Move(0, 1);  // outside
    game.Press();
    game.Move(1.5f, 1);
    game.Frames(1);
    EXPECT_FLOAT_EQ(slider.value, 0.5f);
    game.Release();
    game.Move(-0.75f, -1);
    game.Press();
    // The box runs from -1.5 to 1.5, so -0.75 is (-0.75 + 1.5) / 3 = 0.25 of the way.
    EXPECT_NEAR(slider.value, 0.25f, 1e-3);
    // Unclamped, x = 9 would give (9 + 1.5) / 3 = 3.5.
    game.Move(9, 3);  // dragging continues outside, clamped
    game.Frames(1);
    EXPECT_FLOAT_EQ(slider.value, 1);
    game.Release();
    EXPECT_FALSE(slider.dragging);
}

namespace {
/// The game's pattern: a pointer entity follows the input; a button counts presses while hovered.
class Follower : public Behaviour {
    MW_BEHAVIOUR(Follower)
public:
    void Update() override { entity().SetPosition(Input::worldPosition()); }
};
class HoverButton : public Behaviour {
    MW_BEHAVIOUR(HoverButton)
public:
    bool isOn = false;
    int clicks = 0;
    void OnTriggerEnter(Entity&) override { isOn = true; }
    void OnTriggerExit(Entity&) override { isOn = false; }
    // Adds 0 or 1. The down edge lasts one frame, so a long press counts once, and only if the
    // trigger's enter report came before this Update.
    void Update() override { clicks += isOn && Input::GetButtonDown(); }
};
}  // namespace

TEST_F(Pointer, HarnessClickReachesAHoverButtonThroughThePointersTrigger) {
    Entity& mouse = game.scene().Create("mouse");
    mouse.Add<Follower>();
    mouse.Add<TriggerArea>().size = {0.1f, 0.1f};
    Entity& button = game.scene().Create("button");
    button.localPosition = {4, -3, 0};
    auto& hover = button.Add<HoverButton>();
    button.Add<TriggerArea>();
    // Lands 0.2 right of and 0.1 below the button's centre. The click counts only if the follower
    // has moved and a fixed step has reported the overlap before the press.
    game.Click(4.2f, -3.1f);
    EXPECT_EQ(hover.clicks, 1);
    // A click elsewhere must first bring the exit report; were isOn still set at the press, the
    // count would become 2.
    game.Click(0, 0);
    EXPECT_FALSE(hover.isOn);
    EXPECT_EQ(hover.clicks, 1);
}
