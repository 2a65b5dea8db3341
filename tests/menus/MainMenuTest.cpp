// The main menu on the real scene: it fades in and resets the tutorial setting, its box
// toggles the setting, the start button loads the game scene and the quit button quits;
// once one button is clicked nothing on the menu reacts any more.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"
#include "脚本/Music.h"
#include "脚本/主菜单/MenuBtn.h"
#include "脚本/主菜单/MenuMouse.h"
#include "脚本/主菜单/TeacherChange.h"

namespace {

// World positions of the two buttons and the tutorial box, 1.4 units apart down the middle of the
// screen. They have to follow the scene if its layout changes.
constexpr Vec2 kStart{0, -0.7f};
constexpr Vec2 kQuit{0, -2.1f};
constexpr Vec2 kTick{0, -3.5f};

class MainMenu : public testing::Test {
protected:
    void Open(bool touch = false) {
        ASSERT_TRUE(RegisterScenes({.touch = touch}));
        game.LoadScene(0);
        game.Seconds(3.6f);  // the quit button, the last to appear, has popped in
    }
    // The pointer stays on what it clicked, so a later press without a move lands on the same
    // thing.
    void Click(Vec2 at) { game.Click(at.x, at.y); }
    int Sound(int n) { return Music::Instance()->music[n]->playCount; }
    // The mark is a text two levels below the box: empty when unticked, "√" when ticked. A tick
    // means the tutorial is skipped, so it goes with a stored IsTeach of 0.
    std::string Tick() { return game.Find(names::menuTick)->GetChild(0)->GetChild(0)->Get<Text>()->text; }
    float Scale(const char* path) { return game.Find(path)->localScale.x; }
    TestGame game;
};

TEST_F(MainMenu, FadesInAndPopsInItsPiecesAndButtons) {
    // Loads the scene itself and not through Open, which would run past the fade and the pop-ins
    // checked here.
    ASSERT_TRUE(RegisterScenes({}));
    game.LoadScene(0);
    game.Frames(1);
    EXPECT_GT(game.Find(names::menuFade)->Get<Group>()->alpha, 0.95f) << "opaque at first, then fading";
    EXPECT_EQ(Scale(names::menuStart), 0);
    // Stops just before the start button's 2.7 s, when the fade and the background are done but
    // the button is still at scale 0. One more second brings in both buttons.
    game.Seconds(2.6f);
    EXPECT_EQ(game.Find(names::menuFade)->Get<Group>()->alpha, 0);
    for (Entity* piece : game.Find(names::menuBackground)->children()) EXPECT_EQ(piece->localScale.x, 1) << piece->name;
    EXPECT_EQ(Scale(names::menuStart), 0) << "the start button pops in at 2.7 s";
    game.Seconds(1);
    EXPECT_EQ(Scale(names::menuStart), 1);
    EXPECT_EQ(Scale(names::menuQuit), 1);
    EXPECT_FALSE(Input::cursorVisible());
}

TEST_F(MainMenu, EveryVisitStoresIsTeachOneAndShowsTheBoxUnticked) {
    // Stored as 0 beforehand, so the 1 read below can only have been written by the menu.
    Settings::SetInt("IsTeach", 0);
    ASSERT_TRUE(RegisterScenes({}));
    game.LoadScene(0);
    game.Frames(2);
    EXPECT_EQ(Settings::GetInt("IsTeach"), 1);
    EXPECT_FALSE(game.Find(names::menuTick)->Get<TeacherChange>()->isSkip);
    EXPECT_EQ(Tick(), "");
}

TEST_F(MainMenu, EachClickOnTheBoxTogglesTheStoredSetting) {
    Open();
    // Sound 1 plays on a click and sound 2 on a hover. Counts are compared with an earlier
    // reading, so plays before it do not matter.
    const int clicks = Sound(1);
    Click(kTick);
    EXPECT_EQ(Settings::GetInt("IsTeach"), 0);
    EXPECT_EQ(Tick(), "√");
    EXPECT_GT(Sound(2), 0);
    // With a mouse the pointer may stay on the box: the next press toggles back.
    game.Press();
    game.Release();
    EXPECT_EQ(Settings::GetInt("IsTeach"), 1);
    EXPECT_EQ(Tick(), "");
    EXPECT_EQ(Sound(1), clicks + 2);
    game.Frames(1);
    EXPECT_EQ(Settings::GetInt("IsTeach"), 1) << "only the frame of the press counts";
}

TEST_F(MainMenu, TheStartButtonFadesOutAndLoadsTheGameSceneWithTheBoxAsLeft) {
    Open();
    // The box has to be clicked first: after the start button it no longer reacts, and the
    // tutorial would run.
    Click(kTick);
    Click(kStart);
    EXPECT_TRUE(MenuMouse::Instance()->isLoad);
    // The load falls between 2.3 s and 2.6 s after the click. Until then the menu stays, with the
    // fade blocking the pointer.
    game.Seconds(2.3f);
    EXPECT_EQ(game.scene().index(), 0);
    EXPECT_TRUE(game.Find(names::menuFade)->Get<Group>()->blocksRaycasts);
    game.Seconds(0.3f);
    ASSERT_EQ(game.scene().index(), 1);
    game.Seconds(0.5f);
    EXPECT_FALSE(game.Find(names::tutorial)->activeSelf()) << "the ticked box skips the tutorial";
}

TEST_F(MainMenu, TheQuitButtonQuits) {
    Open();
    Click(kQuit);
    // Quitting is requested between 0.3 s and 0.5 s after the click, not at once.
    game.Seconds(0.3f);
    EXPECT_FALSE(SceneManager::quitRequested());
    game.Seconds(0.2f);
    EXPECT_TRUE(SceneManager::quitRequested());
}

TEST_F(MainMenu, AfterOneButtonIsClickedTheOtherButtonAndTheBoxIgnoreThePointer) {
    Open();
    Click(kStart);
    // Read after the start click, so that button's own hover is already counted and a further play
    // would come from the quit button or the box.
    const int hovers = Sound(2);
    Click(kQuit);
    Click(kTick);
    EXPECT_EQ(Sound(2), hovers);
    EXPECT_EQ(Settings::GetInt("IsTeach"), 1);
    EXPECT_FALSE(game.Find(names::menuQuit)->Get<MenuBtn>()->isOn);
    // As long as the quit button needs to make its request, so a click it had taken would show by
    // now.
    game.Seconds(0.5f);
    EXPECT_FALSE(SceneManager::quitRequested());
}

TEST_F(MainMenu, OnTouchATapClicksOnceAndLiftingParksThePointerFarOff) {
    Open(true);
    EXPECT_FALSE(game.Find(names::pointer)->Get<SpriteRenderer>()->enabled) << "no pointer picture on touch";
    // There is no separate press on touch: the finger's arrival is the click. The fixed step lets
    // the pointer's contact with the box be reported, and the frame after it acts on that.
    game.Touch(kTick.x, kTick.y);
    game.UntilFixedStep();
    game.Frames(1);
    EXPECT_EQ(Settings::GetInt("IsTeach"), 0);
    game.Seconds(0.5f);
    EXPECT_EQ(Settings::GetInt("IsTeach"), 0) << "a finger resting on the box toggles it once";
    game.Lift();
    // Parking the pointer takes it off the box, so the next touch arrives as a new contact and can
    // click again.
    EXPECT_EQ(game.Find(names::pointer)->position(), MenuMouse::parkedPosition);

    game.Touch(kQuit.x, kQuit.y);
    game.UntilFixedStep();
    game.Frames(1);
    EXPECT_TRUE(MenuMouse::Instance()->isLoad) << "the tap itself clicks";
    game.Seconds(0.5f);
    EXPECT_TRUE(SceneManager::quitRequested());
}

}  // namespace
