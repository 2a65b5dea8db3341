// The real game scene without the tutorial, its buttons clicked through the pointer: the
// fixture of the buttons' and the panels' tests.
#pragma once
#include <gtest/gtest.h>

#include "platform/Settings.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"

class GameSceneButtons : public testing::Test {
protected:
    /// The scene two frames in; the first day opens by itself.
    void Open(bool touch = false) {
        Settings::SetInt("IsTeach", 0);
        ASSERT_TRUE(RegisterScenes({.touch = touch}));
        game.LoadScene(1);
        game.Frames(2);
    }
    /// A click at `at`; then the pointer waits over nothing that reacts to it, and a fixed step
    /// sees it leave what it clicked.
    void Click(Vec2 at) {
        game.Click(at.x, at.y);
        game.Move(kAway.x, kAway.y);
        game.UntilFixedStep();
    }
    void Click(const Vec3& at) { Click(at.xy()); }

    static constexpr Vec2 kAway{-10, 5.8f};
    TestGame game;
};
