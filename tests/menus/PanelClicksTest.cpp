// Panels over panels: a panel takes every click on its area and nothing under it reacts, and
// closing one gives back the pointer mode the moment asks for. Both are played through the
// pointer from the first day's fade-in, where a desk event comes up under (or over) a panel
// that was opened before it.
#include <gtest/gtest.h>

#include "scenes/SceneNames.h"
#include "tests/menus/GameSceneButtons.h"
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

}  // namespace
