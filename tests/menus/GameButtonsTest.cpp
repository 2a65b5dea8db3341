// The game scene's buttons: the settings button opens its panel, whose slider scales every
// sound and whose close button closes it; the main-menu button fades out and loads the menu;
// the sleep panel's buttons work in panel mode only and once per showing; the glow behind
// composed cards fades in and turns a fixed amount each frame.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "platform/Time.h"
#include "scenes/SceneNames.h"
#include "tests/menus/GameSceneButtons.h"
#include "脚本/MouseCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/Music.h"
#include "脚本/DestroySelf.h"
#include "脚本/UI/ExitNight.h"

namespace {

// The buttons are clicked at world positions through the pointer, not called directly, so moving
// one in the scene means changing its position here. Apart from the settings button, they can be
// clicked only while their panel or question is open.
constexpr Vec2 kSettings{9.8f, 5.5f};
constexpr Vec2 kClose{-1.7f, -1.6f};
constexpr Vec2 kMainMenu{1.7f, -1.6f};
constexpr Vec2 kLeave{-1.5f, -0.8f}, kStay{1.5f, -0.8f};

class GameButtons : public GameSceneButtons {
protected:
    // The panel opens and closes by scaling: 0 is closed, 1 fully open, and above 1 is the
    // overshoot on the way.
    float PanelScale() { return game.Find(names::settingsPanel)->localScale.x; }
};

TEST_F(GameButtons, TheSettingsPanelOpensAndClosesWithoutChangingThePointersMode) {
    Open();
    Click(kSettings);
    game.Seconds(0.7f);
    EXPECT_FLOAT_EQ(PanelScale(), 1);
    // The pointer entity's tag holds its mode: "mouse" is play mode and "mouse1" is panel mode.
    // The settings panel has to leave it alone.
    EXPECT_EQ(MouseCtrl::Instance()->entity().tag, "mouse");
    Click(kClose);
    game.Seconds(0.15f);
    EXPECT_GT(PanelScale(), 1) << "closing starts 0.2 s after the click with a small overshoot";
    game.Seconds(0.5f);
    EXPECT_FLOAT_EQ(PanelScale(), 0);
    Click(kSettings);
    game.Seconds(0.7f);
    EXPECT_FLOAT_EQ(PanelScale(), 1) << "the settings button works again";
}

TEST_F(GameButtons, TheSlidersValueScalesEverySoundByItsAuthoredVolume) {
    Open();
    Click(kSettings);
    game.Seconds(0.7f);
    Music& music = *Music::Instance();
    Entity& slider = *music.soundUI;
    const Vec3 track = slider.position();
    // The handle is gripped 1.9 units right of the slider's centre and dragged to the centre,
    // which is half the range, hence the value 0.5. The frame before the press lets the pointer
    // arrive first, and the two frames before the release let the drag be read while the button is
    // held.
    game.Move(track.x + 1.9f, track.y);
    game.Frames(1);
    game.Press();
    game.Move(track.x, track.y);
    game.Frames(2);
    game.Release();
    EXPECT_NEAR(slider.Get<Slider>()->value, 0.5f, 0.01f);
    // Each sound keeps its authored volume in sound and plays at that times the slider's value:
    // one authored at 0.8 plays at 0.4 here. The two lists run in step.
    for (size_t i = 0; i < music.music.size(); ++i)
        EXPECT_NEAR(music.music[i]->volume, music.sound[i] * 0.5f, 0.01f) << "sound " << i;
}

TEST_F(GameButtons, MainMenuAsksFirstAndOnlyLeaveEndsTheWeek) {
    enum class Answer { Leave, Stay, Escape };
    // The scene is opened afresh for each answer, since leaving ends in the menu and staying
    // leaves the settings open.
    for (Answer answer : {Answer::Leave, Answer::Stay, Answer::Escape}) {
        SCOPED_TRACE(static_cast<int>(answer));
        Open();
        Click(kSettings);
        game.Seconds(0.7f);
        Click(kMainMenu);
        game.Seconds(0.7f);
        const Entity& question = *game.Find(names::settingsPanel)->Find("确认");
        EXPECT_FLOAT_EQ(question.localScale.x, 1) << "asked in the pause";
        // Longer than the 1.9 s that leaving takes, so a departure begun by the main-menu button
        // alone would already have shown.
        game.Seconds(3);
        EXPECT_EQ(game.scene().index(), 1) << "nothing leaves before the answer";
        if (answer == Answer::Leave) {
            Click(kLeave);
            // The checks stand on both sides of the 1.9 s: the game scene is still there at 1.8 s,
            // and the menu is loaded by 1.95 s.
            game.Seconds(1.8f);
            EXPECT_EQ(game.scene().index(), 1);
            EXPECT_TRUE(game.Find(names::fade)->Get<Group>()->blocksRaycasts);
            EXPECT_FLOAT_EQ(PanelScale(), 0) << "the panel goes at once, so the fade is seen";
            game.Seconds(0.15f);
            EXPECT_EQ(game.scene().index(), 0) << "the menu loads 1.9 s after the click";
            // The question is asked while the game is paused, and the pause must not carry over
            // into the menu.
            EXPECT_FALSE(Time::paused());
            continue;
        }
        if (answer == Answer::Stay)
            Click(kStay);
        else
            game.Key(Key::Escape);
        game.Seconds(3);
        EXPECT_FLOAT_EQ(question.localScale.x, 0);
        EXPECT_FLOAT_EQ(PanelScale(), 1) << "back to the settings";
        EXPECT_EQ(game.scene().index(), 1);
    }
}

TEST_F(GameButtons, TheClosedPanelsButtonsDoNotTakeAFingerAtTheScreensCentre) {
    Open(true);
    // At scale 0 the closed panel's buttons shrink together onto its centre, under this finger.
    // The two seconds that follow outlast the 1.9 s of leaving, so a press taken by the hidden
    // leave button would show as a change of scene.
    game.Touch(0, 0);
    game.UntilFixedStep();
    game.Seconds(2);
    game.Lift();
    EXPECT_EQ(game.scene().index(), 1);
}

TEST_F(GameButtons, TheSleepPanelsButtonsWorkOnlyInPanelModeAndOncePerShowing) {
    Open();
    Entity& overNight = *game.Find(names::sleepPanel)->GetChild(2);
    overNight.Get<Group>()->alpha = 1;
    overNight.Get<TriggerArea>()->enabled = true;
    const Vec3 at = overNight.position();
    // The click sound's play count tells whether a click was accepted; a refused one leaves it
    // unchanged.
    const int clicks = Music::Instance()->music[10]->playCount;
    Click(at);
    EXPECT_EQ(Music::Instance()->music[10]->playCount, clicks) << "play mode: ignored";

    MouseCtrl::Instance()->entity().tag = "mouse1";
    Click(at);
    EXPECT_EQ(Music::Instance()->music[10]->playCount, clicks + 1);
    // Using the button switches its area off, which is why the next click does nothing. Whatever
    // shows the panel again has to switch it back on, as this test does by hand above.
    EXPECT_FALSE(overNight.Get<TriggerArea>()->enabled);
    Click(at);
    EXPECT_EQ(Music::Instance()->music[10]->playCount, clicks + 1) << "used once per showing";
    game.Seconds(0.8f);
    EXPECT_FLOAT_EQ(overNight.Get<Group>()->alpha, 0);
    EXPECT_FALSE(overNight.Get<Group>()->blocksRaycasts);
}

TEST_F(GameButtons, TheDeckViewsCloseButtonRemovesTheShownCardsAndReturnsToPlayMode) {
    Open();
    // The deck view as its opening button leaves it: open, one card shown, the pointer on panels.
    Entity& panel = *game.Find(names::deckPanel);
    panel.Get<Group>()->alpha = 1;
    panel.Get<Group>()->blocksRaycasts = true;
    Entity& close = *panel.GetChild(1);
    close.Get<TriggerArea>()->enabled = true;
    PlayerCtrl& player = *PlayerCtrl::Instance();
    // The view's list holds plain entities, so any template can stand for a card. The reference
    // turns false once the entity is destroyed.
    Ref<Entity> shown = Behaviour::Instantiate(*game.scene().FindTemplate(names::emoParticle), Vec3{0, 0, 0})->ref();
    player.deckCardUI.push_back(shown);
    MouseCtrl::Instance()->entity().tag = "mouse1";
    MouseCtrl::Instance()->isOnUI = true;

    const Vec3 at = close.position();
    Click(at);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(player.deckCardUI.empty());
    EXPECT_EQ(MouseCtrl::Instance()->entity().tag, "mouse");
    EXPECT_FALSE(MouseCtrl::Instance()->isOnUI);
    EXPECT_FALSE(close.Get<TriggerArea>()->enabled);
    EXPECT_FALSE(panel.Get<Group>()->blocksRaycasts);
    game.Seconds(0.2f);
    EXPECT_FLOAT_EQ(panel.Get<Group>()->alpha, 0);
}

TEST_F(GameButtons, TheCardGlowFadesInOverThreeSecondsAndTurnsATenthOfADegreeAFrame) {
    Open();
    Entity& glow = *Behaviour::Instantiate(*game.scene().FindTemplate(names::cardLight), Vec3{0, 0, 0});
    game.Frames(1);  // its Start
    // At 0.1 degrees a frame, 60 frames make 6 degrees. With the 2.1 s below, a little over 3 s
    // have passed when full opacity is expected.
    game.Frames(60);
    EXPECT_NEAR(glow.localRotation, 6, 0.15f) << "6 degrees a second at 60 frames a second";
    EXPECT_LT(glow.Get<SpriteRenderer>()->colour.a, 1);
    game.Seconds(2.1f);
    EXPECT_FLOAT_EQ(glow.Get<SpriteRenderer>()->colour.a, 1);
}

TEST_F(GameButtons, AnEntityThatDestroysItselfGoesTwoSecondsAfterItStarts) {
    Open();
    Entity& e = game.scene().Create("passing");
    e.Add<DestroySelf>();
    // The entity is reached through this reference from here on, because e dangles once it has
    // destroyed itself.
    const Ref<Entity> self = e.ref();
    game.Frames(1);  // its Start
    // With the first frame this comes to about 1.97 s, just short of the two seconds; the next 0.1
    // s passes them.
    game.Seconds(1.95f);
    EXPECT_TRUE(self);
    game.Seconds(0.1f);
    EXPECT_FALSE(self);
}

}  // namespace
