// Panels over panels: a panel takes every click on its area and nothing under it reacts, and
// closing one gives back the pointer mode the moment asks for. Both are played through the
// pointer from the first day's fade-in, where a desk event comes up under (or over) a panel
// that was opened before it.
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "scenes/SceneNames.h"
#include "tests/menus/GameSceneButtons.h"
#include "脚本/ChildParts.h"
#include "脚本/MouseCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/事件/EventCtrl.h"

namespace {

constexpr Vec2 kSettings{9.8f, 5.5f};
constexpr Vec2 kClose{-1.7f, -1.6f};

class PanelClicks : public GameSceneButtons {
protected:
    void SetUp() override { Open(); }
    Entity& events() { return EventCtrl::Instance()->entity(); }
    /// Until the first desk event's options take the pointer.
    Entity& UntilEvent() {
        auto ready = [&] {
            return events().childCount() > 0 && events().GetChild(0)->GetChild(3)->Get<TriggerArea>()->enabled;
        };
        for (int i = 0; i < 60 * 10 && !ready(); ++i) game.Frames(1);
        EXPECT_TRUE(ready()) << "the first desk event";
        return *events().GetChild(0);
    }
    const std::string& tag() { return MouseCtrl::Instance()->entity().tag; }
};

TEST_F(PanelClicks, ClosingTheSettingsOverADeskEventLeavesTheEventsOptionUnchosen) {
    Ref<Entity> event = UntilEvent().ref();
    Click(kSettings);
    game.Seconds(1);
    Click(kClose);
    game.Seconds(3);
    EXPECT_FLOAT_EQ(game.Find(names::settingsPanel)->localScale.x, 0) << "the settings closed";
    ASSERT_TRUE(event) << "the event is still waiting for the player's choice";
    EXPECT_EQ(tag(), "mouse1");
    EXPECT_TRUE(RoundCtrl::Instance()->isInSwitch);
}

TEST_F(PanelClicks, ADeskEventOverTheDeckViewIsAnsweredAndTheViewThenClosesBackToPlay) {
    Click(game.Find(names::deckButton)->position());
    Entity& close = *game.Find(names::deckPanel)->GetChild(1);
    Ref<Entity> event = UntilEvent().ref();
    Click(close.position());
    EXPECT_EQ(tag(), "mouse1") << "under the event the view's close button takes no click";

    Click(event->GetChild(2)->position());
    game.Seconds(3);
    EXPECT_FALSE(event) << "the event took its answer";
    EXPECT_EQ(tag(), "mouse1") << "the deck view is still open";

    Click(close.position());
    EXPECT_EQ(tag(), "mouse");
    EXPECT_FALSE(MouseCtrl::Instance()->isOnUI);
    EXPECT_FALSE(game.Find(names::deckPanel)->Get<Group>()->blocksRaycasts);
}

// Close (or Escape) at any moment of the settings' opening, and Escape again at any moment of
// the closing: the panel ends open and the week paused, or closed and running, and a close
// asked of a panel already showing closes it.
TEST_F(PanelClicks, TheSettingsEndOpenOrClosedAsTheLastTapAskedWhateverItsMoment) {
    Entity& panel = *game.Find(names::settingsPanel);
    Entity& close = *ChildOf(panel, SettingsPart::close);
    auto closedAndRunning = [&] { return panel.localScale.x == 0 && !Time::paused(); };
    auto openAndPaused = [&] { return panel.localScale.x == 1 && Time::paused(); };
    for (bool byKey : {false, true}) {
        for (int frames = 0; frames <= 40; ++frames) {
            SCOPED_TRACE(testing::Message() << (byKey ? "Escape " : "Close ") << frames << " frames in");
            Click(kSettings);
            game.Frames(frames);
            // Close is aimed at where it is: only once the panel has half grown is it sure to be met.
            const bool asked = byKey ? panel.localScale.x > 0 : panel.localScale.x >= 0.5f;
            if (byKey)
                game.Key(Key::Escape);
            else
                Click(close.position());
            game.Seconds(1.5f);
            EXPECT_TRUE(asked ? closedAndRunning() : openAndPaused() || closedAndRunning());
            if (openAndPaused()) game.Key(Key::Escape);
            game.Seconds(1.5f);
            ASSERT_TRUE(closedAndRunning());
        }
    }
    for (int frames = 0; frames <= 30; frames += 2) {
        SCOPED_TRACE(testing::Message() << "Escape again " << frames << " frames into the closing");
        game.Key(Key::Escape);
        game.Seconds(1.5f);
        ASSERT_TRUE(openAndPaused());
        game.Key(Key::Escape);
        game.Frames(frames);
        game.Key(Key::Escape);
        game.Seconds(1.5f);
        EXPECT_TRUE(openAndPaused() || closedAndRunning()) << "scale " << panel.localScale.x;
        if (openAndPaused()) game.Key(Key::Escape);
        game.Seconds(1.5f);
        ASSERT_TRUE(closedAndRunning());
    }
}

}  // namespace
